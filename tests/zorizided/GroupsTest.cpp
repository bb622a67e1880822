// Parameter groups and the capture configuration live in the settings file and survive a restart.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "CameraFixture.h"
#include "UserFolders.h"

namespace zoritest {
namespace {

// These tests change the camera's settings through the library's global calls, save them into
// groups, play a restart with ReloadSettings and read the outcome back through Mgr() and Cur(). A
// group is addressed by its position in the list, and the library's state is shared by the whole
// process, so the fixture empties the list before each test. OpenModel7With takes the opposite
// direction: it writes the settings file by hand and opens the camera on it. The save folder test
// at the end needs no camera and runs without the fixture.
class Groups : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        // A refused deletion makes the assertion return from SetUp, so the loop cannot spin on a
        // count that stays above zero.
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
    // Adding a group and saving into it are separate steps. The gamma of 150 and the 45 ms go into
    // position 1, "Dim", which also becomes the current group, so its id can be taken from Cur()
    // next.
    ASSERT_EQ(1, ZORIzidedSaveParamterTeam(1));
    const std::uint8_t savedId = Cur().currentGroupId;

    zorizided::testseam::ReloadSettings();
    CameraMgrParameter mgr = Mgr();
    ASSERT_EQ(2, mgr.groupCount);
    EXPECT_EQ((std::vector<std::string>{"Bright field", "Dim"}), mgr.groupNames);
    // The id noted before the reload must still belong to position 1 and differ from the one at
    // position 0, otherwise the current group could not be told from its neighbour.
    EXPECT_EQ(savedId, mgr.groupIds[1]);
    EXPECT_NE(mgr.groupIds[0], mgr.groupIds[1]);

