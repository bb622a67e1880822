// Dialog 309 (the video compressor) and dialog 3090 (a compressor's settings).
#include "TemplateBuilders.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"

namespace res::templates {

// The using-directive stays inside the function because both namespaces used in this file declare
// kDialog, so at file scope the name would be ambiguous.
DialogTemplate VideoCompressTemplate() {
    using namespace ids::videocompress;
    // The rows share one right edge: the title ends at 8 + 164 = 172, the list at 54 + 118 = 172
    // and Cancel at 126 + 46 = 172, which leaves 8 units of the 180.
    DialogTemplate dialog = Dialog(
        kDialog, 180, 70,
        {
            Label(kTitle, Str(kStrVideoCompressionTitle), {8, 4, 164, kLabelHeight}),
            Label(kCompressorLabel, QT_TRANSLATE_NOOP("templates", "Video compressor"),
                  {8, 20, 44, kLabelHeight}),
            Combo(kCompressor, {54, 18, 118, kRowHeight}),
            Button(kConfigure, QT_TRANSLATE_NOOP("templates", "Configure"), {8, 48, 46, 14}),
            Button(ids::kOk, QT_TRANSLATE_NOOP("templates", "OK"), {72, 48, 46, 14}, kStyleDefaultButton),
            Button(ids::kCancel, QT_TRANSLATE_NOOP("templates", "Cancel"), {126, 48, 46, 14}),
        });
    dialog.caption = Str(kStrVideoCompressionTitle);
    return dialog;
}

// OK and Cancel use the shared ids 1 and 2, since this dialog's namespace declares no closing
// buttons.
DialogTemplate CompressorSettingsTemplate() {
    using namespace ids::compressorsettings;
    // The range "1 - 100" is a plain label; this call passes no limits for the number edit.
    DialogTemplate dialog = Dialog(
        kDialog, 150, 50,
        {
            Label(kQualityLabel, Str(kStrCompressorQuality), {8, 10, 40, kLabelHeight}),
            NumberEdit(kQuality, {50, 8, 30, 11}),
            Label(kQualityRange, QStringLiteral("1 - 100"), {84, 10, 40, kLabelHeight}),
            Button(ids::kOk, QT_TRANSLATE_NOOP("templates", "OK"), {42, 28, 46, 14}, kStyleDefaultButton),
            Button(ids::kCancel, QT_TRANSLATE_NOOP("templates", "Cancel"), {96, 28, 46, 14}),
        });
    dialog.caption = Str(kStrCompressorSettings);
    return dialog;
}

}  // namespace res::templates
