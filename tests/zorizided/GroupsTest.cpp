// Parameter groups and the capture configuration live in the settings file and survive a restart.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CameraFixture.h"
#include "UserFolders.h"

namespace zoritest {
namespace {

class Groups : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        while (Mgr().groupCount > 0) {
            ASSERT_EQ(1, ZORIzidedDelParamterTeam(0));
        }
    }
};

TEST_F(Groups, SavedGroupsSurviveARestartAndLoadTheirSettings) {
    ASSERT_EQ(1, ZORIzidedAddParamterTeam("Bright field"));
    ASSERT_EQ(1, ZORIzidedAddParamterTeam("Dim"));
    ASSERT_EQ(1, ZORIzidedSetGammaValue(150));
    ASSERT_EQ(1, ZORIzidedSetExposureTimeMS(45, 1));
    ASSERT_EQ(1, ZORIzidedSaveParamterTeam(1));
    const std::uint8_t savedId = Cur().currentGroupId;

    zorizided::testseam::ReloadSettings();
    CameraMgrParameter mgr = Mgr();
    ASSERT_EQ(2, mgr.groupCount);
    EXPECT_EQ((std::vector<std::string>{"Bright field", "Dim"}), mgr.groupNames);
    EXPECT_EQ(savedId, mgr.groupIds[1]);
    EXPECT_NE(mgr.groupIds[0], mgr.groupIds[1]);

    ASSERT_EQ(1, ZORIzidedParameterDefault(0));
    EXPECT_EQ(100, Cur().gammaValue);
    ASSERT_EQ(1, ZORIzidedReadParamterTeam(1));
    EXPECT_EQ(150, Cur().gammaValue);
    EXPECT_EQ(45, Cur().exposureTimeMs);
    EXPECT_EQ(savedId, Cur().currentGroupId);
}

TEST_F(Groups, AtMostFourAndRenameDelete) {
    for (const char* name : {"a", "b", "c", "d"}) {
        ASSERT_EQ(1, ZORIzidedAddParamterTeam(name));
    }
    EXPECT_EQ(0, ZORIzidedAddParamterTeam("e"));
    EXPECT_EQ(4, Mgr().groupCount);
    ASSERT_EQ(1, ZORIzidedSetParamterTeamName(2, "C"));
    ASSERT_EQ(1, ZORIzidedDelParamterTeam(0));
    zorizided::testseam::ReloadSettings();
    EXPECT_EQ((std::vector<std::string>{"b", "C", "d"}), Mgr().groupNames);
}

TEST_F(Groups, CaptureConfigurationIsKept) {
    const std::string folder = std::filesystem::temp_directory_path() / "halvicap-groups";
    std::filesystem::create_directories(folder);
    CameraMgrParameter mgr = Mgr();
    CameraCaptureConfig config = mgr;
    config.folderPath = folder;
    config.fileName = "slide";
    config.fileType = 8;
    config.frameCount = 7;
    ASSERT_EQ(1, ZORIzidedSetCameraCaptureConfig(&config));
    zorizided::testseam::ReloadSettings();
    mgr = Mgr();
    EXPECT_EQ(folder, mgr.folderPath);
    EXPECT_EQ("slide", mgr.fileName);
    EXPECT_EQ(8, mgr.fileType);
    EXPECT_EQ(7, mgr.frameCount);
}

TEST(SaveFolder, IsThePicturesFolderPlusHalvicap) {
    const std::string home = std::getenv("HOME");
    const std::filesystem::path dirs =
        std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "user-dirs.dirs";
    std::filesystem::remove(dirs);
    EXPECT_EQ(home + "/Pictures/Halvicap", zorizided::DefaultSaveFolder());
    std::ofstream(dirs) << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(home + "/Bilder/Halvicap", zorizided::DefaultSaveFolder());
    std::filesystem::remove(dirs);
}

}  // namespace
}  // namespace zoritest
