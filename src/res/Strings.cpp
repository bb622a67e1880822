// The string table: one row per numbered text, sorted by number.
#include "res/Strings.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

#include "res/StringIds.h"

namespace res {
namespace {

// One entry of the table. It holds only a number and a pointer to a string literal, so the whole
// table can be a compile-time constant that needs no set-up at run time and frees nothing.
struct StringRow {
    // The key that the table is ordered by. The numbers may have gaps, because the search compares
    // them and does not use them as an index.
    int id;
    // This text is also the key into the translation catalogues. QT_TRANSLATE_NOOP leaves the
    // literal as it is and only marks it for extraction under the context "res". When the English
    // wording of a row changes, the catalogue entries made for the old wording no longer match,
    // and the text appears in English until they are updated. A literal written in several pieces
    // counts as one joined text.
    const char* text;  // the English source text, translated when looked up
};

// Sorted by id for the binary search below. The names of the program, its files and "1:1" are the same in
// every language and are left out of the catalogues.
constexpr StringRow kStrings[] = {
    {kStrDocumentTemplate, "Halvicap\n\nHalvicap\n\n\nHalvicap.Document\nHalvicap Document"},
    {kStrAppTitle, "Halvicap"},
    {kStrTabCapture, QT_TRANSLATE_NOOP("res", "Capture")},
    {kStrTabManage, QT_TRANSLATE_NOOP("res", "Manage")},
    {kStrTabProcess, QT_TRANSLATE_NOOP("res", "Process")},
    {kStrFileNotExist, QT_TRANSLATE_NOOP("res", "The file does not exist!")},
    {kStrSectionBasic, QT_TRANSLATE_NOOP("res", "Basic controls")},
    {kStrSectionExposure, QT_TRANSLATE_NOOP("res", "Exposure")},
    {kStrSectionColor, QT_TRANSLATE_NOOP("res", "Color")},
    {kStrSectionParameters, QT_TRANSLATE_NOOP("res", "Parameters")},
    {kStrSectionFileSave, QT_TRANSLATE_NOOP("res", "Saving")},
    {kStrSectionPictureInfo, QT_TRANSLATE_NOOP("res", "Picture information")},
    {kStrSectionPath, QT_TRANSLATE_NOOP("res", "Folder")},
    {kStrSectionAdjust, QT_TRANSLATE_NOOP("res", "Adjustments")},
    {kStrSectionLabel, QT_TRANSLATE_NOOP("res", "Label")},
    {kStrVideoCompressionTitle, QT_TRANSLATE_NOOP("res", "Video compression")},
    {kStrUnknownDevice, QT_TRANSLATE_NOOP("res", "The device is not recognized")},
    {kStrMenuPrintSetup, QT_TRANSLATE_NOOP("res", "Print setup")},
    {kStrMenuPrintPreview, QT_TRANSLATE_NOOP("res", "Print preview")},
    {kStrMenuPrint, QT_TRANSLATE_NOOP("res", "Print")},
    {kStrMenuExit, QT_TRANSLATE_NOOP("res", "Exit")},
    {kStrMenuAbout, QT_TRANSLATE_NOOP("res", "About Halvicap")},
    {kStrStart, QT_TRANSLATE_NOOP("res", "Start")},
    {kStrPause, QT_TRANSLATE_NOOP("res", "Pause")},
    {kStrAlreadyRunning, QT_TRANSLATE_NOOP("res", "Halvicap is already running!")},
    {kStrAttention, QT_TRANSLATE_NOOP("res", "Attention!")},
    {kStrConfirmDelete, QT_TRANSLATE_NOOP("res", "Delete the picture?")},
    {kStrMenuDelete, QT_TRANSLATE_NOOP("res", "Delete")},
    {kStrNoCamera, QT_TRANSLATE_NOOP("res", "The camera is not recognized!")},
    {kStrCameraInitFailed, QT_TRANSLATE_NOOP("res", "The camera could not be started!")},
    {kStrMenuHelp, QT_TRANSLATE_NOOP("res", "Help")},
    {kStrHelpFileName, "Halvicap3.0_En.pdf"},
    {kStrInput, QT_TRANSLATE_NOOP("res", "Input")},
    {kStrConfirm, QT_TRANSLATE_NOOP("res", "OK")},
    {kStrSectionMeasure, QT_TRANSLATE_NOOP("res", "Measurement")},
    {kStrAskShowPicture, QT_TRANSLATE_NOOP("res", "Show the picture?")},
    {kStrAskShowPictureCaption, QT_TRANSLATE_NOOP("res", "Attention!")},
    {kStrFormatNotShown, QT_TRANSLATE_NOOP("res", "Pictures of this format cannot be shown!")},
    {kStrWhiteBalanceOverexposed,
     QT_TRANSLATE_NOOP(
         "res",
         "Parts of the picture are overexposed: adjust the exposure, then set the white balance again!")},
    {kStrFlatFieldInvalid, QT_TRANSLATE_NOOP("res", "The flat field is not valid!")},
    {kStrTipRotateRight, QT_TRANSLATE_NOOP("res", "Rotate right")},
    {kStrTipRotateLeft, QT_TRANSLATE_NOOP("res", "Rotate left")},
    {kStrTipZoomIn, QT_TRANSLATE_NOOP("res", "Zoom in")},
    {kStrTipZoomOut, QT_TRANSLATE_NOOP("res", "Zoom out")},
    {kStrTipZoomActual, "1:1"},
    {kStrTipZoomFit, QT_TRANSLATE_NOOP("res", "Fit to window")},
    {kStrTipMove, QT_TRANSLATE_NOOP("res", "Move")},
    {kStrTipCrop, QT_TRANSLATE_NOOP("res", "Crop")},
    {kStrTipDelete, QT_TRANSLATE_NOOP("res", "Delete")},
    {kStrTipUndo, QT_TRANSLATE_NOOP("res", "Undo")},
    {kStrTipPrint, QT_TRANSLATE_NOOP("res", "Print")},
    {kStrTipSave, QT_TRANSLATE_NOOP("res", "Save")},
    {kStrTipSaveAs, QT_TRANSLATE_NOOP("res", "Save as")},
    {kStrSectionFluorescence, QT_TRANSLATE_NOOP("res", "Fluorescence mode")},
    {kStrTipRestore, QT_TRANSLATE_NOOP("res", "Restore")},
    {kStrTipMirrorHorizontal, QT_TRANSLATE_NOOP("res", "Flip horizontally")},
    {kStrTipMirrorVertical, QT_TRANSLATE_NOOP("res", "Flip vertically")},
    {kStrMenuCrop, QT_TRANSLATE_NOOP("res", "Crop")},
    {kStrTipCompare, QT_TRANSLATE_NOOP("res", "Compare pictures")},
    {kStrHelpOpenFailed, QT_TRANSLATE_NOOP("res", "The help document could not be opened!")},
    {kStrTipFullScreen, QT_TRANSLATE_NOOP("res", "Full screen")},
    {kStrTipBlackBackground, QT_TRANSLATE_NOOP("res", "Black background")},
    {kStrSectionChannels, QT_TRANSLATE_NOOP("res", "Fluorescence")},
    {kStrMergeFailed, QT_TRANSLATE_NOOP("res", "The pictures could not be merged!")},
    {kStrSaveAll, QT_TRANSLATE_NOOP("res", "Save all")},
    {kStrRgbSplit, QT_TRANSLATE_NOOP("res", "Split RGB")},
    {kStrSplitFailed, QT_TRANSLATE_NOOP("res", "The channels could not be split!")},
    {kStrSaveChannelFailed, QT_TRANSLATE_NOOP("res", "The channel could not be saved!")},
    {kStrSectionHdr, QT_TRANSLATE_NOOP("res", "High dynamic range")},
    {kStrNone, QT_TRANSLATE_NOOP("res", "None")},
    {kStrGroupNameEmpty, QT_TRANSLATE_NOOP("res", "The group needs a name!")},
    {kStrGroupSaved, QT_TRANSLATE_NOOP("res", "The parameters are saved.")},
    {kStrGroupFull, QT_TRANSLATE_NOOP("res", "Every group is taken: no group can be added!")},
    {kStrGroupNotFoundLoad, QT_TRANSLATE_NOOP("res", "There is no such group to load!")},
    {kStrGroupNotFoundDelete, QT_TRANSLATE_NOOP("res", "There is no such group to delete!")},
    {kStrCurrentPicture, QT_TRANSLATE_NOOP("res", "Current picture:")},
    {kStrCompanyName, "Halvicap"},
    {kStrAskRename, QT_TRANSLATE_NOOP("res", "Rename the files?")},
    {kStrRenameTargetExists,
     QT_TRANSLATE_NOOP("res", "A file of that name exists already: nothing is renamed!")},
    {kStrRenameFailed, QT_TRANSLATE_NOOP("res", "The file could not be renamed!")},
    {kStrTipOpen, QT_TRANSLATE_NOOP("res", "Open")},
    {kStrRegisterListenerFailed, QT_TRANSLATE_NOOP("res", "The program could not listen for cameras!")},
    {kStrUnregisterListenerFailed,
     QT_TRANSLATE_NOOP("res", "The program could not stop listening for cameras!")},
    {kStrTrueColorGif,
     QT_TRANSLATE_NOOP(
         "res",
         "The image will be saved as a true color GIF!\nThis is ok for VIRozo, but not for many other "
         "programs.\nFor better compatibility, please use DecreaseBpp to 8 bits or less.")},
    {kStrTiffCannotOpen, QT_TRANSLATE_NOOP("res", "Cannot open file for output.\n")},
    {kStrTiffScanlineWriteError, QT_TRANSLATE_NOOP("res", "scanline %lu: Write error.\n")},
    {kStrNameMinimize, QT_TRANSLATE_NOOP("res", "Minimize")},
    {kStrNameMaximize, QT_TRANSLATE_NOOP("res", "Maximize")},
    {kStrNameRestore, QT_TRANSLATE_NOOP("res", "Restore")},
    {kStrNameClose, QT_TRANSLATE_NOOP("res", "Close")},
    {kStrNameCamera, QT_TRANSLATE_NOOP("res", "Camera")},
    {kStrNamePreviousPage, QT_TRANSLATE_NOOP("res", "Previous page")},
    {kStrNameNextPage, QT_TRANSLATE_NOOP("res", "Next page")},
    {kStrNamePictures, QT_TRANSLATE_NOOP("res", "Pictures")},
    {kStrNameShowAllTools, QT_TRANSLATE_NOOP("res", "Show all tools")},
    {kStrNameParameterGroup, QT_TRANSLATE_NOOP("res", "Parameter group")},
    {kStrNameFileType, QT_TRANSLATE_NOOP("res", "File type")},
    {kStrNameLevels, QT_TRANSLATE_NOOP("res", "Levels")},
    {kStrNameLevelsLow, QT_TRANSLATE_NOOP("res", "Levels low")},
    {kStrNameLevelsHigh, QT_TRANSLATE_NOOP("res", "Levels high")},
    {kStrNameRangeLow, QT_TRANSLATE_NOOP("res", "Low")},
    {kStrNameRangeHigh, QT_TRANSLATE_NOOP("res", "High")},
    {kStrNameMinutes, QT_TRANSLATE_NOOP("res", "Minutes")},
    {kStrNameSeconds, QT_TRANSLATE_NOOP("res", "Seconds")},
    {kStrNameMilliseconds, QT_TRANSLATE_NOOP("res", "Milliseconds")},
    {kStrNameIncrease, QT_TRANSLATE_NOOP("res", "Increase %1")},
    {kStrNameDecrease, QT_TRANSLATE_NOOP("res", "Decrease %1")},
    {kStrCaptureRefused, QT_TRANSLATE_NOOP("res", "Cannot capture: %1")},
    {kStrCaptureFailed, QT_TRANSLATE_NOOP("res", "The capture failed: %1")},
    {kStrCompressorQuality, QT_TRANSLATE_NOOP("res", "Quality")},
    {kStrCompressorSettings, QT_TRANSLATE_NOOP("res", "Compressor settings")},
    {kStrNoCompressor, QT_TRANSLATE_NOOP("res", "No Compressor")},
    {kStrCaptureFramesLost,
     QT_TRANSLATE_NOOP("res",
                       "The capture is complete, but the camera lost %1 frame(s) on the way while it ran (a "
                       "busy USB link or an overloaded computer). The files saved are whole; the moments of "
                       "the lost frames are not in them.")},
    {kStrPacketCounts,
     QT_TRANSLATE_NOOP(
         "res", "Network packets: %1 resent, %2 missing (a frame with missing packets is a lost frame).")},
    {kStrMenuNetworkCamera, QT_TRANSLATE_NOOP("res", "Network camera…")},
    {kStrNetworkCameraTitle, QT_TRANSLATE_NOOP("res", "Network camera")},
    {kStrNetworkCameraAsk,
     QT_TRANSLATE_NOOP("res",
                       "The IPv4 address or host name of a GigE Vision camera (for one that is not found by "
                       "itself, for example behind a router):")},
    {kStrNetworkCameraRefused, QT_TRANSLATE_NOOP("res", "The network camera \"%1\" is not added: %2")},
    {kStrNetworkCameraSilent,
     QT_TRANSLATE_NOOP("res", "The camera is in the list, but it cannot be opened now: %1.")},
    {kStrGroupNotSaved, QT_TRANSLATE_NOOP("res", "The parameter group \"%1\" is not saved: %2")},
    {kStrGroupNotDeleted, QT_TRANSLATE_NOOP("res", "The parameter group \"%1\" is not deleted: %2")},
    {kStrCropRefused, QT_TRANSLATE_NOOP("res", "The live image was not cropped: %1")},
    {kStrSectionFocusStack, QT_TRANSLATE_NOOP("res", "Extended focus")},
    {kStrSectionStitch, QT_TRANSLATE_NOOP("res", "Stitching")},
    {kStrFocusStackFailed, QT_TRANSLATE_NOOP("res", "The focus series was not fused.")},
    {kStrStitchFailed, QT_TRANSLATE_NOOP("res", "The pictures were not stitched.")},
    {kStrSeriesSelected, QT_TRANSLATE_NOOP("res", "%1 pictures selected")},
    {kStrSeriesDone, QT_TRANSLATE_NOOP("res", "%1 % done")},
    {kStrSeriesCancelled, QT_TRANSLATE_NOOP("res", "Cancelled: nothing was written")},
    {kStrNameProgress, QT_TRANSLATE_NOOP("res", "Progress")},
    {kStrTakeSeries, QT_TRANSLATE_NOOP("res", "Take from the camera")},
    {kStrStopAndFuse, QT_TRANSLATE_NOOP("res", "Stop and fuse")},
    {kStrSeriesTaken, QT_TRANSLATE_NOOP("res", "%1 taken: turn the focus")},
    {kStrSectionOverlays, QT_TRANSLATE_NOOP("res", "Overlays")},
    {kStrTipCrosshair, QT_TRANSLATE_NOOP("res", "Crosshair")},
    {kStrTipGrid, QT_TRANSLATE_NOOP("res", "Grid")},
    {kStrTipScaleBar, QT_TRANSLATE_NOOP("res", "Scale bar")},
    {kStrTipReticle, QT_TRANSLATE_NOOP("res", "Reticle")},
    {kStrTipOverlayText, QT_TRANSLATE_NOOP("res", "Text")},
    {kStrOverlayColour, QT_TRANSLATE_NOOP("res", "%1 colour")},
    {kStrOverlayWidth, QT_TRANSLATE_NOOP("res", "%1 line width")},
    {kStrSectionLiveMeasure, QT_TRANSLATE_NOOP("res", "Live measurement")},
};
// Stops the build when a row is out of place, since the binary search in Find could then miss rows
// that are present. A new row therefore goes where its number belongs, not at the end of the
// table. The check compares with `<` only, so it accepts equal numbers next to each other: with
// ids 5, 5, 8 it passes, and Find would return the first of the two rows with 5. Keeping the
// numbers unique is up to whoever edits the table or the ids.
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const StringRow& a, const StringRow& b) { return a.id < b.id; }),
              "the string table must stay sorted by number");

