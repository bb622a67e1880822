// The split window (dialog 602): two panes side by side (layout 1) or four in a 2 × 2 grid (layout 2).
#pragma once

#include <vector>

#include "platform/Panel.h"

namespace processing {

class CPicturePane;

class CSplitWindow : public platform::Panel {
    Q_OBJECT
public:
    explicit CSplitWindow(int layout, QWidget* parent = nullptr);

    int LayoutNumber() const { return layout; }
    const std::vector<CPicturePane*>& Panes() const { return panes; }
    // Places the panes for the current size.
    void Layout();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    int layout;
    std::vector<CPicturePane*> panes;
};

}  // namespace processing
