#include "FrameNumbers.h"

#include <algorithm>

namespace zorizided {

namespace {

constexpr std::uint64_t kLargest16BitNumber = 65535;
// A frame sent again arrives within a few frames' time; a missing number is looked for that long, and no
// longer, so that a counter coming round again is not taken for late frames.
constexpr std::uint64_t kLateWithinFrames = 256;

// How far `number` lies ahead of `last`; none when it lies behind or on it (an older frame, or a counter that
// started again). Numbers that fit in 16 bits are taken on a circle running from 65535 on to 1 (0 is not a
// frame number there), where ahead means less than half way round.
std::optional<std::uint64_t> StepsAhead(std::uint64_t last, std::uint64_t number) {
    if (last > kLargest16BitNumber || number > kLargest16BitNumber) {
        return number > last ? std::optional<std::uint64_t>(number - last) : std::nullopt;
    }
    const std::uint64_t steps =
        number > last ? number - last : kLargest16BitNumber - last + std::max<std::uint64_t>(number, 1);
    if (number == last || steps > kLargest16BitNumber / 2) {
        return std::nullopt;
    }
    return steps;
}

// The number `steps` after `last`, on the 16-bit circle where `last` lies on it.
std::uint64_t NumberAfter(std::uint64_t last, std::uint64_t steps) {
    const std::uint64_t number = last + steps;
    return last <= kLargest16BitNumber && number > kLargest16BitNumber ? number - kLargest16BitNumber
                                                                       : number;
}

}  // namespace

FrameNumbers::Seen FrameNumbers::Next(std::uint64_t number, bool whole) {
    ++framesSeen;
    while (!recentlyMissing.empty() && framesSeen - recentlyMissing.front().noticedAt > kLateWithinFrames) {
        recentlyMissing.pop_front();
    }
    Seen seen;
    if (TakeMissing(number)) {
        return seen;  // counted lost when its gap was seen; taking it now would put it out of order
    }
    const std::optional<std::uint64_t> ahead = last ? StepsAhead(*last, number) : std::nullopt;
    if (!whole) {
        // An incomplete buffer's number is trusted only ahead of the last: behind, it may be stale.
        if (!last) {
            seen.lost = 1;
            last = number;
        } else if (ahead) {
            seen.lost = *ahead;
            RememberMissing(*last, *ahead - 1);
            last = number;
        }
        return seen;
    }
    if (ahead) {
        seen.lost = *ahead - 1;
        RememberMissing(*last, seen.lost);
    } else {
        // The first frame, or a counter that started again: nothing lost, and old gaps mean nothing now.
        recentlyMissing.clear();
    }
    last = number;
    seen.take = true;
    return seen;
}

void FrameNumbers::Reset() {
    last.reset();
    recentlyMissing.clear();
}

void FrameNumbers::RememberMissing(std::uint64_t after, std::uint64_t count) {
    // Only the newest numbers of a long gap can still arrive late.
    for (std::uint64_t step = count - std::min(count, kLateWithinFrames) + 1; step <= count; ++step) {
        recentlyMissing.push_back({NumberAfter(after, step), framesSeen});
    }
    while (recentlyMissing.size() > kLateWithinFrames) {
        recentlyMissing.pop_front();
    }
}

bool FrameNumbers::TakeMissing(std::uint64_t number) {
    const auto found = std::find_if(recentlyMissing.begin(), recentlyMissing.end(),
                                    [number](const Missing& missing) { return missing.number == number; });
    if (found == recentlyMissing.end()) {
        return false;
    }
    recentlyMissing.erase(found);
    return true;
}

}  // namespace zorizided
