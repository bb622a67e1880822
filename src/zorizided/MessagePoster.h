// Posts the library's messages to windows by their handles, from any thread, through the function the thin
// Qt layer installs. Without one (or to window 0) nothing is posted.
#pragma once

#include <atomic>
#include <cstdint>

namespace zorizided {

using PostFunction = bool (*)(std::uint32_t window, unsigned msg, std::intptr_t wParam, std::intptr_t lParam);

class MessagePoster {
public:
    void Install(PostFunction function) { post = function; }
    void Post(std::uint32_t window, unsigned msg, std::intptr_t wParam, std::intptr_t lParam) const {
        const PostFunction function = post;
        if (function != nullptr && window != 0) {
            function(window, msg, wParam, lParam);
        }
    }

private:
    std::atomic<PostFunction> post{nullptr};
};

}  // namespace zorizided
