// Dialog 136.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

// Builds the picture details panel: captioned single-line fields, then the capture settings and
// the notes in boxes of several lines, and a save button. The file name and the notes can be
// edited; the other fields are read-only.
DialogTemplate PictureInfoTemplate() {
    using namespace ids::pictureinfo;
    constexpr int kEditLeft = 42;
    // 108 is the right edge shared with the boxes and the button, so moving the left edge changes
    // the width to match: 108 - 42 = 66.
    constexpr int kEditWidth = 108 - kEditLeft;
    // Captions end at 5 + 36 = 41, one unit before the fields.
    const auto row = [](int y) { return QRect(5, y + 1, 36, kLabelHeight); };
    const auto field = [](int y) { return QRect(kEditLeft, y, kEditWidth, 11); };
    // Field rows step by 15, leaving 4 units between 11-unit fields.
    return Dialog(
        kDialog, kPanelWidth, 252,
        {
            Label(kNameLabel, QT_TRANSLATE_NOOP("templates", "File name:"), row(5)),
            Edit(kName, field(5)),
            Label(kTimeLabel, QT_TRANSLATE_NOOP("templates", "Time:"), row(20)),
            Edit(kTime, field(20), platform::kStyleReadOnly),
            Label(kBitDepthLabel, QT_TRANSLATE_NOOP("templates", "Bit depth:"), row(35)),
            Edit(kBitDepth, field(35), platform::kStyleReadOnly),
            Label(kSizeLabel, QT_TRANSLATE_NOOP("templates", "Size:"), row(50)),
            Edit(kSize, field(50), platform::kStyleReadOnly),
            Label(kFileSizeLabel, QT_TRANSLATE_NOOP("templates", "File size:"), row(65)),
            Edit(kFileSize, field(65), platform::kStyleReadOnly),
            Label(kScaleLabel, QT_TRANSLATE_NOOP("templates", "Scale:"), row(80)),
            Edit(kScale, field(80), platform::kStyleReadOnly),
            Label(kCaptureLabel, QT_TRANSLATE_NOOP("templates", "Settings:"), row(95)),
            LabelledBy(TextBox(kCapture, {5, 106, 103, 50}, platform::kStyleReadOnly), kCaptureLabel),
            Label(kNoteLabel, QT_TRANSLATE_NOOP("templates", "Notes:"), row(160)),
            TextBox(kNote, {5, 171, 103, 60}),
            Button(kSave, QT_TRANSLATE_NOOP("templates", "Save"), {75, 235, 33, 13}),
        });
}

}  // namespace res::templates
