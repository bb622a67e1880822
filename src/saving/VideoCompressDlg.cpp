/*
 * Offers the installed video compressors in a list, with a quality setting for those that have
 * one. The constructor fills `compressors` and the list in the same order, so a list position is
 * also an index into the vector. One further entry, for no compressor, stands last at position
 * compressors.size(), and the index checks rely on that. The quality lives in the dialog and
 * changes only through Configure.
 */
#include "saving/VideoCompressDlg.h"

#include <algorithm>

#include "platform/ListControl.h"
#include "platform/Prompts.h"
#include "res/ControlIds.h"
#include "res/StringIds.h"
#include "res/Strings.h"
#include "res/Templates.h"
#include "ui/KitMessages.h"
#include "ui/SkinNumberEdit.h"

namespace saving {

using namespace res::ids::videocompress;

namespace {

// The quality of an encoder that has one; a new quality, or `current` when the user cancelled.
int AskQuality(int current, QWidget* owner) {
    namespace ids = res::ids::compressorsettings;
    platform::ModalDialog settings(res::DialogTemplateById(ids::kDialog), owner);
    auto* edit = settings.ItemAs<ui::CSkinNumberEdit>(ids::kQuality);
    if (edit != nullptr) {
        // The range is set only if the control is a number edit; the clamp at the end holds the
        // result to 1 to 100 either way.
        edit->SetRange(1, 100);
    }
    settings.SetItemInt(ids::kQuality, current);
    if (settings.DoModal() != platform::IDOK) {
        return current;
    }
    bool ok = false;
    const int chosen = settings.GetItemInt(ids::kQuality, &ok);
    // Text that doesn't read as a number leaves the quality unchanged, and 250 would become 100.
    return ok ? std::clamp(chosen, 1, 100) : current;
}

}  // namespace

CVideoCompressDlg::CVideoCompressDlg(int compressorIndex, int quality, QWidget* owner)
    : ModalDialog(res::DialogTemplateById(kDialog), owner), quality(quality) {
    std::vector<CameraCompressor> all;
    ZORIzidedGetCompressors(&all);
    // The DIB format is left out because the final "no compressor" entry stands for it.
    std::copy_if(all.begin(), all.end(), std::back_inserter(compressors),
                 [](const CameraCompressor& c) { return c.fourcc != camera::kFourccDib; });
    if (platform::ListControl* list = platform::AsListControl(Item(kCompressor))) {
        list->ResetContent();
        for (const CameraCompressor& compressor : compressors) {
            list->AddString(QString::fromStdString(compressor.name));
        }
        list->AddString(res::LoadString(res::kStrNoCompressor));
        // Only the low byte counts, and anything past the end selects the last entry: with three
        // compressors, -1 becomes 255 and then 3.
        list->SetCurSel(std::min(compressorIndex & 0xFF, int(compressors.size())));
    }
    // This reads the list's selection, so it must come after SetCurSel.
    EnableItem(kConfigure, SelectionConfigurable());
}

int CVideoCompressDlg::SelectedIndex() const {
    const platform::ListControl* list = platform::AsListControl(Item(kCompressor));
    const int selected = list != nullptr ? list->GetCurSel() : -1;
    // No selection, or no list, counts as no compressor.
    return selected < 0 ? int(compressors.size()) : selected;
}

std::uint32_t CVideoCompressDlg::SelectedCompressorFourcc() const {
    const int index = SelectedIndex();
    // The bounds check also keeps the last entry, which has no element in the vector, from being
    // looked up.
    return index < int(compressors.size()) ? compressors[size_t(index)].fourcc : camera::kFourccDib;
}

bool CVideoCompressDlg::SelectionConfigurable() const {
    const int index = SelectedIndex();
    return index < int(compressors.size()) && compressors[size_t(index)].hasQuality != 0;
}

void CVideoCompressDlg::Configure() {
    if (SelectionConfigurable()) {
        quality = AskQuality(quality, this);
    }
}

platform::LResult CVideoCompressDlg::OnMessage(unsigned msg, platform::WParam wParam,
                                               platform::LParam lParam) {
    if (msg == ui::kMsgComboSelChange && wParam == kCompressor) {
        // The new selection may lack a quality setting, so the button is set again on each change.
        EnableItem(kConfigure, SelectionConfigurable());
        update();
        return 0;
    }
    return ModalDialog::OnMessage(msg, wParam, lParam);
}

void CVideoCompressDlg::OnCommand(int controlId, int notifyCode) {
    if (controlId == kConfigure && notifyCode == platform::kClicked) {
        Configure();
        return;
    }
    ModalDialog::OnCommand(controlId, notifyCode);
}

}  // namespace saving
