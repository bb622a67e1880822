// A skinned button that repeats while held: every 50 ms it posts one step message (0x201, wParam = its
// control id) to its parent window, which treats each as one step.
#pragma once

#include <QTimer>

#include "ui/SkinButton.h"

namespace ui {

class CSkinRepeatButton : public CSkinButton {
    Q_OBJECT
public:
    static constexpr int kRepeatMs = 50;

    explicit CSkinRepeatButton(QWidget* parent = nullptr);

    // The timer that drives the steps (tests tick it by hand).
    QTimer& RepeatTimer() { return repeatTimer; }
    // One step, as a short click gives.
    void Activate() override { Step(); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Step();
    void Stop();

    QTimer repeatTimer;
    int stepsThisPress = 0;
};

}  // namespace ui
