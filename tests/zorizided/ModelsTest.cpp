// Every simulated model: its records agree with its frames.
#include <QComboBox>

#include "CameraFixture.h"
#include "backends/sim/SimModels.h"

namespace zoritest {
namespace {

// One test body runs for several simulated models and takes the model table as the truth. It opens
// the model by its code, compares the records with the table entry, then starts the preview and
// compares a delivered frame with the same entry. A second test looks at the table itself, so that
// the kinds of camera the other tests rely on stay in it.
class Models : public CameraFixture, public ::testing::WithParamInterface<int> {};

TEST_P(Models, RecordsMatchTheModelAndItsFrames) {
    const zorizided::CameraModel& model = *zorizided::FindSimModel(GetParam());
    UseModel(model.code);
    const CameraMgrParameter mgr = Mgr();
    const CameraParameterInfo info = Info();
    EXPECT_EQ(model.code, mgr.cameraType);
    EXPECT_EQ(model.gainMode, mgr.gainMode);
    // The records hold their flags as numbers, so each is turned into a bool before it is compared
    // with the table.
    EXPECT_EQ(model.fixedExposureRange, mgr.fixedExposureRange != 0);
    EXPECT_EQ(model.name, info.cameraName);
    EXPECT_EQ(model.colour, info.colorEnhancementSupported != 0);
    EXPECT_EQ(model.colour, info.whiteBalanceSupported != 0);
    EXPECT_EQ(model.wide16, info.dataWide16Supported != 0);
    EXPECT_EQ(model.longExposure, info.longExposureSupported != 0);
    EXPECT_LT(info.aeTargetMin, info.aeTargetMax);
    EXPECT_LT(info.gammaMin, info.gammaMax);
    EXPECT_LT(info.exposureMin, info.exposureMax);
    // The gain mode decides which pair of limits is checked: the analog gain for mode 1, the gain
    // value for the others.
    EXPECT_LT(model.gainMode == 1 ? info.analogGainMin : info.gainValueMin,
              model.gainMode == 1 ? info.analogGainMax : info.gainValueMax);

    QComboBox list;
    ASSERT_EQ(1, ZORIzidedRegisterpixel(&list, 1));
    ASSERT_EQ(int(model.resolutions.size()), list.count());
    EXPECT_EQ(mgr.resPreviewIndex, list.currentIndex());

    // The preview delivers frames of the smallest resolution in the model's colours and depth.
    ASSERT_EQ(1, ZORIzidedInit(int(model.resolutions.size()) - 1, imageWindow.get(), notifyWindow.get(), 1));
    int width = 0, height = 0;
    ASSERT_EQ(1, ZORIzidedGetImageSize(&width, &height));
    EXPECT_EQ(model.resolutions.back().width, width);
    EXPECT_EQ(model.resolutions.back().height, height);
    // Both branches ask for 16 bits. A model without them must refuse and go on delivering 8-bit
    // frames, which the depth check at the end confirms.
    if (model.wide16) {
        ASSERT_EQ(1, ZORIzidedSetDataWide(1));
    } else {
        EXPECT_EQ(0, ZORIzidedSetDataWide(1));
    }
    const cv::Mat full = NextFull();
    EXPECT_EQ(width, full.cols);
    EXPECT_EQ(height, full.rows);
    EXPECT_EQ(model.colour ? 3 : 1, full.channels());
    EXPECT_EQ(model.wide16 ? CV_16U : CV_8U, full.depth());
}

// A code added here must exist in the simulated table, because the test dereferences what
// FindSimModel returns. Code 7 gives a test name ending in "Model7".
INSTANTIATE_TEST_SUITE_P(Simulated, Models, ::testing::Values(2, 4, 7, 9, 10, 11),
                         [](const auto& info) { return "Model" + std::to_string(info.param); });

TEST(ModelTable, CoversTheSpeciallyTreatedCodesAndTheRequiredKinds) {
    bool colour = false, mono16 = false, fiveMegapixels = false;
    for (const int code : {4, 7, 9, 10, 11}) {
        EXPECT_NE(nullptr, zorizided::FindSimModel(code)) << code;
    }
    for (const zorizided::CameraModel& m : zorizided::SimModels()) {
        colour = colour || m.colour;
        mono16 = mono16 || (!m.colour && m.wide16);
        // The first resolution listed is the one measured; 2592 x 1944, for example, makes 5038848
        // pixels and would count.
        fiveMegapixels =
            fiveMegapixels || m.resolutions.front().width * m.resolutions.front().height >= 5000000;
    }
    EXPECT_TRUE(colour);
    EXPECT_TRUE(mono16);
    EXPECT_TRUE(fiveMegapixels);
}

}  // namespace
}  // namespace zoritest
