// The split window (dialog 602): two panes side by side (layout 1) or four in a 2 × 2 grid (layout 2). The
// channel panel shows the open picture's red, green and blue channels in the first three panes.
#pragma once

#include <QStringList>
#include <vector>

#include "platform/Panel.h"

namespace picture {
class CImageProcessor;
}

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

    // Panes 0, 1, 2 show the red, green and blue channel of `source`; the result of the last. These three
    // need the four-pane layout and fail otherwise.
    bool ShowChannels(picture::CImageProcessor& source);
    // Pane i saves to paths[i]. The paths written; each channel that could not be written adds its file and
    // the reason to `failures`.
    QStringList SaveChannels(const QStringList& paths, QStringList& failures);
    bool ClearPanes();
    // Shown over the picture area while the channels are split; showing lays it out.
    void SetShown(bool on);
    bool IsShown() const { return shown; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    static constexpr int kChannelPanes = 3;

    int layout;
    bool shown = false;
    std::vector<CPicturePane*> panes;
};

}  // namespace processing
