// Dialog 151.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

// Lays out the file saving panel: how a file gets its name, the options for continuous capture and
// timed recording, then folder, compression, scale and TIFF settings. The two radios at the top
// choose between asking for a name and using the settings below. Each check box with a separate
// label carries kStyleGroup, so it stands alone and does not join the radios above it. The capture
// and start buttons and the frame counter are hidden at kNowhere, the counter and its label also
// disabled.
DialogTemplate FileSaveTemplate() {
    using namespace ids::filesave;
    // The file type list has no label beside it, so it gets a name from the string table, while
    // the scale and TIFF lists borrow the label next to them. Count and frame number use
    // NumberEdit, the name and folder a plain Edit. "Continuous capture" is marked twice with the
    // same context and text, so both labels share one translation. Lists sit 2 units above their
    // label and edits 1. The numbers given to Str, 61484 and 61474, are kStrInput and kStrStart
    // and must stay equal to them.
    return Dialog(
        kDialog, kPanelWidth, 226,
        {
            Radio(kAskName, {}, {5, 4, 10, 10}, platform::kStyleGroup),
            Label(kAskNameLabel, QT_TRANSLATE_NOOP("templates", "Ask for a file name"),
                  {16, 5, 90, kLabelHeight}),
            Radio(kUseSettings, {}, {5, 16, 10, 10}),
            Label(kUseSettingsLabel, QT_TRANSLATE_NOOP("templates", "Use these save settings"),
                  {16, 17, 90, kLabelHeight}),
            Label(kFileNameLabel, QT_TRANSLATE_NOOP("templates", "Name"), {5, 31, 22, kLabelHeight}),
            Edit(kFileName, {28, 30, 40, 11}),
            Named(Combo(kFileType, {70, 29, 38, kRowHeight}), kStrNameFileType),
            Label(kLengthLabel, QT_TRANSLATE_NOOP("templates", "Count:"), {5, 46, 26, kLabelHeight}),
            NumberEdit(kLength, {32, 45, 36, 11}),
            Label(kLengthUnit, QStringLiteral("F"), {70, 46, 10, kLabelHeight}),
            CheckBox(kTimestamp, {}, {5, 58, 10, 10}, platform::kStyleGroup),
            Label(kTimestampLabel, QT_TRANSLATE_NOOP("templates", "Time stamp in the file name"),
                  {16, 59, 90, kLabelHeight}),
            CheckBox(kContinuous, {}, {5, 70, 10, 10}, platform::kStyleGroup),
            Label(kContinuousLabel, QT_TRANSLATE_NOOP("templates", "Continuous capture"),
                  {16, 71, 62, kLabelHeight}),
            CheckBox(kRecordTime, {}, {5, 82, 10, 10}, platform::kStyleGroup),
            Label(kRecordTimeLabel, QT_TRANSLATE_NOOP("templates", "Set recording time"),
                  {16, 83, 60, kLabelHeight}),
            Label(kContinuousCaption, QT_TRANSLATE_NOOP("templates", "Continuous capture"),
                  {5, 97, 62, kLabelHeight}),
            Label(kIntervalLabel, QT_TRANSLATE_NOOP("templates", "Interval:"), {68, 97, 40, kLabelHeight}),
            Label(kMinutesLabel, QStringLiteral("M"), {8, 107, 20, kLabelHeight}),
            Label(kSecondsLabel, QStringLiteral("S"), {43, 107, 20, kLabelHeight}),
            Label(kMillisecondsLabel, QStringLiteral("Ms"), {78, 107, 20, kLabelHeight}),
            // The interval's time editor is created over this label.
            LabelledBy(Label(kIntervalPlace, {}, {5, 116, 103, 16}), kIntervalLabel),
            Label(kFrameCountLabel, QT_TRANSLATE_NOOP("templates", "Frames"), {5, 136, 24, kLabelHeight}),
            NumberEdit(kFrameCount, {30, 135, 28, 11}),
            Label(kFrameCountUnit, QT_TRANSLATE_NOOP("templates", "total"), {60, 136, 18, kLabelHeight}),
            CheckBox(kInput, Str(61484), {80, 134, 28, kRowHeight}),
            Label(kFolderLabel, QT_TRANSLATE_NOOP("templates", "Folder:"), {5, 151, 24, kLabelHeight}),
            Edit(kFolder, {30, 150, 78, 11}),
            Button(kCompress, QT_TRANSLATE_NOOP("templates", "Compress"), {5, 165, 40, 13}),
            Button(kBrowse, QT_TRANSLATE_NOOP("templates", "Browse..."), {68, 165, 40, 13}),
            Label(kScaleLabel, QT_TRANSLATE_NOOP("templates", "Scale"), {5, 183, 24, kLabelHeight}),
            LabelledBy(Combo(kScale, {30, 181, 78, kRowHeight}), kScaleLabel),
            Label(kTiffCompressionLabel, QT_TRANSLATE_NOOP("templates", "TIFF compression"),
                  {5, 198, 56, kLabelHeight}),
            LabelledBy(Combo(kTiffCompression, {62, 196, 46, kRowHeight}), kTiffCompressionLabel),
            CheckBox(kStack, {}, {5, 211, 10, 10}, platform::kStyleGroup),
            Label(kStackLabel, QT_TRANSLATE_NOOP("templates", "Save a series as one TIFF"),
                  {16, 212, 92, kLabelHeight}),
            Button(kCapture, QT_TRANSLATE_NOOP("templates", "Capture"), kNowhere, kHidden),
            Button(kStart, Str(61474), kNowhere, kHidden),
            Edit(kFrameCounter, kNowhere, kHidden | platform::kStyleDisabled),
            Label(kFrameCounterLabel, {}, kNowhere, kHidden | platform::kStyleDisabled),
        });
}

}  // namespace res::templates
