// The focus series and stitching sections of the process page: the strip's selected pictures combined into
// one, with a progress bar and a cancel button. The result goes beside the first picture, into the strip,
// and opens; a cancelled run writes nothing. A focus series can also be taken from the camera while the user
// turns the focus: its pictures go to a folder of their own in the capture folder and are fused when it ends.
#pragma once

#include <QStringList>

#include "combine/Series.h"
#include "ui/SkinPanel.h"

namespace thumbstrip {
class CThumbStripDlg;
}

namespace processing {

class CSeriesPanel : public ui::CSkinPanel {
    Q_OBJECT
public:
    enum class Kind { kFocusStack, kStitch };
    struct Peers {
        thumbstrip::CThumbStripDlg& strip;  // the sources come from its selection; the results go into it
    };

    CSeriesPanel(Kind kind, Peers peers, QWidget* parent = nullptr);

    // The selection's count (message 0xD00).
    void RefillSources();
    // Combines the selection; returns when it is done, has failed or was cancelled. The cancel button works
    // meanwhile: events are handled between pictures.
    void Start();
    bool Running() const { return running; }
    const QStringList& Sources() const { return sources; }

Q_SIGNALS:
    // After each picture, with how far the work is (the bar and the status show it too).
    void Progressed(int done, int total);

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;

private:
    // Runs the work into files beside the first source; the written files, the one to open last.
    combine::SeriesOutcome Combine(const combine::SeriesProgress& progress, QStringList& written,
                                   QString& error);
    bool ShowProgress(int done, int total);
    void SetRunning(bool on);
    // The series from the camera: started, and fused once the camera library reports its last picture.
    void StartTaking();
    void FinishTaking(bool failed);

    Kind kind;
    Peers peers;
    QStringList sources;
    bool running = false;
    bool cancelRequested = false;
    QString takingFolder;  // the folder of the series being taken; empty when none is
};

}  // namespace processing
