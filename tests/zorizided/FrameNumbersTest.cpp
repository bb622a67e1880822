// Counting the frames a stream lost from the numbers of those that arrived: plain gaps, a 16-bit counter
// running round, incomplete buffers carrying an older frame's number, frames arriving late after a resend,
// and counters that start again.
#include <gtest/gtest.h>

#include <vector>

#include "FrameNumbers.h"

namespace zorizided {
namespace {

// A bare number in the table stands for a complete frame, because whole defaults to true.
struct Arrival {
    std::uint64_t number;
    bool whole = true;
};
constexpr bool kIncomplete = false;

struct NumbersCase {
    const char* name;
    std::vector<Arrival> arriving;
    std::uint64_t wantLost;
    std::vector<std::uint64_t> wantTaken;
};

class FrameNumbersTest : public testing::TestWithParam<NumbersCase> {};

TEST_P(FrameNumbersTest, CountsEachLostFrameOnceAndTakesFramesInOrder) {
    const NumbersCase& c = GetParam();
    FrameNumbers numbers;
    std::uint64_t lost = 0;
    std::vector<std::uint64_t> taken;
    for (const Arrival& arrival : c.arriving) {
        // Next reports the losses newly found with this arrival, so the sum over the stream is the
        // total; take says whether the frame is to be passed on.
        const FrameNumbers::Seen seen = numbers.Next(arrival.number, arrival.whole);
        lost += seen.lost;
        if (seen.take) {
            taken.push_back(arrival.number);
        }
    }
    EXPECT_EQ(c.wantLost, lost);
    EXPECT_EQ(c.wantTaken, taken);
}

// The sums in the table follow the gaps. A 16-bit counter may run from 65535 to 1 without a loss,
// so 65533 followed by 2 loses 65534, 65535 and 1, which makes 3. In the stale case 65511 to 65513
// are 3, the incomplete 65514 is 1, and 65515 to 65535 with 1 to 19 are 40. A late frame stays
// counted as lost and is not taken. A plain step backwards, as from 1001 to 1, starts the counter
// again without counting losses.
INSTANTIATE_TEST_SUITE_P(
    Streams, FrameNumbersTest,
    testing::Values(
        NumbersCase{"InOrder", {{1}, {2}, {3}}, 0, {1, 2, 3}},
        NumbersCase{"Gaps", {{1}, {2}, {5}, {10}}, 6, {1, 2, 5, 10}},
        NumbersCase{"SixteenBitWrap", {{65534}, {65535}, {1}, {2}}, 0, {65534, 65535, 1, 2}},
        NumbersCase{"GapAcrossTheWrap", {{65533}, {2}}, 3, {65533, 2}},
        NumbersCase{"CounterFromZeroWraps", {{65534}, {65535}, {0}, {1}}, 0, {65534, 65535, 0, 1}},
        NumbersCase{
            "IncompleteFramesCountOnce", {{1}, {2, kIncomplete}, {3}, {5, kIncomplete}, {6}}, 3, {1, 3, 6}},
        NumbersCase{"StaleNumbersOfIncompleteBuffersIgnored",
                    {{800}, {806, kIncomplete}, {900}, {806, kIncomplete}, {901}, {806, kIncomplete}, {1000}},
                    99 + 98,
                    {800, 900, 901, 1000}},
        NumbersCase{"StaleNumberFromBeforeTheWrapIgnored",
                    {{65510}, {65514, kIncomplete}, {20}, {65514, kIncomplete}, {21}},
                    3 + 1 + 40,
                    {65510, 20, 21}},
        NumbersCase{"LateFrameDroppedAfterTheWrap",
                    {{65513}, {65515}, {1}, {20}, {65514}, {21}},
                    1 + 20 + 18,
                    {65513, 65515, 1, 20, 21}},
        NumbersCase{"LateFrameDroppedOnce", {{10}, {12}, {11}, {13}}, 1, {10, 12, 13}},
        NumbersCase{"OnlyIncompleteFrames", {{1, kIncomplete}, {2, kIncomplete}, {4, kIncomplete}}, 4, {}},
        NumbersCase{"CounterStartsAgain", {{1000}, {1001}, {1}, {2}}, 0, {1000, 1001, 1, 2}},
        NumbersCase{
            "OldGapForgottenWhenTheCounterStartsAgain", {{1}, {3}, {1}, {2}, {3}}, 1, {1, 3, 1, 2, 3}},
        NumbersCase{"WideCounterPastSixteenBits",
                    {{65534}, {65535}, {65536}, {65538}},
                    1,
                    {65534, 65535, 65536, 65538}},
        NumbersCase{"LongGapOfAWideCounter", {{70000}, {170000}}, 99999, {70000, 170000}}),
    [](const testing::TestParamInfo<NumbersCase>& info) { return info.param.name; });

TEST(FrameNumbersTest, NumbersLostLongAgoAreTakenWhenTheCounterComesRound) {
    FrameNumbers numbers;
    numbers.Next(1, true);
    numbers.Next(3, true);  // 2 lost
    std::uint64_t number = 3;
    // 65532 steps lead from 3 to 65535 and two more to 1 and 2, so the last frame carries the very
    // number lost at the start. It must be taken as a new frame, not dropped as a late one.
    for (int i = 0; i < 65534; ++i) {
        // The counter skips 0 when it runs round, so a full turn has 65535 numbers.
        number = number == 65535 ? 1 : number + 1;
        const FrameNumbers::Seen seen = numbers.Next(number, true);
        ASSERT_TRUE(seen.take) << number;
        ASSERT_EQ(0u, seen.lost) << number;
    }
}

TEST(FrameNumbersTest, ResetStartsANewCount) {
    FrameNumbers numbers;
    numbers.Next(50, true);
    numbers.Next(52, true);
    numbers.Reset();
    // Going from 52 to 1 counts no loss, as the first frame after a reset has no predecessor to
    // compare with.
    EXPECT_EQ(0u, numbers.Next(1, true).lost);
    // 51 was lost before the reset; had that gap been remembered, this frame would be dropped as a
    // late arrival.
    EXPECT_TRUE(numbers.Next(51, true).take);
}

}  // namespace
}  // namespace zorizided
