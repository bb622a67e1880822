// A collapsible section of a page: a title bar with the section's title and an expand toggle above one
// panel. Opening or closing it resizes it (the full size is the size it had at its first toggle) and sends
// 0x600 (wParam = section index, lParam = 1 opened / 0 closed) to its parent window.
#pragma once

#include <QPointer>

#include "platform/Window.h"

class QLabel;

namespace ui {

class CSkinButton;

class CSectionDlg : public platform::Window {
    Q_OBJECT
public:
    static constexpr int kToggleId = 1001;
    static constexpr int kTitleLineId = 1002;
    static constexpr int kTitleId = 1149;
    // A click on the title bar shows the toggle flipping, then opens or closes after this delay.
    static constexpr int kClickDelayMs = 100;

    explicit CSectionDlg(QWidget* parent = nullptr);

    // The panel shown in the section; it becomes the section's child.
    void SetContent(QWidget* panel);
    QWidget* Content() const { return content; }
    void SetExpanded(bool on);
    bool IsExpanded() const { return expanded; }
    // From the section's top to the bottom of its title bar.
    int TitleHeight() const;
    void SetIndex(int index) { sectionIndex = index; }
    int Index() const { return sectionIndex; }
    void SetTitle(const QString& text);
    QString Title() const;
    void ShowToggle(bool on);
    CSkinButton* Toggle() const { return toggle; }
    // The size when open, recorded at the first toggle; empty before it.
    QRect FullRect() const { return fullRect; }

protected:
    void OnCommand(int controlId, int notifyCode) override;
    void OnTimer(int id) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    static constexpr int kClickTimer = 1;

    void ApplyToggle();
    void PlaceChildren();

    bool expanded = false;
    QPointer<QWidget> content;
    int sectionIndex = 0;
    QRect fullRect;
    QRect titleRect;
    CSkinButton* toggle = nullptr;
    QWidget* titleLine = nullptr;
    QLabel* title = nullptr;
    QPixmap background;
};

}  // namespace ui
