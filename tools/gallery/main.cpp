// halvicap-gallery OUTPUT.png [--scale=N]: draws every skinned control in each of its states on a panel
// background, labelled, into one picture (2x by default, as on a high-density screen).
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/Window.h"
#include "res/Bitmaps.h"
#include "res/Skin.h"
#include "ui/FixedSplitter.h"
#include "ui/SectionDlg.h"
#include "ui/SkinButton.h"
#include "ui/SkinComboBox.h"
#include "ui/SkinEdit.h"
#include "ui/SkinMenu.h"
#include "ui/SkinNumberEdit.h"
#include "ui/SkinRangeSlider.h"
#include "ui/SkinRepeatButton.h"
#include "ui/SkinSlider.h"
#include "ui/SkinTabCtrl.h"
#include "ui/TimeEditor.h"

namespace {

// Builds each control with its skin, brings it into a state by calls or synthetic events, renders
// it to a pixmap and lays the pixmaps out as captioned cells in titled rows of one image. The row
// functions fill a Gallery through AddRow and Shoot, using one shared Host window as the controls'
// parent; Render then measures and paints what was gathered. Environment variables have to be set
// before the QApplication exists, and the host has to be shown before the first shot. Positions
// and sizes are logical pixels throughout; the device pixel ratio enters only where a pixmap or
// image is created.
struct Cell {
    QPixmap picture;
    QString caption;
};

// A title with its cells from left to right; Render makes the row as high as its tallest picture.
struct Row {
    QString title;
    std::vector<Cell> cells;
};

// These are logical pixels. Render uses them in a measuring pass and again in a painting pass, so
// a spacing added to one pass must be added to the other.
constexpr int kMargin = 24;
constexpr int kCellGap = 22;
constexpr int kRowGap = 18;
constexpr int kTitleHeight = 22;
constexpr int kCaptionHeight = 20;

QFont Font(int pointSize, bool bold = false) {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// `held` is the set of buttons down during the event: LeftButton for a press or a drag, NoButton
// for plain hovering. sendEvent delivers at once, so the control has already reacted when this
// returns.
void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const QPointF local(at);
    QMouseEvent event(type, local, w->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// Enter comes before the move, as with a real pointer, so a control that lights up on entry and
// one that looks at the position both get what they need.
void Hover(QWidget* w, QPoint at) {
    const QPointF local(at);
    QEnterEvent enter(local, local, w->mapToGlobal(local));
    QCoreApplication::sendEvent(w, &enter);
    SendMouse(w, QEvent::MouseMove, at, Qt::NoButton);
}

// Takes decimal digits only: the key code is Key_0 plus the digit's value, so '4' becomes Key_4,
// while a character without a digit value (-1) would give the code just below Key_0. Key releases
// are not sent.
void Type(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
    }
}

// The window every control of the gallery lives in while it is photographed.
class Host : public platform::Window {
public:
    // Child controls inherit this font unless they set their own.
    Host() {
        setFont(Font(9));
        resize(1200, 900);
    }
};

class Gallery {
public:
    explicit Gallery(Host& host) : host(host) {}

    // The reference points into the vector and may dangle after the next AddRow, so finish all
    // shots of a row before starting another.
    Row& AddRow(const QString& title) {
        rows.push_back({title, {}});
        return rows.back();
    }

    // Puts `w` into its state with `prepare`, photographs it and takes it away again.
    void Shoot(Row& row, const QString& caption, QWidget* w, const std::function<void()>& prepare = {}) {
        // Shown before `prepare` runs, because focus and pointer states need a visible widget.
        w->show();
        if (prepare) {
            prepare();
        }
        // Lets posted layout, focus and repaint events take effect before the picture is taken.
        QCoreApplication::processEvents();
        // Rendered without the window background, so the page shows through as it does in a panel.
        const qreal ratio = w->devicePixelRatioF();
        // The pixmap is allocated in device pixels and then told its ratio: a 100 x 20 control at
        // ratio 2 gets 200 x 40 pixels but still reports and draws as 100 x 20.
        QPixmap picture(w->size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        w->render(&picture, {}, {}, QWidget::DrawChildren);
        row.cells.push_back({picture, caption});
        // The control is handed over for deletion here, so each state needs a control of its own.
        w->deleteLater();
        QCoreApplication::processEvents();
    }

    // The wider of the picture and its caption plus 6 pixels: an 18-pixel check box under a
    // 70-pixel caption takes a slot of 76. The font measured here must stay the one Render draws
    // captions with, or captions may be cut off.
    static int SlotWidth(const Cell& c) {
        const QFontMetrics metrics(Font(8));
        return std::max(int(c.picture.deviceIndependentSize().width()),
                        metrics.horizontalAdvance(c.caption) + 6);
    }

    // Works in two passes, since the image must have its final size before anything is painted.
    // The header takes 24 + 40 = 64, a row whose tallest picture is 32 adds 22 + 32 + 20 + 18 =
    // 92, and the bottom margin adds 24, so that single row makes a page 180 high.
    QImage Render(qreal ratio) const {
        int width = 0;
        int height = kMargin + 40;
        for (const Row& row : rows) {
            int x = kMargin;
            int tallest = 0;
            for (const Cell& c : row.cells) {
                x += SlotWidth(c) + kCellGap;
                tallest = std::max(tallest, int(c.picture.deviceIndependentSize().height()));
            }
            // The page is as wide as its widest row; `x` already includes the gap after the last
            // cell.
            width = std::max(width, x);
            height += kTitleHeight + tallest + kCaptionHeight + kRowGap;
        }
        width += kMargin;
        height += kMargin;

        // Allocated in device pixels; once the ratio is set, the painter below works in logical
        // coordinates. A new QImage has undefined contents, so one of the two background branches
        // must cover the whole page.
        QImage image(QSize(width, height) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QImage page = res::DrawSkin(QStringLiteral("panel_bg.bmp"));
        if (page.isNull()) {
            p.fillRect(QRect(0, 0, width, height), QColor(199, 204, 211));
        } else {
            // The target is the full page rectangle, so the background bitmap is stretched to fit,
            // not tiled.
            p.drawImage(QRect(0, 0, width, height), page);
        }
        p.setPen(QColor(45, 48, 54));
        p.setFont(Font(15, true));
        p.drawText(QRect(kMargin, kMargin - 6, width, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Halvicap — skinned controls"));
        int y = kMargin + 40;
        for (const Row& row : rows) {
            p.setPen(QColor(45, 48, 54));
            p.setFont(Font(10, true));
            p.drawText(QRect(kMargin, y, width, kTitleHeight), Qt::AlignLeft | Qt::AlignTop, row.title);
            y += kTitleHeight;
            int x = kMargin;
            int tallest = 0;
            // The row's height has to be known before its first picture is placed, because every
            // picture is centred vertically against the tallest one.
            for (const Cell& c : row.cells) {
                tallest = std::max(tallest, c.picture.deviceIndependentSize().toSize().height());
            }
            for (const Cell& c : row.cells) {
                const QSize size = c.picture.deviceIndependentSize().toSize();
                const int slot = SlotWidth(c);
                // Centres the picture in its slot: 18 pixels in a slot of 76 start 29 to the right
                // of `x`.
                const int left = x + (slot - size.width()) / 2;
                p.drawPixmap(left, y + (tallest - size.height()) / 2, c.picture);
                p.setPen(QColor(96, 101, 110));
                p.setFont(Font(8));
                // Hung below the tallest picture rather than the cell's own, so the captions of a
                // row line up.
                p.drawText(QRect(x, y + tallest + 3, slot, kCaptionHeight), Qt::AlignHCenter | Qt::AlignTop,
                           c.caption);
                x += slot + kCellGap;
            }
            y += tallest + kCaptionHeight + kRowGap;
        }
        return image;
    }

private:
    Host& host;
    // In page order from top to bottom; Shoot appends through the reference AddRow handed out.
    std::vector<Row> rows;
};

// The button is a child of the host and goes to Shoot afterwards. `kind` is 0 for push and tool
// buttons, or one of the check box and radio constants of CSkinButton.
ui::CSkinButton* Button(Host& host, int kind, const res::ButtonSkin& skin, QSize size, const QString& text,
                        int margin = 4) {
    auto* b = new ui::CSkinButton(&host, kind);
    b->SetSkin(skin.normal, skin.pressed, skin.hover, skin.disabled, margin);
    b->setText(text);
    b->setGeometry(QRect(QPoint(20, 20), size));
    return b;
}

// The lambdas capture local pointers by reference, which works because Shoot calls `prepare`
// before it returns; a deferred call would need captures by value.
void ButtonRows(Gallery& g, Host& host) {
    Row& push = g.AddRow(QStringLiteral("CSkinButton — push button"));
    const QSize size = res::BitmapSize(res::kSkinPushButton.normal);
    const QString caption = QStringLiteral("拍照");
    g.Shoot(push, "normal", Button(host, 0, res::kSkinPushButton, size, caption));
    auto* hovered = Button(host, 0, res::kSkinPushButton, size, caption);
    g.Shoot(push, "hover", hovered, [&] { Hover(hovered, {10, 10}); });
    auto* pressed = Button(host, 0, res::kSkinPushButton, size, caption);
    // setDown holds the button down without emitting a click, and there is no release to undo it
    // before the picture is taken.
    g.Shoot(push, "pressed", pressed, [&] { pressed->setDown(true); });
    auto* disabled = Button(host, 0, res::kSkinPushButton, size, caption);
    g.Shoot(push, "disabled", disabled, [&] { disabled->setEnabled(false); });
    auto* start = Button(host, 0, res::kSkinStartButton, size, QStringLiteral("开始"));
    g.Shoot(push, "start", start);
    auto* running = Button(host, 0, res::kSkinRunningButton, size, QStringLiteral("暂停"));
    g.Shoot(push, "running", running);

    Row& checks = g.AddRow(QStringLiteral("CSkinButton — check box and radio button"));
    const QSize wide(84, 18);
    // The braced list needs one common type for its entries, so both tuples must have the same
    // element types in the same order.
    for (const auto& [kind, skin, text] :
         {std::tuple{int(ui::CSkinButton::kCheckBox), res::kSkinCheckBox, QStringLiteral("自动曝光")},
          std::tuple{int(ui::CSkinButton::kRadioButton), res::kSkinRadioButton, QStringLiteral("彩色")}}) {
        const QString name = kind == ui::CSkinButton::kCheckBox ? "check box" : "radio";
        g.Shoot(checks, name, Button(host, kind, skin, res::BitmapSize(skin.normal), {}));
        auto* hoverBox = Button(host, kind, skin, res::BitmapSize(skin.normal), {});
        g.Shoot(checks, name + " hover", hoverBox, [&] { Hover(hoverBox, {5, 5}); });
        auto* checkedBox = Button(host, kind, skin, res::BitmapSize(skin.normal), {});
        g.Shoot(checks, name + " checked", checkedBox, [&] { checkedBox->SetCheck(true); });
        auto* offBox = Button(host, kind, skin, res::BitmapSize(skin.normal), {});
        g.Shoot(checks, name + " disabled", offBox, [&] { offBox->setEnabled(false); });
        // The other shots show the bare box at its bitmap's size; this one is 84 wide so that the
        // text has room beside it.
        auto* labelled = Button(host, kind, skin, wide, text, 0);
        labelled->SetAlignRight(true);
        g.Shoot(checks, name + " with caption", labelled, [&] { labelled->SetCheck(true); });
    }

    Row& tools = g.AddRow(QStringLiteral("CSkinButton — tool bar and window buttons"));
    // std::pair turns the string literals into const char*, so names of different lengths still
    // give entries of one type.
    for (const auto& [skin, name] :
         {std::pair{res::kSkinZoomIn, "zoom in"}, std::pair{res::kSkinCrop, "crop"},
          std::pair{res::kSkinCompare, "compare"}, std::pair{res::kSkinSave, "save"}}) {
        g.Shoot(tools, name, Button(host, 0, skin, res::BitmapSize(skin.normal), {}, 0));
    }
    auto* toolHover = Button(host, 0, res::kSkinZoomIn, res::BitmapSize(res::kSkinZoomIn.normal), {}, 0);
    g.Shoot(tools, "hover", toolHover, [&] { Hover(toolHover, {5, 5}); });
    auto* toolDown = Button(host, 0, res::kSkinZoomIn, res::BitmapSize(res::kSkinZoomIn.normal), {}, 0);
    g.Shoot(tools, "pressed", toolDown, [&] { toolDown->setDown(true); });
    for (const auto& [skin, name] :
         {std::pair{res::kSkinMinimize, "minimise"}, std::pair{res::kSkinClose, "close"}}) {
        g.Shoot(tools, name, Button(host, 0, skin, res::BitmapSize(skin.normal), {}, 0));
    }
    auto* closeHover = Button(host, 0, res::kSkinClose, res::BitmapSize(res::kSkinClose.normal), {}, 0);
    g.Shoot(tools, "close hover", closeHover, [&] { Hover(closeHover, {5, 5}); });

    Row& repeat = g.AddRow(QStringLiteral("CSkinRepeatButton — step buttons"));
    for (const auto& [skin, name] :
         {std::pair{res::kSkinTimeUp, "up"}, std::pair{res::kSkinTimeDown, "down"}}) {
        // `skin` is a structured binding, which before C++20 a lambda cannot capture directly; the
        // init-capture makes a copy under the same name. Each call makes a new button, since Shoot
        // uses one up.
        auto make = [&, skin = skin] {
            auto* b = new ui::CSkinRepeatButton(&host);
            b->SetSkin(skin.normal, skin.pressed, skin.hover, skin.disabled, 0);
            b->setGeometry(QRect(QPoint(20, 20), res::BitmapSize(skin.normal)));
            return b;
        };
        g.Shoot(repeat, QString(name), make());
        auto* h = make();
        g.Shoot(repeat, QString(name) + " hover", h, [&] { Hover(h, {3, 3}); });
        auto* d = make();
        g.Shoot(repeat, QString(name) + " pressed", d, [&] { d->setDown(true); });
        auto* x = make();
        g.Shoot(repeat, QString(name) + " disabled", x, [&] { x->setEnabled(false); });
    }
}

// With `thumb` false the slider has only its channel and filled part, which is how it serves as a
// progress bar. The range is set before the position, so `position` is given on the 0 to 100
// scale.
ui::CSkinSlider* Slider(Host& host, int position, bool thumb = true) {
    auto* s = new ui::CSkinSlider(&host);
    s->SetChannel(res::kBmpSliderChannel, res::kBmpSliderActiveChannel, false);
    if (thumb) {
        s->SetThumb(res::kBmpSliderThumb, res::kBmpSliderThumb, true);
    }
    s->move(20, 20);
    s->SetRange(0, 100);
    s->SetPos(position);
    return s;
}

void SliderRows(Gallery& g, Host& host) {
    Row& row = g.AddRow(QStringLiteral("CSkinSlider"));
    g.Shoot(row, "minimum", Slider(host, 0));
    g.Shoot(row, "50", Slider(host, 50));
    g.Shoot(row, "maximum", Slider(host, 100));
    auto* dragging = Slider(host, 30);
    g.Shoot(row, "dragging", dragging, [&] {
        // The slider's own scale supplies the pixel of value 30, its current position, so the
        // press lands on the thumb wherever the channel starts.
        SendMouse(dragging, QEvent::MouseButtonPress, {dragging->Scale().PixelOf(30), 7}, Qt::LeftButton);
        // The button is still held and no release follows, so the picture shows the thumb in the
        // middle of a drag.
        SendMouse(dragging, QEvent::MouseMove, {110, 7}, Qt::LeftButton);
    });
    auto* disabled = Slider(host, 60);
    g.Shoot(row, "disabled", disabled, [&] { disabled->Enable(false); });

    Row& more = g.AddRow(QStringLiteral("CSkinSlider as progress, CSkinRangeSlider"));
    g.Shoot(more, "progress 65 %", Slider(host, 65, false));
    // Each entry holds the bar bitmap, the top of the range, the lower and upper values and the
    // caption. The 0–0 entry shows the edge case of both thumbs sharing the minimum.
    for (const auto& [bar, maximum, lower, upper, name] :
         {std::tuple{res::kBmpRangeBarLevels, 255, 40, 210, "levels 40–210"},
          std::tuple{res::kBmpRangeBarLevels, 255, 0, 0, "levels 0–0"},
          std::tuple{res::kBmpRangeBarFluorescence, 188, 20, 150, "camera levels"}}) {
        auto* range = new ui::CSkinRangeSlider;
        const QSize barSize = res::BitmapSize(bar);
        const QSize thumb = res::BitmapSize(res::kBmpRangeThumbLower);
        // The rectangle is the bar enlarged by one thumb in each direction: a 200 x 12 bar with a
        // 10 x 14 thumb, for instance, asks for 210 x 26.
        range->Create(&host, {20, 20, barSize.width() + thumb.width(), barSize.height() + thumb.height()}, 1,
                      bar, res::kBmpRangeThumbLower, res::kBmpRangeThumbUpper);
        range->SetRange(0, maximum);
        range->SetValues(lower, upper);
        g.Shoot(more, name, range);
    }
}

void EditRows(Gallery& g, Host& host) {
    Row& row = g.AddRow(QStringLiteral("CSkinEdit, CSkinNumberEdit"));
    // Shared by the plain edits of this row; the number edit is built separately because it is
    // another class and needs a range.
    auto edit = [&](int normal, int disabled, const QString& text, QSize size = {120, 22}) {
        auto* e = new ui::CSkinEdit(&host);
        e->SetBitmaps(normal, disabled);
        e->setText(text);
        e->setGeometry(QRect(QPoint(20, 20), size));
        return e;
    };
    g.Shoot(row, "normal", edit(res::kBmpEdit, res::kBmpEditDisabled, QStringLiteral("样本_001")));
    auto* focused = edit(res::kBmpEdit, res::kBmpEditDisabled, QStringLiteral("样本_002"));
    g.Shoot(row, "focus", focused, [&] {
        // Focus shows only while the host is the active window, which main arranges before any row
        // is built. Cursor position 3 puts the caret after the underscore, ahead of the digits.
        focused->setFocus();
        focused->setCursorPosition(3);
    });
    auto* off = edit(res::kBmpEdit, res::kBmpEditDisabled, QStringLiteral("D:/图片"));
    g.Shoot(row, "disabled", off, [&] { off->setEnabled(false); });
    g.Shoot(row, "information", edit(res::kBmpInfoEdit, res::kBmpInfoEditDisabled, "2560 x 1920"));
    auto* number = new ui::CSkinNumberEdit(&host);
    number->SetBitmaps(res::kBmpEdit, res::kBmpEditDisabled);
    number->SetRange(0, 255);
    number->setAlignment(Qt::AlignCenter);
    number->setGeometry(20, 20, 50, 22);
    number->setText("128");
    g.Shoot(row, "number", number);
    g.Shoot(row, "top bar", edit(res::kBmpTopBarEdit, res::kBmpTopBarEditDisabled, QStringLiteral("搜索")));
}

// The editor is constructed without a parent and gets the host through Create. Its range is set
// before its value.
ui::CTimeEditor* TimeEditor(Host& host) {
    auto* t = new ui::CTimeEditor;
    t->Create(&host, {20, 20, 196, 32}, 1101, res::kBmpTimeField, res::kSkinTimeConfirm.normal);
    t->SetFieldSkin(res::kBmpTimeField, res::kBmpTimeFieldDisabled);
    t->SetUpSkin(res::kSkinTimeUp.normal, res::kSkinTimeUp.pressed, res::kSkinTimeUp.hover,
                 res::kSkinTimeUp.disabled);
    t->SetDownSkin(res::kSkinTimeDown.normal, res::kSkinTimeDown.pressed, res::kSkinTimeDown.hover,
                   res::kSkinTimeDown.disabled);
    t->SetRange(1, 3'600'000);
    // Values are milliseconds: 120,000 + 15,000 + 250 = 135,250, within the range of 1 to one hour
    // (3,600,000).
    t->SetValue(2 * 60'000 + 15'000 + 250);
    return t;
}

void TimeRows(Gallery& g, Host& host) {
    Row& row = g.AddRow(QStringLiteral("CTimeEditor — minutes, seconds, milliseconds"));
    g.Shoot(row, "2 min 15 s 250 ms", TimeEditor(host));
    auto* typing = TimeEditor(host);
    g.Shoot(row, "typing (confirm shown)", typing, [&] {
        auto* seconds = typing->FieldEdit(ui::TimeRange::kSeconds);
        seconds->setFocus();
        // With the old "15" selected, the first key replaces it and the second is appended,
        // leaving 42. Key events are used because a line edit treats setText as a change by the
        // program, not as typing.
        seconds->selectAll();
        Type(seconds, "4");
        Type(seconds, "2");
    });
    auto* off = TimeEditor(host);
    g.Shoot(row, "disabled", off, [&] { off->Enable(false); });
}

// The text has to be added before index 0 can be selected. The size comes from the normal bitmap,
// so another skin changes the control's size too.
ui::CSkinComboBox* Combo(Host& host, const res::ButtonSkin& skin, const QString& text) {
    auto* c = new ui::CSkinComboBox(&host);
    c->SetBitmaps(skin.normal, skin.pressed, skin.hover, skin.disabled);
    c->AddString(text);
    c->SetCurSel(0);
    c->setGeometry(QRect(QPoint(20, 20), res::BitmapSize(skin.normal)));
    return c;
}

void ComboRows(Gallery& g, Host& host) {
    Row& row = g.AddRow(QStringLiteral("CSkinComboBox"));
    const QString text = QStringLiteral("2048 x 1536");
    g.Shoot(row, "normal", Combo(host, res::kSkinComboBox, text));
    auto* hover = Combo(host, res::kSkinComboBox, text);
    // Eight pixels in from the right edge, which is over the arrow whatever width the skin has.
    g.Shoot(row, "hover on arrow", hover, [&] { Hover(hover, {hover->width() - 8, 10}); });
    auto* pressed = Combo(host, res::kSkinComboBox, text);
    g.Shoot(row, "pressed", pressed, [&] {
        // Only the press is sent, so the control is still held down when it is photographed.
        SendMouse(pressed, QEvent::MouseButtonPress, {pressed->width() - 8, 10}, Qt::LeftButton);
    });
    auto* off = Combo(host, res::kSkinComboBox, text);
    g.Shoot(row, "disabled", off, [&] { off->setEnabled(false); });
    auto* centred = Combo(host, res::kSkinComboBoxNarrow, "JPG");
    centred->SetCentredText(true);
    g.Shoot(row, "narrow, centred", centred);
    g.Shoot(row, "camera list", Combo(host, res::kSkinCameraList, QStringLiteral("HV-5100C (模拟)")));
}

void ContainerRows(Gallery& g, Host& host) {
    Row& tabs = g.AddRow(QStringLiteral("CSkinTabCtrl"));
    for (int selected = 0; selected < 3; ++selected) {
        auto* t = new ui::CSkinTabCtrl(&host);
        t->SetBitmaps(res::kBmpTabs[0], res::kBmpTabs[1], res::kBmpTabs[2]);
        // Three tabs of at least 69 pixels need 207, which fits the width of 210 given below.
        t->SetMinTabWidth(69);
        for (const char* title : {"拍摄", "管理", "处理"}) {
            t->addTab(QString::fromUtf8(title));
        }
        // Selected after the tabs are added, since the index must refer to an existing tab.
        t->SetCurSel(selected);
        t->setGeometry(20, 20, 210, 24);
        g.Shoot(tabs, QStringLiteral("tab %1 selected").arg(selected), t);
    }

    Row& sections = g.AddRow(QStringLiteral("CSectionDlg, CFixedSplitter"));
    auto section = [&](bool expanded) {
        auto* s = new ui::CSectionDlg(&host);
        s->SetTitle(QStringLiteral("曝光控制"));
        // The section is 118 high and its panel 96, which leaves 22 for the title.
        s->setGeometry(20, 20, 198, 118);
        auto* panel = new QWidget;
        panel->resize(198, 96);
        auto* label = new QLabel(QStringLiteral("曝光时间"), panel);
        label->move(8, 8);
        auto* slider = new ui::CSkinSlider(panel);
        slider->SetChannel(res::kBmpSliderChannel, res::kBmpSliderActiveChannel, false);
        slider->SetThumb(res::kBmpSliderThumb, res::kBmpSliderThumb, true);
        slider->move(8, 32);
        slider->SetPos(35);
        auto* button = new ui::CSkinButton(panel);
        button->SetSkin(res::kSkinPushButton.normal, res::kSkinPushButton.pressed, res::kSkinPushButton.hover,
                        res::kSkinPushButton.disabled, 4);
        button->setText(QStringLiteral("自动"));
        button->setGeometry(QRect(QPoint(8, 60), res::BitmapSize(res::kSkinPushButton.normal)));
        s->SetContent(panel);
        s->SetExpanded(expanded);
        if (!expanded) {
            s->SetExpanded(true);
            s->SetExpanded(false);
        }
        return s;
    };
    g.Shoot(sections, "expanded", section(true));
    g.Shoot(sections, "collapsed", section(false));

    auto* main = new ui::CFixedSplitter(1, 2, &host);
    main->setGeometry(20, 20, 300, 150);
    auto pane = [](const QColor& colour) {
        auto* w = new QWidget;
        // A plain child widget does not paint its own background by default; without this the
        // pane's colour would be missing from the picture.
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colour);
        w->setPalette(p);
        return w;
    };
    main->SetPane(0, 0, pane(QColor(216, 220, 227)));
    // The second splitter fills the right column of the first, giving one pane on the left and two
    // stacked on the right.
    auto* right = new ui::CFixedSplitter(2, 1);
    main->SetPane(0, 1, right);
    right->SetPane(0, 0, pane(QColor(64, 68, 75)));
    right->SetPane(1, 0, pane(QColor(149, 149, 149)));
    main->FixGaps();
    right->FixGaps();
    // With a gap of 1, a left column of 90 leaves 209 of the 300 for the right side, and an upper
    // row of 105 leaves 44 of the 150 below it.
    main->SetColumnInfo(0, 90);
    right->SetRowInfo(0, 105);
    // The outer splitter goes first, because its layout decides the size the inner one has to
    // divide.
    main->RecalcLayout();
    right->RecalcLayout();
    g.Shoot(sections, "splitters, 1-pixel gaps", main);

    Row& menus = g.AddRow(QStringLiteral("CSkinMenu"));
    // -1 leaves all items plain; 1 is a zero-based index and highlights the second item.
    for (int highlighted : {-1, 1}) {
        auto* menu = new ui::CSkinMenu(&host);
        menu->AppendItem(0, 1, QStringLiteral("打开"));
        menu->AppendItem(0, 2, QStringLiteral("另存为"));
        menu->AppendItem(ui::CSkinMenu::kGrayed, 3, QStringLiteral("打印"));
        menu->AppendItem(0, 4, QStringLiteral("删除"));
        // popup returns at once, whereas exec would wait for a choice and hold up the gallery.
        menu->popup(host.mapToGlobal(QPoint(20, 20)));
        if (highlighted >= 0) {
            menu->setActiveAction(menu->actions().at(highlighted));
        }
        g.Shoot(menus, highlighted < 0 ? "items, one greyed" : "under the mouse", menu, [menu] {});
        menu->hide();
    }
}

}  // namespace

// Returns 0 when the picture is written, 1 when it cannot be saved and 2 when no output name is
// given.
int main(int argc, char** argv) {
    // A platform chosen by the caller is kept; otherwise the gallery runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QString scale = QStringLiteral("2");
    // Read from argv because Qt takes the scale factor from the environment while the application
    // object is being built, before app.arguments() can be used. "--scale=" has 8 characters, so
    // "--scale=3" yields "3"; if the option is repeated, the last one counts.
    for (int i = 1; i < argc; ++i) {
        if (QString(argv[i]).startsWith("--scale=")) {
            scale = QString(argv[i]).mid(8);
        }
    }
    qputenv("QT_SCALE_FACTOR", scale.toUtf8());
    QApplication app(argc, argv);
    QString output;
    // Options are skipped, and of several plain arguments the last one names the output.
    for (const QString& arg : app.arguments().mid(1)) {
        if (!arg.startsWith("--")) {
            output = arg;
        }
    }
    if (output.isEmpty()) {
        std::fprintf(stderr, "usage: halvicap-gallery OUTPUT.png [--scale=N]\n");
        return 2;
    }

    Host host;
    host.show();
    // Without an active window the focused edits would be drawn as if they had no focus.
    host.activateWindow();
    Gallery gallery(host);
    ButtonRows(gallery, host);
    SliderRows(gallery, host);
    EditRows(gallery, host);
    TimeRows(gallery, host);
    ComboRows(gallery, host);
    ContainerRows(gallery, host);

    // The page uses the same ratio as the shots, so their pixels are copied one to one instead of
    // being resampled.
    const QImage image = gallery.Render(host.devicePixelRatioF());
    if (!image.save(output, "PNG")) {
        std::fprintf(stderr, "halvicap-gallery: cannot write %s\n", qPrintable(output));
        return 1;
    }
    // The size is in device pixels: a page 900 wide at scale 2 is reported as 1800.
    std::printf("%s: %d x %d\n", qPrintable(output), image.width(), image.height());
    return 0;
}
