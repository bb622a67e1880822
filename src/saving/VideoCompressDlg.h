// The video compressor dialog (309): the encoders that can record here, "No Compressor" last, and 配置 for
// the settings of an encoder that has some (its quality, dialog 3090).
#pragma once

#include <vector>

#include "camera/ZORIzided.h"
#include "platform/ModalDialog.h"

namespace saving {

class CVideoCompressDlg : public platform::ModalDialog {
    Q_OBJECT
public:
    // `compressorIndex` and `quality` are the configuration's; the dialog starts on them.
    CVideoCompressDlg(int compressorIndex, int quality, QWidget* owner = nullptr);

    // The list's selection; the entry after the compressors is "No Compressor".
    int SelectedIndex() const;
    // The selected compressor's handler code, "DIB " for "No Compressor".
    std::uint32_t SelectedCompressorFourcc() const;
    int Quality() const { return quality; }
    // Whether 配置 has something to open for the selection.
    bool SelectionConfigurable() const;

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override;
    void OnCommand(int controlId, int notifyCode) override;

private:
    void Configure();

    std::vector<CameraCompressor> compressors;  // without "DIB ", in the library's order
    int quality;
};

}  // namespace saving
