// Skinned slider: value and pixel mapping, dragging, keys and the two messages to the parent.
#include <gtest/gtest.h>

#include "Events.h"
#include "RecordingWindow.h"
#include "res/BitmapIds.h"
#include "ui/KitMessages.h"
#include "ui/SkinSlider.h"

using namespace uitest;
using ui::CSkinSlider;
using ui::SliderScale;

namespace {

// Checks a slider from its arithmetic up to mouse, keyboard and drawing. SliderScale converts
// between positions and thumb centres and is tested with tables; the fixture's slider has id 1041
// and range 0 to 100. Messages to the parent are posted, one kind while the value is dragged and
// one on release or after a key, so tests read them through a helper that runs the queue first.
constexpr unsigned kDragging = ui::kMsgSliderDragging;
constexpr unsigned kReleased = ui::kMsgSliderReleased;

// One test reads position as input and pixel as the expected result, the other the reverse.
struct MappingCase {
    SliderScale scale;
    int position;
    int pixel;
};

// The thumb's centre travels over 162 - 7 = 155 pixels, starting at 7 / 2 = 3. Position 50 gives
// 50 * 155 / 100 = 77 after truncation, plus 3 is 80.
TEST(SliderScale, PixelOfPosition) {
    const MappingCase cases[] = {
        {{162, 7, 0, 100}, 0, 3},   {{162, 7, 0, 100}, 50, 80},   {{162, 7, 0, 100}, 100, 158},
        {{162, 7, -50, 50}, 0, 80}, {{162, 7, 0, 1000}, 333, 54}, {{162, 0, 0, 100}, 100, 162},
        {{162, 7, 5, 5}, 5, 3},  // an empty range keeps the thumb at the start
    };
    for (const MappingCase& c : cases) {
        EXPECT_EQ(c.scale.PixelOf(c.position), c.pixel)
            << c.scale.minimum << ".." << c.scale.maximum << " @" << c.position;
    }
}

TEST(SliderScale, ValueAtPixelTruncatesTowardZero) {
    const MappingCase cases[] = {
        {{162, 7, 0, 100}, 0, 3},    {{162, 7, 0, 100}, 49, 80},
        {{162, 7, 0, 100}, 50, 81},  {{162, 7, 0, 100}, 100, 158},
        {{162, 7, 0, 100}, 0, 4},    {{162, 7, -50, 50}, 0, 80},  // -0.3 truncates to 0, not -1
        {{162, 7, -50, 50}, -50, 2}, {{7, 7, 10, 20}, 10, 3},     // no travel: the minimum
    };
    for (const MappingCase& c : cases) {
        EXPECT_EQ(c.scale.ValueAt(c.pixel), c.position) << "x=" << c.pixel;
    }
}

class SliderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        slider = new CSkinSlider(&parent);
        platform::SetControlId(slider, 1041);
        slider->SetChannel(res::kBmpSliderChannel, res::kBmpSliderActiveChannel, false);
        slider->SetThumb(res::kBmpSliderThumb, res::kBmpSliderThumb, true);
        slider->move(10, 10);
        slider->SetRange(0, 100);
        parent.show();
    }
    // Records pile up over a test; clear parent.messages to count afresh.
    std::vector<Received> Sent(unsigned msg) {
        RecordingWindow::Deliver();
        return parent.Of(msg);
    }

    RecordingWindow parent;
    CSkinSlider* slider = nullptr;
};

TEST_F(SliderFixture, TakesTheChannelSize) {
    // The fixture only moves the slider, so this size comes from the channel bitmap.
    EXPECT_EQ(slider->size(), QSize(162, 14));
}

TEST_F(SliderFixture, SetPosClampsAndSetRangeDoesNot) {
    slider->SetPos(150);
    EXPECT_EQ(slider->GetPos(), 100);
    slider->SetPos(-3);
    EXPECT_EQ(slider->GetPos(), 0);
    slider->SetPos(80);
    slider->SetRange(0, 50);
    EXPECT_EQ(slider->GetPos(), 80) << "only the next SetPos limits it";
    slider->SetPos(slider->GetPos());
    EXPECT_EQ(slider->GetPos(), 50);
}