// Returns the row with exactly this number, or null. LoadString and HasString both go through
// here, so they agree on which numbers exist. The pointer leads into the constant table and stays
// valid for the life of the program.
const StringRow* Find(int id) {
    const auto* end = std::end(kStrings);
    // lower_bound gives the first row whose number is not less than `id`, which is not yet a
    // match. With rows 10, 20 and 30, looking for 20 stops at 20, looking for 25 stops at 30, and
    // looking for 35 gives `end`.
    const auto* row =
        std::lower_bound(std::begin(kStrings), end, id, [](const StringRow& r, int v) { return r.id < v; });
    // The test against `end` has to come first, because `end` points past the last row and must
    // not be read. The comparison of numbers then rejects a neighbour, such as row 30 found for
    // 25.
    return row != end && row->id == id ? row : nullptr;
}

}  // namespace

// The translation is looked up on each call, so the result follows the translators installed at
// that moment. A QString fetched earlier keeps its old language, and callers have to load their
// texts again after a language change. Placeholders such as %1 come back unfilled, for the caller
// to replace.
QString LoadString(int id) {
    const StringRow* row = Find(id);
    // The context must be the same "res" that the rows are marked with, or no catalogue entry
    // would match. When no installed translator knows the text, translate returns the source text
    // itself, which is how unmarked rows such as "1:1" come through unchanged. No disambiguation
    // is passed, so rows with equal English text share one translation: "Restore" is the same for
    // kStrTipRestore and kStrNameRestore, and giving them different wordings in another language
    // would need different source texts or a disambiguation. An unknown number gives a null
    // QString, not an error.
    return row ? QCoreApplication::translate("res", row->text) : QString();
}

// Tells whether the number has a row, whatever the language and whether or not a translation
// exists. Use it where an unknown number has to be noticed, since LoadString reports one only by
// returning an empty string.
bool HasString(int id) {
    return Find(id) != nullptr;
}

// Returns the numbers in ascending order, because the table is kept sorted. The vector is a new
// one on each call, so the caller may change it without touching the table.
std::vector<int> StringIds() {
    std::vector<int> ids;
    // Reading the numbers from the table itself keeps the list in step with it: a row added above
    // appears here with no second list to maintain, and HasString is true for each number
    // returned.
    for (const StringRow& row : kStrings)
        ids.push_back(row.id);
    return ids;
}

}  // namespace res