    // Loading the defaults first puts gamma back to 100, so the 150 seen after the read can come
    // only from the group.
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
    // Position 2 is still "c" here. Deleting position 0 afterwards moves the others down by one,
    // which leaves "b", "C", "d" at positions 0 to 2.
    ASSERT_EQ(1, ZORIzidedSetParamterTeamName(2, "C"));
    ASSERT_EQ(1, ZORIzidedDelParamterTeam(0));
    zorizided::testseam::ReloadSettings();
    EXPECT_EQ((std::vector<std::string>{"b", "C", "d"}), Mgr().groupNames);
}

TEST_F(Groups, LongAndOddNamesSurviveARestart) {
    // The names aim at what a text file loses easily: great length, the characters = [ ] ; # that
    // INI-style files give a meaning, letters outside ASCII, and spaces at both ends that a
    // trimming reader would drop.
    const std::string names[] = {std::string(1000, 'x'), "细胞 = [明场]; #1", " padded "};
    for (const std::string& name : names) {
        ASSERT_EQ(1, ZORIzidedAddParamterTeam(name));
    }
    zorizided::testseam::ReloadSettings();
    EXPECT_EQ(std::vector<std::string>(std::begin(names), std::end(names)), Mgr().groupNames);
}

TEST_F(Groups, CaptureConfigurationIsKept) {
    const std::string folder = std::filesystem::temp_directory_path() / "halvicap-groups";
    std::filesystem::create_directories(folder);
    CameraMgrParameter mgr = Mgr();
    // Starting from the present configuration keeps the fields this test does not set at values
    // the library itself reported.
    CameraCaptureConfig config = mgr;
    config.folderPath = folder;
    config.fileName = "slide";
    config.fileType = 8;
    config.frameCount = 7;
    ASSERT_EQ(1, ZORIzidedSetCameraCaptureConfig(&config));
    zorizided::testseam::ReloadSettings();
    // mgr is still the copy taken before the change, so it has to be fetched again.
    mgr = Mgr();
    EXPECT_EQ(folder, mgr.folderPath);
    EXPECT_EQ("slide", mgr.fileName);
    EXPECT_EQ(8, mgr.fileType);
    EXPECT_EQ(7, mgr.frameCount);
}

TEST_F(Groups, AnHourOfLongExposureSurvivesAGroupAndARestart) {
    UseModel(7);
    ASSERT_EQ(1, ZORIzidedSetLongExposureState(1));
    int value = 0;
    // One hour is 3600000 ms, or 3600000000 microseconds, which is more than the 2147483647 a
    // signed 32-bit integer holds. The time has to pass through the control value, the group and
    // the file without being squeezed into such a number.
    ASSERT_EQ(1, ZORIzidedTimeToValue(&value, 3600000));
    ASSERT_EQ(1, ZORIzidedSetExposureValue(value));
    ASSERT_EQ(1, ZORIzidedAddParamterTeam("overnight"));
    ASSERT_EQ(1, ZORIzidedSaveParamterTeam(0));
    zorizided::testseam::ReloadSettings();
    ASSERT_EQ(1, ZORIzidedParameterDefault(0));
    ASSERT_EQ(1, ZORIzidedReadParamterTeam(0));
    EXPECT_EQ(3600000, Cur().exposureTimeMs) << "whole microseconds would have overflowed";
}

TEST_F(Groups, AGroupFromAnotherModelIsBroughtIntoThisOnesRanges) {
    UseModel(10);
    ASSERT_EQ(1, ZORIzidedSetAnalogGain(80));
    ASSERT_EQ(1, ZORIzidedSetDataWide(1));
    ASSERT_EQ(1, ZORIzidedAddParamterTeam("fluorescence"));
    ASSERT_EQ(1, ZORIzidedSaveParamterTeam(0));

    UseModel(7);  // analog gain 1 to 8, 8-bit only
    // The read succeeds although the group asks for more than this model has: the gain of 80 is
    // cut to the model's maximum and the 16-bit depth falls back to 8 bits.
    ASSERT_EQ(1, ZORIzidedReadParamterTeam(0));
    const CameraCurParameter current = Cur();
    EXPECT_EQ(Info().analogGainMax, current.analogGain);
    EXPECT_EQ(0, current.dataWide16);
}

// Model 7 opened afresh with `startup` as its start-up settings in the settings file.
CameraCurParameter OpenModel7With(const std::string& startup) {
    // The preview is stopped and the camera unplugged before the file changes, so that choosing
    // model 7 below opens it anew on the written settings.
    ZORIzidedUnInit();
    zorizided::testseam::UnplugAllSimCameras();
    QVCReflashCamera();
    const std::filesystem::path settings = zorizided::SettingsFilePath();
    std::filesystem::create_directories(settings.parent_path());
    // The unnamed stream replaces the old content and closes at the end of this statement, so the
    // text is complete before ReloadSettings runs.
    std::ofstream(settings) << "[startup.7]\n" << startup;
    zorizided::testseam::ReloadSettings();
    zorizided::testseam::PlugSimCamera(7);
    // These are EXPECT checks because ASSERT returns without a value, which a function returning a
    // record does not allow.
    EXPECT_EQ(1, QVCReflashCamera());
    EXPECT_EQ(1, QVCSetCamera(7));
    CameraCurParameter current;
    ZORIzidedGetCurParameter(&current);
    return current;
}

TEST_F(Groups, GarbageInTheSettingsFileGivesTheDefaults) {
    UseModel(7);
    const CameraCurParameter defaults = Cur();
    // Bad values end in different ways. The negative exposures and the word "banana" give the
    // defaults, the gain of 500 is cut to the maximum, and for the gamma, too large for 32 bits,
    // the test asks only for a result within the range.
    const CameraCurParameter current = OpenModel7With(
        "exposureUs=-2147483000\nexposureMs=-5\naeTarget=banana\nanalogGain=500\ngammaValue=99999999999\n");
    EXPECT_EQ(defaults.exposureTimeMs, current.exposureTimeMs);
    EXPECT_EQ(defaults.aeTarget, current.aeTarget);
    EXPECT_EQ(Info().analogGainMax, current.analogGain);
    EXPECT_GE(current.gammaValue, Info().gammaMin);
    EXPECT_LE(current.gammaValue, Info().gammaMax);
}

TEST_F(Groups, AnEarlierFilesMicrosecondsAreStillRead) {
    UseModel(7);
    // Only the microsecond key is present, and 45000 / 1000 gives the 45 ms expected.
    EXPECT_EQ(45, OpenModel7With("exposureUs=45000\n").exposureTimeMs);
}

// With a folder where the settings file goes, every operation that writes the file is refused, naming the
// file and the reason, and the groups and the capture configuration stay as they were: what the program
// shows is what the next start finds.
TEST_F(Groups, AnUnwritableSettingsFileRefusesEveryChangeAndKeepsTheGroups) {
    ASSERT_EQ(1, ZORIzidedSetGammaValue(150));
    ASSERT_EQ(1, ZORIzidedAddParamterTeam("kept"));
    ASSERT_EQ(1, ZORIzidedSaveParamterTeam(0));
    const CameraMgrParameter before = Mgr();
    const std::uint8_t currentGroup = Cur().currentGroupId;
    const std::filesystem::path settings = zorizided::SettingsFilePath();
    std::filesystem::path aside = settings;
    aside += ".aside";
    // The real file is kept aside for the end of the test, and a directory under its name makes
    // writing fail whatever the user's file permissions are.
    std::filesystem::rename(settings, aside);
    std::filesystem::create_directory(settings);

    // Gamma moves away from the saved 150, so a save that went through in spite of the refusal
    // would show as 80 when the group is read at the end.
    ASSERT_EQ(1, ZORIzidedSetGammaValue(80));
    CameraCaptureConfig config = before;
    config.fileName = "changed";
    const std::pair<const char*, std::function<int()>> operations[] = {
        {"add", [] { return ZORIzidedAddParamterTeam("new"); }},
        {"save", [] { return ZORIzidedSaveParamterTeam(0); }},
        {"apply", [] { return ZORIzidedParameterApply(); }},
        {"capture configuration", [&] { return ZORIzidedSetCameraCaptureConfig(&config); }},
        {"rename", [] { return ZORIzidedSetParamterTeamName(0, "other"); }},
        {"delete", [] { return ZORIzidedDelParamterTeam(0); }},
    };
    // The operations run in turn on the same groups, so a change leaking out of one shows in the
    // checks made right after it.
    for (const auto& [what, operation] : operations) {
        EXPECT_EQ(0, operation()) << what;
        const std::string error = ZORIzidedGetLastError();
        EXPECT_NE(error.find(settings.string()), std::string::npos) << what << ": " << error;
        // This is the system's own text for opening a directory as a file to write.
        EXPECT_NE(error.find("Is a directory"), std::string::npos) << what << ": " << error;
        const CameraMgrParameter after = Mgr();
        EXPECT_EQ(before.groupNames, after.groupNames) << what;
        EXPECT_EQ(before.fileName, after.fileName) << what;
        EXPECT_EQ(currentGroup, Cur().currentGroupId) << what;
    }

    // The directory is still empty, so remove can delete it and free the name for the real file.
    std::filesystem::remove(settings);
    std::filesystem::rename(aside, settings);
    ASSERT_EQ(1, ZORIzidedReadParamterTeam(0));
    EXPECT_EQ(150, Cur().gammaValue) << "the group kept the settings it was saved with";
    // The group was read from the running library above; after this reload the names have to come
    // from the restored file.
    zorizided::testseam::ReloadSettings();
    EXPECT_EQ(before.groupNames, Mgr().groupNames);
}

TEST(SaveFolder, IsThePicturesFolderPlusHalvicap) {
    const std::string home = std::getenv("HOME");
    const std::filesystem::path dirs =
        std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "user-dirs.dirs";
    std::filesystem::remove(dirs);
    EXPECT_EQ(home + "/Pictures/Halvicap", zorizided::DefaultSaveFolder());
    std::ofstream(dirs) << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // The user's file is looked at again on this call, and $HOME inside the quoted value is
    // replaced by the home directory.
    EXPECT_EQ(home + "/Bilder/Halvicap", zorizided::DefaultSaveFolder());
    std::filesystem::remove(dirs);
}

}  // namespace
}  // namespace zoritest
