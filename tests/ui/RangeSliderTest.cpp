// Two-thumb range slider: thumb choice, values, placement and the 0x910 message.
#include <gtest/gtest.h>

#include "Events.h"
#include "RecordingWindow.h"
#include "res/Bitmaps.h"
#include "ui/KitMessages.h"
#include "ui/SkinRangeSlider.h"

using namespace uitest;
using ui::CSkinRangeSlider;
using ui::RangeThumb;

namespace {

// Tests a slider with two thumbs that bound a range. The choice of thumb and the mapping between
// pixels and values are checked as static functions; the fixture then creates a real slider with
// id 1500 and range 0 to 255 and drags its thumbs. Drag points come from the positions of the
// child images, and every event goes to the slider itself.
struct ChoiceCase {
    int lower, upper;
    bool inLower, inUpper;
    RangeThumb expected;
};

// Overlapping thumbs normally give the lower one. With both at 0 the lower has nowhere to go, so
// the upper is chosen, and with both at the maximum the lower is, in each case even when the point
// is outside both.
TEST(RangeSliderLogic, ThumbChoice) {
    const ChoiceCase cases[] = {
        {10, 200, true, false, RangeThumb::kLower}, {10, 200, false, true, RangeThumb::kUpper},
        {10, 200, false, false, RangeThumb::kNone}, {50, 50, true, true, RangeThumb::kLower},
        {0, 0, true, true, RangeThumb::kUpper},     {0, 0, false, false, RangeThumb::kUpper},
        {255, 255, true, true, RangeThumb::kLower}, {255, 255, false, false, RangeThumb::kLower},
    };
    for (const ChoiceCase& c : cases) {
        EXPECT_EQ(CSkinRangeSlider::ChooseThumb(c.lower, c.upper, 255, c.inLower, c.inUpper), c.expected)
            << c.lower << "/" << c.upper;
    }
}

TEST(RangeSliderLogic, ThumbPlacementAndValues) {
    // Bar from 4 to 260 (256 wide), range 0..255, thumb 9 wide.
    EXPECT_EQ(CSkinRangeSlider::ThumbLeft(4, 260, 255, 0, 9), 0);
    // 100 * 256 / 255 is 100 after truncation; adding the bar's 4 and taking off half a thumb, 9 /
    // 2 = 4, leaves 100.
    EXPECT_EQ(CSkinRangeSlider::ThumbLeft(4, 260, 255, 100, 9), 100);
    EXPECT_EQ(CSkinRangeSlider::ThumbLeft(4, 260, 255, 255, 9), 256);
    EXPECT_EQ(CSkinRangeSlider::ValueAt(4, 260, 255, -20), 0);
    // (132 - 4) * 255 / 256 is 127.5, cut to 127. Points off the bar are limited to the ends of
    // the range.
    EXPECT_EQ(CSkinRangeSlider::ValueAt(4, 260, 255, 132), 127);
    EXPECT_EQ(CSkinRangeSlider::ValueAt(4, 260, 255, 900), 255);
}

class RangeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        slider = new CSkinRangeSlider;
        ASSERT_TRUE(slider->Create(&parent, {10, 10, 270, 24}, 1500, res::kBmpRangeBarLevels,
                                   res::kBmpRangeThumbLower, res::kBmpRangeThumbUpper));
        slider->SetRange(0, 255);
        parent.show();
    }
    // Finds a part of the slider by control id and gives null if there is none. CentreOf uses the
    // result unchecked, so it needs an id that exists.
    QWidget* Image(int id) const {
        for (QWidget* w : slider->findChildren<QWidget*>()) {
            if (platform::ControlId(w) == id) {
                return w;
            }
        }
        return nullptr;
    }
    QPoint CentreOf(int id) const { return Image(id)->geometry().center(); }

    RecordingWindow parent;
    CSkinRangeSlider* slider = nullptr;
};

TEST_F(RangeFixture, SetValuesRefusesCrossedValuesAndLimitsTheRest) {
    EXPECT_TRUE(slider->SetValues(100, 200));
    // Crossed values are refused as a whole and the old pair stays, whereas values outside the
    // range are only limited.
    EXPECT_FALSE(slider->SetValues(200, 100));
    EXPECT_EQ(slider->GetLower(), 100);
    EXPECT_EQ(slider->GetUpper(), 200);
    EXPECT_TRUE(slider->SetValues(-5, 900));
    EXPECT_EQ(slider->GetLower(), 0);
    EXPECT_EQ(slider->GetUpper(), 255);
}

TEST_F(RangeFixture, ThumbsStandAtTheirValues) {
    slider->SetValues(0, 255);
    const int barLeft = Image(CSkinRangeSlider::kBarId)->x();
    const int barRight = barLeft + Image(CSkinRangeSlider::kBarId)->width();
    // Half of the 9-pixel thumb, rounded down, puts its centre on the end of the bar.
    EXPECT_EQ(Image(CSkinRangeSlider::kLowerThumbId)->x(), barLeft - 4);
    EXPECT_EQ(Image(CSkinRangeSlider::kUpperThumbId)->x(), barRight - 4);
    EXPECT_EQ(Image(CSkinRangeSlider::kUpperThumbId)->y(), Image(CSkinRangeSlider::kBarId)->height());
}

TEST_F(RangeFixture, BothAtZeroArePulledApartByTheUpperThumb) {
    slider->SetValues(0, 0);
    // Both thumbs stand at the same x, so this point alone cannot tell which one is meant.
    const QPoint at = CentreOf(CSkinRangeSlider::kLowerThumbId);
    Press(slider, at);
    EXPECT_EQ(slider->Dragged(), RangeThumb::kUpper);
    DragTo(slider, at + QPoint(60, 0));
    Release(slider, at + QPoint(60, 0));
    EXPECT_EQ(slider->GetLower(), 0);
    EXPECT_GT(slider->GetUpper(), 50);
    RecordingWindow::Deliver();
    // One press, one move and one release lead to a single message.
    EXPECT_EQ(parent.Of(ui::kMsgRangeSliderMoved),
              (std::vector<Received>{{ui::kMsgRangeSliderMoved, 1500, 0}}));
}

TEST_F(RangeFixture, BothAtTheMaximumArePulledApartByTheLowerThumb) {
    slider->SetValues(255, 255);
    const QPoint at = CentreOf(CSkinRangeSlider::kUpperThumbId);
    Press(slider, at);
    EXPECT_EQ(slider->Dragged(), RangeThumb::kLower);
    DragTo(slider, at - QPoint(100, 0));
    EXPECT_LT(slider->GetLower(), 200);
    EXPECT_EQ(slider->GetUpper(), 255);
}

TEST_F(RangeFixture, ThumbsCannotPassEachOther) {
    slider->SetValues(50, 100);
    Press(slider, CentreOf(CSkinRangeSlider::kLowerThumbId));
    DragTo(slider, CentreOf(CSkinRangeSlider::kUpperThumbId) + QPoint(80, 0));
    // A move beyond the other thumb is ignored entirely: the lower value stays at 50 instead of
    // stopping next to 100.
    EXPECT_EQ(slider->GetLower(), 50);
    EXPECT_EQ(slider->GetUpper(), 100);
    // The release is far from the thumb and must still end the drag.
    Release(slider, {0, 0});
    EXPECT_EQ(slider->Dragged(), RangeThumb::kNone);
    Press(slider, {200, 2});  // on the bar, no thumb
    EXPECT_EQ(slider->Dragged(), RangeThumb::kNone);
}

}  // namespace
