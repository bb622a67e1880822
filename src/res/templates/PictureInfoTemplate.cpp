// Dialog 136.
#include "TemplateBuilders.h"
#include "res/ControlIds.h"

namespace res::templates {

DialogTemplate PictureInfoTemplate() {
    using namespace ids::pictureinfo;
    constexpr int kEditLeft = 42;
    constexpr int kEditWidth = 108 - kEditLeft;
    const auto row = [](int y) { return QRect(5, y + 1, 36, kLabelHeight); };
    const auto field = [](int y) { return QRect(kEditLeft, y, kEditWidth, 11); };
    return Dialog(
        kDialog, kPanelWidth, 252,
        {
            Label(kNameLabel, QStringLiteral("文件名："), row(5)),
            Edit(kName, field(5)),
            Label(kTimeLabel, QStringLiteral("时间："), row(20)),
            Edit(kTime, field(20), platform::kStyleReadOnly),
            Label(kBitDepthLabel, QStringLiteral("位深："), row(35)),
            Edit(kBitDepth, field(35), platform::kStyleReadOnly),
            Label(kSizeLabel, QStringLiteral("图片尺寸："), row(50)),
            Edit(kSize, field(50), platform::kStyleReadOnly),
            Label(kFileSizeLabel, QStringLiteral("文件大小："), row(65)),
            Edit(kFileSize, field(65), platform::kStyleReadOnly),
            Label(kScaleLabel, QStringLiteral("标尺："), row(80)),
            Edit(kScale, field(80), platform::kStyleReadOnly),
            Label(kCaptureLabel, QStringLiteral("拍摄参数："), row(95)),
            LabelledBy(TextBox(kCapture, {5, 106, 103, 50}, platform::kStyleReadOnly), kCaptureLabel),
            Label(kNoteLabel, QStringLiteral("记录："), row(160)),
            TextBox(kNote, {5, 171, 103, 60}),
            Button(kSave, QStringLiteral("保存"), {75, 235, 33, 13}),
        });
}

}  // namespace res::templates
