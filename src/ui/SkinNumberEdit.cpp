/*
 * A digits-only edit that keeps its number within a range while the user types. OnTextUpdate runs
 * on each text change, lets ApplyRules judge the text, writes back a corrected version if there is
 * one, and reports to the parent.
 */
#include "ui/SkinNumberEdit.h"

#include <QRegularExpressionValidator>

#include "platform/Window.h"
#include "ui/AccessibleControls.h"
#include "ui/KitMessages.h"

namespace ui {
namespace {

// The number the digits at the start of `text` spell; saturates instead of overflowing.
long long LeadingNumber(const QString& text) {
    constexpr long long kCeiling = 1'000'000'000'000LL;
    long long value = 0;
    for (const QChar c : text) {
        if (!c.isDigit()) {
            break;
        }
        // The cap lies far above any int, so a very long number fails the range check instead of
        // wrapping round into it.
        value = std::min(value * 10 + c.digitValue(), kCeiling);
    }
    return value;
}

}  // namespace

CSkinNumberEdit::CSkinNumberEdit(QWidget* parent) : CSkinEdit(parent) {
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

NumberEditOutcome CSkinNumberEdit::ApplyRules(const QString& text, int minimum, int maximum, int lastValid) {
    NumberEditOutcome out{text, 0, false, lastValid, false};
    if (out.text.size() > 1) {
        // "007" becomes "7" with 2 characters dropped, and "000" becomes "0"; a single "0" is left
        // alone.
        const qsizetype first = out.text.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
        const QString trimmed = first < 0 ? QStringLiteral("0") : out.text.mid(first);
        out.droppedLeading = int(out.text.size() - trimmed.size());
        out.text = trimmed;
    }
    if (out.text.isEmpty()) {
        // -1 records that there is no number to go back to, so a rejected entry after this empties
        // the field.
        out.lastValid = -1;
        return out;
    }
    const long long value = LeadingNumber(out.text);
    if (value < minimum || value > maximum) {
        // With a range of 0 to 59 and 6 as the last valid number, typing "65" puts "6" back.
        out.text = lastValid < 0 ? QString() : QString::number(lastValid);
        out.caretToEnd = true;
        return out;
    }
    out.lastValid = int(value);
    out.accepted = true;
    return out;
}

void CSkinNumberEdit::SetRange(int newMinimum, int newMaximum) {
    minimum = newMinimum;
    maximum = newMaximum;
    // The text is not touched; the minimum becomes what a rejected entry falls back to.
    lastValid = newMinimum;
}

void CSkinNumberEdit::OnTextUpdate() {
    if (applying) {
        return;  // the rewrite below reports once, as one update
    }
    const NumberEditOutcome out = ApplyRules(text(), minimum, maximum, lastValid);
    if (out.text != text()) {
        // The caret stays behind the same digit, so typing "007" ends as "7" and not "70".
        const int caret =
            out.caretToEnd ? int(out.text.size()) : std::max(cursorPosition() - out.droppedLeading, 0);
        // setText moves the cursor and calls this method again, so the caret is worked out
        // beforehand and the flag stops the nested call.
        applying = true;
        setText(out.text);
        applying = false;
        setCursorPosition(caret);
    }
    // Stored before any message goes out, so a parent reacting to one finds the new number in
    // place.
    lastValid = out.lastValid;
    if (out.accepted) {
        AnnounceValueChange(this, lastValid);
        platform::SendToParent(this, ui::kMsgEditTextUpdate, platform::ControlId(this), 0);
    }
    CSkinEdit::OnTextUpdate();
}

void CSkinNumberEdit::focusOutEvent(QFocusEvent* e) {
    CSkinEdit::focusOutEvent(e);
    platform::SendToParent(this, kMsgKillFocus, platform::ControlId(this), 0);
}

}  // namespace ui