TEST_F(SliderFixture, ClickOnTheChannelCentresTheThumbAndReleaseReports) {
    // The thumb stands at 0, so x=81 hits the bare channel and the thumb jumps there: 78 * 100 /
    // 155 gives 50.
    Press(slider, {81, 7});
    EXPECT_TRUE(slider->IsDragging());
    EXPECT_EQ(slider->GetPos(), 50);
    Release(slider, {81, 7});
    EXPECT_EQ(Sent(kDragging), (std::vector<Received>{{kDragging, 1041, 50}}));
    EXPECT_EQ(Sent(kReleased), (std::vector<Received>{{kReleased, 1041, 50}}));
}

TEST_F(SliderFixture, GrabbingTheThumbOffCentreKeepsTheOffset) {
    slider->SetPos(50);  // centre at 80
    Press(slider, {82, 7});
    EXPECT_EQ(slider->GetPos(), 50) << "pressing the thumb does not move it";
    DragTo(slider, {92, 7});  // centre follows to 90
    // The grab was 2 pixels right of the centre, so the pointer at 92 means a centre of 90, which
    // is value 56.
    EXPECT_EQ(slider->GetPos(), slider->Scale().ValueAt(90));
}

TEST_F(SliderFixture, DraggingPastTheEndStopsThereAndFallsSilent) {
    slider->SetPos(90);
    Press(slider, {slider->Scale().PixelOf(90), 7});
    DragTo(slider, {300, 7});
    EXPECT_EQ(slider->GetPos(), 100);
    const size_t reported = Sent(kDragging).size();
    DragTo(slider, {320, 7});
    DragTo(slider, {400, 7});
    // The value is already 100, so moves further out change nothing and send nothing.
    EXPECT_EQ(Sent(kDragging).size(), reported);
    // The drag is still alive after its silent stretch and follows the pointer back.
    DragTo(slider, {-50, 7});
    EXPECT_EQ(slider->GetPos(), 0);
}

struct KeyCase {
    int key;
    int from;
    int expected;
};

TEST_F(SliderFixture, KeysStepAndAlwaysReport) {
    const KeyCase cases[] = {
        {Qt::Key_PageUp, 50, 30}, {Qt::Key_PageDown, 50, 70}, {Qt::Key_PageDown, 90, 100},
        {Qt::Key_End, 10, 100},   {Qt::Key_End, 100, 100},    {Qt::Key_Home, 10, 0},
        {Qt::Key_Right, 5, 6},    {Qt::Key_Down, 5, 6},       {Qt::Key_Left, 5, 4},
        {Qt::Key_Up, 5, 4},       {Qt::Key_Left, 0, 0},
    };
    for (const KeyCase& c : cases) {
        // Without clearing, the release messages of earlier keys would be counted too.
        parent.messages.clear();
        slider->SetPos(c.from);
        Key(slider, c.key);
        // A page step is 20, so 90 stops at 100. End at 100 and Left at 0 leave the value alone
        // but still send the release message.
        EXPECT_EQ(slider->GetPos(), c.expected) << "key " << c.key << " from " << c.from;
        EXPECT_EQ(Sent(kReleased), (std::vector<Received>{{kReleased, 1041, c.expected}})) << "key " << c.key;
    }
}

TEST_F(SliderFixture, DisablingEndsADragAndIgnoresInput) {
    Press(slider, {40, 7});
    slider->Enable(false);
    EXPECT_FALSE(slider->IsDragging());
    // Read after disabling because the press itself has already moved the thumb.
    const int before = slider->GetPos();
    Press(slider, {150, 7});
    Key(slider, Qt::Key_End);
    EXPECT_EQ(slider->GetPos(), before);
}

TEST_F(SliderFixture, DisabledSliderShowsNoThumb) {
    slider->SetPos(50);
    const QImage enabled = slider->grab().toImage();
    slider->Enable(false);
    const QImage disabled = slider->grab().toImage();
    const qreal ratio = enabled.devicePixelRatio();
    // Position 50 puts the thumb's centre at x=80, and y=7 is the middle of the 14-pixel height.
    const QPoint thumb(int(80 * ratio), int(7 * ratio));
    EXPECT_NE(enabled.pixelColor(thumb), disabled.pixelColor(thumb));
}

}  // namespace
