// A parent window for the controls under test that writes down every message and command it receives.
#pragma once

#include <QCoreApplication>
#include <vector>

#include "platform/Window.h"

namespace uitest {

struct Received {
    unsigned msg;
    platform::WParam wParam;
    platform::LParam lParam;
    bool operator==(const Received&) const = default;
};

struct CommandSeen {
    int controlId;
    int notifyCode;
    bool operator==(const CommandSeen&) const = default;
};

class RecordingWindow : public platform::Window {
public:
    RecordingWindow() { resize(400, 300); }

    std::vector<Received> messages;
    std::vector<CommandSeen> commands;

    // The messages of one kind, in order of arrival.
    std::vector<Received> Of(unsigned msg) const {
        std::vector<Received> found;
        for (const Received& r : messages) {
            if (r.msg == msg) {
                found.push_back(r);
            }
        }
        return found;
    }
    // Lets every posted message arrive.
    static void Deliver() { QCoreApplication::processEvents(); }

protected:
    platform::LResult OnMessage(unsigned msg, platform::WParam wParam, platform::LParam lParam) override {
        messages.push_back({msg, wParam, lParam});
        return 0;
    }
    void OnCommand(int controlId, int notifyCode) override { commands.push_back({controlId, notifyCode}); }
};

}  // namespace uitest
