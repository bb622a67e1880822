/*
 * Drives two jobs from one panel: merging channels of the strip's selected pictures into a new
 * one, and splitting the open picture into channels that can be saved. A strip refresh message
 * refills the source lists, and Merge later reads the choices back against the same candidate
 * list. The split side is a two-state switch held in splitShown, which decides what the split
 * button does and which controls are enabled. Results of both jobs go back into the strip.
 */
#include "processing/ChannelPanel.h"

#include <QCoreApplication>

#include "appcore/AppMessages.h"
#include "picture/ChannelMerge.h"
#include "picture/ImageProcessor.h"
#include "pictureview/QVCaptureDoc.h"
#include "platform/ListControl.h"
#include "processing/MergeSources.h"
#include "processing/SplitWindow.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "thumbstrip/ThumbListCtrl.h"
#include "thumbstrip/ThumbStripDlg.h"

namespace processing {

using namespace res::ids::channels;

namespace {

// The position in both tables is the role: 0 red, 1 green, 2 blue, 3 alpha. The request's arrays
// and the remembered sources use the same numbering, so the order must stay the same everywhere.
constexpr int kSources[] = {kRedSource, kGreenSource, kBlueSource, kAlphaSource};
constexpr int kChoices[] = {kRedChannel, kGreenChannel, kBlueChannel, kAlphaChannel};

}  // namespace

CChannelPanel::CChannelPanel(Peers peers, QWidget* parent) : CSkinPanel(kDialog, parent), peers(peers) {
    SkinButtons({kMerge, kSplit, kBack}, res::kSkinPushButton);
    SkinButton(kOptimise, res::kSkinCheckBox, 0);
    // Which channel each role takes from its source: red, green, blue and grey at first.
    const std::pair<int, int> channels[] = {{kRedChannel, picture::kChannelRed},
                                            {kGreenChannel, picture::kChannelGreen},
                                            {kBlueChannel, picture::kChannelBlue},
                                            {kAlphaChannel, picture::kChannelGray}};
    // The initial channel constant doubles as a list position, and Merge passes the selected
    // position on as the channel. The names added below must therefore stay in the order of the
    // picture::kChannel constants.
    for (const auto& [id, initial] : channels) {
        if (platform::ListControl* list = platform::AsListControl(Item(id))) {
            for (const char* name : {"gray", "red", "green", "blue"}) {
                list->AddString(QString::fromLatin1(name));
            }
            list->SetCurSel(initial);
        }
    }
    if (platform::ListControl* mode = platform::AsListControl(Item(kColorMode))) {
        mode->AddString(QStringLiteral("RGB"));
        mode->SetCurSel(0);
    }
    EnableForSplitView();
}

// Replaces the candidates together with the lists, because a list position only has meaning
// against the candidates it was filled from.
void CChannelPanel::RefillSourceLists() {
    candidates = peers.strip.SelectedPictures();
    const bool anyColourRemembered =
        !remembered[0].isEmpty() || !remembered[1].isEmpty() || !remembered[2].isEmpty();
    // With the "none" entry last, its position equals the number of pictures: three candidates
    // take positions 0 to 2 and "none" is 3.
    const int noneIndex = static_cast<int>(candidates.size());
    for (int role = 0; role < 4; ++role) {
        platform::ListControl* list = platform::AsListControl(Item(kSources[role]));
        if (list == nullptr) {
            continue;
        }
        // The alpha list has "none" first, so its fallback position 0 means no alpha source.
        if (role == 3) {
            FillSourceList(*list, candidates, NoneEntry::kFirst, remembered[role], 0);
        } else {
            // Before any colour source has been remembered, each colour list falls back to the
            // first picture. Afterwards the fallback is "none", so a role left out of the last
            // merge is not filled with an arbitrary picture.
            FillSourceList(*list, candidates, NoneEntry::kLast, remembered[role],
                           anyColourRemembered ? noneIndex : 0);
        }
    }
}

// Builds the whole request from the controls, then merges. It stops without a message when there
// are no candidates, and reports a failure when no output path can be formed or the merge itself
// fails.
void CChannelPanel::Merge() {
    if (candidates.isEmpty()) {
        return;
    }
    picture::MergeRequest request;
    for (int role = 0; role < 4; ++role) {
        const platform::ListControl* source = platform::AsListControl(Item(kSources[role]));
        const platform::ListControl* choice = platform::AsListControl(Item(kChoices[role]));
        if (source != nullptr) {
            // The "none" placement must match the one used in RefillSourceLists, or a position
            // would be read as the wrong picture.
            request.sources[role] =
                ChosenSource(*source, candidates, role == 3 ? NoneEntry::kFirst : NoneEntry::kLast);
        }
        // A list without a selection reports a negative position, which becomes 0, the first
        // entry.
        request.channels[role] = choice != nullptr ? std::max(0, choice->GetCurSel()) : 0;
    }
    const platform::ListControl* mode = platform::AsListControl(Item(kColorMode));
    request.colourMode = mode != nullptr ? std::max(0, mode->GetCurSel()) : 0;
    request.optimise = IsChecked(kOptimise) ? 1 : 0;
    // The output goes beside the last colour source that was chosen.
    QString reference;
    // Later roles overwrite earlier ones: with red and green chosen and blue on "none", the green
    // source's path is used. Alpha is not considered, and with no colour source the reference
    // stays empty.
    for (int role = 0; role < 3; ++role) {
        if (!request.sources[role].isEmpty()) {
            reference = request.sources[role];
        }
    }
    request.outputPath = picture::FreeDerivedPath(reference, QStringLiteral("combine"));
    // Filled in beforehand because an empty output path skips MergeChannels, which would otherwise
    // be the one to supply the message.
    QString error = QCoreApplication::translate("processing",
                                                "%1: no folder or no extension to name the merged picture by")
                        .arg(reference);
    if (request.outputPath.isEmpty() || !picture::MergeChannels(request, error)) {
        ReportFailure(window(), res::kStrMergeFailed, error);
        return;
    }
    peers.strip.AddPictureAndOpen(request.outputPath);
    // Reached only after a successful merge, so a failed attempt leaves the earlier choices to be
    // restored by the next refill.
    remembered = request.sources;
}

void CChannelPanel::SplitOrSave() {
    if (splitShown) {
        SaveChannels();
    } else {
        Split();
    }
}

// Opens the split view from the processor's current picture. The button already reads as the save
// action by the time the channels are shown, so the failure path has to put the split caption
// back.
void CChannelPanel::Split() {
    SetItemText(kSplit, res::LoadString(res::kStrSaveAll));
    if (!peers.splitWindow.ShowChannels(peers.document.Processor())) {
        splitShown = false;
        SetItemText(kSplit, res::LoadString(res::kStrRgbSplit));
        ReportFailure(window(), res::kStrSplitFailed,
                      QCoreApplication::translate("processing", "no picture is open"));
        return;
    }
    peers.splitWindow.SetShown(true);
    // Must be set before EnableForSplitView, which reads it.
    splitShown = true;
    EnableForSplitView();
}

void CChannelPanel::SaveChannels() {
    SetItemText(kSplit, res::LoadString(res::kStrRgbSplit));
    const QString picturePath = peers.document.Processor().Identity().path;
    const QStringList targets = picture::ChannelPaths(picturePath);
    QStringList failures;
    if (targets.isEmpty()) {
        failures.append(
            QStringLiteral("\"%1\": the picture has no folder to save its channels in").arg(picturePath));
    }
    // Only the channels on disk join the strip; the last of them is opened.
    const QStringList saved = peers.splitWindow.SaveChannels(targets, failures);
    // When nothing was saved, the path to open is empty as well.
    peers.strip.AddPictures(saved, saved.isEmpty() ? QString() : saved.last());
    if (!failures.isEmpty()) {
        ReportFailure(window(), res::kStrSaveChannelFailed, failures.join(u'\n'));
    }
    // The view closes whether or not there were failures, after they have been reported.
    CloseSplitView();
}

void CChannelPanel::Return() {
    CloseSplitView();
    SetItemText(kSplit, res::LoadString(res::kStrRgbSplit));
}

// Shared end of saving and returning. It leaves the split button's caption to its callers, which
// both set it back to the split text.
void CChannelPanel::CloseSplitView() {
    peers.splitWindow.ClearPanes();
    peers.splitWindow.SetShown(false);
    splitShown = false;
    EnableForSplitView();
}

// Merge controls and the back button are enabled in opposite states. The split button is in
// neither group because it works in both.
void CChannelPanel::EnableForSplitView() {
    EnableItems({kRedSource, kGreenSource, kBlueSource, kAlphaSource, kRedChannel, kGreenChannel,
                 kBlueChannel, kAlphaChannel, kRedSourceLabel, kGreenSourceLabel, kBlueSourceLabel,
                 kAlphaSourceLabel, kColorMode, kColorModeLabel, kOptimise, kOptimiseLabel, kMerge},
                !splitShown);
    EnableItem(kBack, splitShown);
}

platform::LResult CChannelPanel::OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) {
    if (msg == appcore::kMsgStripRefreshed) {
        RefillSourceLists();
        return 0;
    }
    return CSkinPanel::OnMessage(msg, wParam, lParam);
}

void CChannelPanel::OnCommand(int controlId, int notifyCode) {
    if (notifyCode != platform::kClicked) {
        return;
    }
    switch (controlId) {
        case kMerge:
            Merge();
            break;
        case kSplit:
            SplitOrSave();
            break;
        case kBack:
            Return();
            break;
        default:
            CSkinPanel::OnCommand(controlId, notifyCode);
            break;
    }
}

}  // namespace processing
