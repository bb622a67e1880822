#include "processing/HdrPanel.h"

#include "res/ControlIds.h"

namespace processing {

CHdrPanel::CHdrPanel(QWidget* parent) : CSkinPanel(res::ids::hdr::kDialog, parent) {
    SkinButton(res::ids::hdr::kMerge, res::kSkinPushButton);
}

}  // namespace processing
