// Why the last refused operation failed, in plain words (ZORIzidedGetLastError). Operations run on the
// user-interface thread, which alone writes and reads it.
#pragma once

#include <string>

namespace zorizided {

class LastError {
public:
    // Records `message`; returns false so that a refusal reads `return errors.Fail("...")`.
    bool Fail(std::string message) {
        text = std::move(message);
        return false;
    }
    const std::string& Text() const { return text; }

private:
    std::string text;
};

}  // namespace zorizided
