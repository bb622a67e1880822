#include "processing/ChannelPanel.h"

#include "platform/ListControl.h"
#include "res/ControlIds.h"

namespace processing {

using namespace res::ids::channels;

CChannelPanel::CChannelPanel(QWidget* parent) : CSkinPanel(kDialog, parent) {
    SkinButtons({kMerge, kSplit, kBack}, res::kSkinPushButton);
    SkinButton(kOptimise, res::kSkinCheckBox, 0);
    // Which channel each role takes from its source: red, green, blue and grey at first.
    const std::pair<int, int> channels[] = {
        {kRedChannel, 1}, {kGreenChannel, 2}, {kBlueChannel, 3}, {kAlphaChannel, 0}};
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
}

}  // namespace processing
