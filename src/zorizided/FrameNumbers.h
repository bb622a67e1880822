// Follows a stream's frame numbers and tells, for each frame, how many were lost up to it and whether to take
// it. Network cameras number their frames in 16 bits (1 to 65535, then 1 again); a buffer that arrived
// incomplete may carry the number of an older frame it held before; and a frame whose packets had to be sent
// again can arrive after later ones. Each lost frame is counted once, and no frame is taken out of order.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

namespace zorizided {

class FrameNumbers {
public:
    struct Seen {
        std::uint64_t lost = 0;  // frames lost up to this one, this one included when it came incomplete
        bool take = false;       // a whole frame in order
    };

    // `whole`: the frame came with all its data.
    Seen Next(std::uint64_t number, bool whole);
    // A new stream: its numbers start afresh.
    void Reset();

private:
    struct Missing {
        std::uint64_t number;
        std::uint64_t noticedAt;  // how many frames had been seen then
    };

    void RememberMissing(std::uint64_t after, std::uint64_t count);
    bool TakeMissing(std::uint64_t number);

    std::optional<std::uint64_t> last;
    std::uint64_t framesSeen = 0;
    std::deque<Missing> recentlyMissing;  // the newest gaps' numbers, to know a late frame from a restart
};

}  // namespace zorizided
