/*
 * A popup menu that measures and paints its own items. Qt asks the menu's style for sizes and
 * drawing, and SkinMenuStyle hands those requests to MeasureItem and DrawItem. Each command id
 * travels as a property on its action; TrackPopupMenu shows the menu, reads the id from the chosen
 * action and passes it to the owner window.
 */
#include "ui/SkinMenu.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>

#include "platform/Window.h"
#include "ui/SystemColors.h"

namespace ui {
namespace {

const char* const kCommandProperty = "ui.command";
const QColor kBorderColor(149, 155, 165);
// Room left of and right of an item's text.
constexpr int kTextLeft = 2;
constexpr int kTextRight = 8;

// Sizes and paints the items of a CSkinMenu through the menu's own MeasureItem and DrawItem.
class SkinMenuStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type == CT_MenuItem) {
            // The cast limits the special treatment to CSkinMenu; any other widget using this
            // style falls through to the normal one.
            if (const auto* menu = qobject_cast<const CSkinMenu*>(widget)) {
                const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
                return menu->MeasureItem(item != nullptr ? item->text : QString());
            }
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* menu = qobject_cast<const CSkinMenu*>(widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && menu != nullptr && item != nullptr) {
            // A disabled item can be the current one, so both states are needed to keep it from
            // being highlighted.
            const bool selected = (item->state & State_Selected) && (item->state & State_Enabled);
            menu->DrawItem(*painter, item->rect, item->text, selected, !(item->state & State_Enabled));
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (qobject_cast<const CSkinMenu*>(widget) != nullptr) {
            if (element == PE_FrameMenu) {
                painter->setPen(kBorderColor);
                // A one-pixel outline is drawn one pixel wider and higher than its rectangle, so
                // without the -1 the right and bottom edges would fall outside the menu.
                painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
                return;
            }
            if (element == PE_PanelMenu) {
                return;  // the items cover the panel
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (qobject_cast<const CSkinMenu*>(widget) != nullptr) {
            switch (metric) {
                case PM_MenuPanelWidth:
                    return 1;  // the popup's own border, as a system menu window has
                // Without margins the items fill the panel. Since PE_PanelMenu paints nothing, any
                // gap here would stay unpainted.
                case PM_MenuHMargin:
                case PM_MenuVMargin:
                case PM_MenuDesktopFrameWidth:
                    return 0;
                default:
                    break;
            }
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

CSkinMenu::CSkinMenu(QWidget* parent)
    : QMenu(parent),
      textColor(Qt::black),
      backColor(216, 220, 227),
      highlightColor(178, 183, 190),
      highlightTextColor(Qt::white) {
    auto* style = new SkinMenuStyle;
    // setStyle does not take ownership; as a child of the menu, the style is deleted along with
    // it.
    style->setParent(this);
    setStyle(style);
    itemFont = QApplication::font("QMenu");
    itemFont.setFamily(QStringLiteral("Arial"));
}

QString CSkinMenu::LimitText(const QString& text) {
    QString kept;
    int bytes = 0;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair counts as one character, so the cut never leaves half of it. If 3 bytes
        // remain and the next character needs 4 in UTF-8, it is dropped along with everything
        // after it.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        bytes += int(character.toUtf8().size());
        if (bytes > kMaxTextBytes) {
            break;
        }
        kept += character;
        i += length;
    }
    return kept;
}

QAction* CSkinMenu::AppendItem(unsigned flags, int commandId, const QString& text) {
    // This flag wins over the others: the id and text are ignored, and CommandOf returns 0 for the
    // separator.
    if (flags & kSeparator) {
        return addSeparator();
    }
    QAction* action = addAction(LimitText(text));
    action->setProperty(kCommandProperty, commandId);
    action->setEnabled(!(flags & (kGrayed | kDisabled)));
    return action;
}

QSize CSkinMenu::MeasureItem(const QString& text) const {
    const int textWidth = QFontMetrics(itemFont).horizontalAdvance(text);
    // A text 50 wide asks for 2 + 50 + 8 = 60, unless the standard item width is larger. TextRect
    // takes off the same two paddings, so they must change together.
    return {std::max(kItemSize.width(), kTextLeft + textWidth + kTextRight), kItemSize.height()};
}

QRect CSkinMenu::TextRect(const QRect& itemRect) {
    return itemRect.adjusted(kTextLeft, 0, -kTextRight, 0);
}

int CSkinMenu::CommandOf(const QAction* action) {
    // Zero stands for a menu closed without a choice and for an action with no id, so it cannot
    // serve as a real command.
    return action == nullptr ? 0 : action->property(kCommandProperty).toInt();
}

int CSkinMenu::TrackPopupMenu(const QPoint& globalPos, platform::Window* owner) {
    // exec returns once the menu has closed, so the owner handles the command with the popup gone.
    // Without an owner, the caller still gets the id as the result.
    const int command = CommandOf(exec(globalPos));
    if (command != 0 && owner != nullptr) {
        owner->Command(command, platform::kClicked);
    }
    return command;
}

void CSkinMenu::DrawItem(QPainter& painter, const QRect& rect, const QString& text, bool selected,
                         bool grayed) const {
    // Qt passes its own painter in, so the pen and font set here are put back at the end.
    painter.save();
    if (selected) {
        painter.fillRect(rect, highlightColor);
        painter.setPen(highlightTextColor);
    } else {
        painter.fillRect(rect, backColor);
        painter.setPen(backColor);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.setPen(textColor);
    }
    painter.setFont(itemFont);
    const QRect textRect = TextRect(rect);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs;
    if (grayed) {
        // Replaces the pen chosen above: a light copy one pixel down and right, then the grey text
        // over it.
        painter.setPen(ButtonHighlightColor());
        painter.drawText(textRect.translated(1, 1), flags, text);
        painter.setPen(GrayTextColor());
    }
    painter.drawText(textRect, flags, text);
    painter.restore();
}

}  // namespace ui
