/*
 * Hands the platform layer a prompt service that answers message boxes by their button set and
 * keeps the newest text for the caller to report.
 */
#include "cli/QuietPrompts.h"

#include <memory>

namespace cli {

QuietPrompts& QuietPrompts::Install() {
    auto service = std::make_unique<QuietPrompts>();
    // Taken before the move, which leaves service empty.
    QuietPrompts& installed = *service;
    platform::SetPrompts(std::move(service));
    return installed;
}

int QuietPrompts::ShowMessageBox(const platform::MessageBoxRequest& request) {
    lastMessage = request.text;
    // The low four bits hold the button set; icon flags lie above them.
    const unsigned buttons = request.type & 0x0f;
    return buttons == platform::MB_YESNO || buttons == platform::MB_YESNOCANCEL ? platform::IDNO
                                                                                : platform::IDOK;
}

}  // namespace cli
