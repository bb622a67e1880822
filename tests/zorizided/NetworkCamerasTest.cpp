// GigE Vision cameras the user names by address: they join the list after the back end's own cameras, are
// kept in the library's settings and listed again by every later back end but "none". Naming one asks
// nothing of the network (the addresses here are from the documentation range and never answer).
#include <gtest/gtest.h>

#include <QComboBox>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CameraFixture.h"
#include "UserFolders.h"
#include "zorizided/TestSeam.h"

namespace {

// The tests add cameras by address and judge the result by the list a user would see:
// QVCRegisterCamera fills a combo box, and Names() copies its entries so that number, order and
// text can be compared. The settings file is looked at as well, to see that refused addresses
// leave no trace. Added cameras outlive the test that named them, so TearDown forgets them and
// returns to the simulated back end before the base fixture finishes.
std::string SettingsText() {
    std::ifstream in(zorizided::SettingsFilePath());
    std::stringstream text;
    // If there is no settings file yet, nothing is copied and the result is an empty string.
    text << in.rdbuf();
    return text.str();
}

class NetworkCameras : public zoritest::CameraFixture {
protected:
    void TearDown() override {
        // The addresses are forgotten before the back end is selected, since selecting one would
        // list them again. The selection itself matters after a test that ended on "none".
        zorizided::testseam::ForgetNetworkCameras();
        ZORIzidedSelectBackend("sim");
        CameraFixture::TearDown();
    }
    static std::vector<std::string> Names() {
        QComboBox list;
        QVCRegisterCamera(&list);
        std::vector<std::string> names;
        for (int i = 0; i < list.count(); ++i) {
            names.push_back(list.itemText(i).toStdString());
        }
        return names;
    }
};

TEST_F(NetworkCameras, ANamedCameraJoinsTheListAndEveryLaterBackEndButNone) {
    ASSERT_EQ(Names().size(), 1u) << "the simulated camera";
    int index = -1;
    ASSERT_EQ(ZORIzidedAddNetworkCamera("192.0.2.7", &index), 1) << ZORIzidedGetLastError();
    // The simulated camera holds index 0, so the first named camera gets 1.
    EXPECT_EQ(index, 1);
    ASSERT_EQ(Names().size(), 2u);
    EXPECT_NE(Names()[1].find("192.0.2.7"), std::string::npos) << Names()[1];
    EXPECT_EQ(Mgr().cameraType, 2) << "the camera in use stays chosen";

    ASSERT_EQ(ZORIzidedAddNetworkCamera("192.0.2.7", &index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Names().size(), 2u) << "named twice, listed once";
    ASSERT_EQ(ZORIzidedAddNetworkCamera("camera-2.lab.example", &index), 1);
    EXPECT_EQ(index, 2);

    // A fresh start of the library finds both, in the order they were named.
    zorizided::testseam::ReloadSettings();
    // The back end is selected again after the reload, as a starting program would do, and the
    // kept addresses follow its own camera in the list.
    ASSERT_EQ(ZORIzidedSelectBackend("sim"), 1);
    const std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_NE(names[1].find("192.0.2.7"), std::string::npos) << names[1];
    EXPECT_NE(names[2].find("camera-2.lab.example"), std::string::npos) << names[2];
    ASSERT_EQ(ZORIzidedSelectBackend("none"), 1);
    EXPECT_TRUE(Names().empty()) << "no camera means none";
}

TEST_F(NetworkCameras, AMalformedAddressIsRefusedAndNotKept) {
    // The cases cover an empty entry, text that looks like a command-line option, an address with
    // a shell command behind it, a first number above 255, and a host name with nothing between
    // two dots. The last two show that a near miss is refused too.
    const struct {
        const char* typed;
        const char* reason;
    } cases[] = {
        {"", "no address given"},
        {"--interface=eth0", "not a host name or IPv4 address"},
        {"192.0.2.7; reboot", "not a host name or IPv4 address"},
        {"300.1.1.1", "not a host name or IPv4 address"},
        {"a..b", "not a host name or IPv4 address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        int index = -1;
        EXPECT_EQ(ZORIzidedAddNetworkCamera(c.typed, &index), 0);
        EXPECT_NE(ZORIzidedGetLastError().find(c.reason), std::string::npos) << ZORIzidedGetLastError();
        EXPECT_EQ(Names().size(), 1u);
    }
    // None of the five refusals may have created the section, so its heading alone is searched
    // for.
    EXPECT_EQ(SettingsText().find("[network]"), std::string::npos);
}

TEST_F(NetworkCameras, ASettingsFileThatCannotBeWrittenLeavesTheListAlone) {
    const std::filesystem::path settings = zorizided::SettingsFilePath();
    std::filesystem::create_directories(settings.parent_path());  // a fresh start has none yet
    // Opening for append creates the file if it is missing and leaves existing content alone, so
    // the rename below has something to move.
    std::ofstream(settings, std::ios::app).close();
    std::filesystem::path aside = settings;
    aside += ".aside";
    std::filesystem::rename(settings, aside);
    // A directory under the file's name makes the write fail.
    std::filesystem::create_directory(settings);
    int index = -1;
    EXPECT_EQ(ZORIzidedAddNetworkCamera("192.0.2.7", &index), 0);
    // The message is copied first, then the real file is put back, so the checks run with the
    // settings in their usual place.
    const std::string error = ZORIzidedGetLastError();
    std::filesystem::remove(settings);
    std::filesystem::rename(aside, settings);
    EXPECT_NE(error.find(settings.string()), std::string::npos) << error;
    EXPECT_EQ(Names().size(), 1u);
}

TEST_F(NetworkCameras, TheRunningPreviewIsNotInterrupted) {
    ASSERT_EQ(ZORIzidedInit(0, imageWindow.get(), notifyWindow.get(), 1), 1);
    int index = -1;
    // Adding is refused while the preview runs, and the message tells the user what to do first.
    // The preview goes on and the list keeps its single entry.
    EXPECT_EQ(ZORIzidedAddNetworkCamera("192.0.2.7", &index), 0);
    EXPECT_NE(ZORIzidedGetLastError().find("stop the preview"), std::string::npos);
    EXPECT_EQ(Mgr().previewStopped, 0);
    EXPECT_EQ(Names().size(), 1u);
}

}  // namespace
