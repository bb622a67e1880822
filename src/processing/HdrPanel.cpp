/*
 * Merges three exposures picked from the strip's selection and puts the result back into the
 * strip. A strip refresh message refills the lists, and Merge turns their positions back into
 * paths using the candidates stored at that refill. A successful merge also stores its sources, so
 * the next refill can offer them again.
 */
#include "processing/HdrPanel.h"

#include <QCoreApplication>

#include "appcore/AppMessages.h"
#include "picture/ChannelMerge.h"
#include "platform/ListControl.h"
#include "processing/MergeSources.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "thumbstrip/ThumbStripDlg.h"

namespace processing {

using namespace res::ids::hdr;

namespace {
// The order under, over, normal is shared with the remembered array and the list handed to
// MergeExposures.
constexpr int kSources[] = {kUnder, kOver, kNormal};
}

CHdrPanel::CHdrPanel(Peers peers, QWidget* parent) : CSkinPanel(kDialog, parent), peers(peers) {
    SkinButton(kMerge, res::kSkinPushButton);
}

void CHdrPanel::RefillSourceLists() {
    candidates = peers.strip.SelectedPictures();
    for (int i = 0; i < 3; ++i) {
        if (platform::ListControl* list = platform::AsListControl(Item(kSources[i]))) {
            // These lists have no "none" entry, so a position is directly a candidate index and
            // the fallback is the first picture.
            FillSourceList(*list, candidates, NoneEntry::kAbsent, remembered[i], 0);
        }
    }
}

void CHdrPanel::Merge() {
    if (candidates.isEmpty()) {
        return;
    }
    QStringList sources;
    for (int id : kSources) {
        const platform::ListControl* list = platform::AsListControl(Item(id));
        // A missing list still adds an empty string, which keeps three entries and each exposure
        // at its own index.
        sources.push_back(list != nullptr ? ChosenSource(*list, candidates, NoneEntry::kAbsent) : QString());
    }
    const QString output = picture::FreeDerivedPath(sources[0], QStringLiteral("hdr_image"));
    // Prepared before the test below, since an empty output path skips MergeExposures and its
    // error text.
    QString error = QCoreApplication::translate("processing",
                                                "%1: no folder or no extension to name the merged picture by")
                        .arg(sources[0]);
    if (output.isEmpty() || !picture::MergeExposures(sources, output, error)) {
        ReportFailure(window(), res::kStrMergeFailed, error);
        return;
    }
    peers.strip.AddPictureAndOpen(output);
    // The loop above pushed one source per id, so exactly three strings are copied into the
    // three-element array.
    std::copy(sources.begin(), sources.end(), remembered.begin());
}

platform::LResult CHdrPanel::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == appcore::kMsgStripRefreshed) {
        RefillSourceLists();
        return 0;
    }
    return CSkinPanel::OnMessage(msg, wParam, lParam);
}

void CHdrPanel::OnCommand(int controlId, int notifyCode) {
    if (notifyCode == platform::kClicked && controlId == kMerge) {
        Merge();
        return;
    }
    CSkinPanel::OnCommand(controlId, notifyCode);
}

}  // namespace processing
