// The table of camera back ends: every name it lists chooses a back end, nothing else does, and the texts
// the front ends show are made from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "BackendTable.h"
#include "NetworkAddress.h"
#include "camera/CameraBackends.h"

namespace {

TEST(BackendTable, EveryListedNameIsTakenAndOthersAreNot) {
    const std::vector<camera::BackendInfo> all = camera::Backends();
    ASSERT_FALSE(all.empty());
    for (const camera::BackendInfo& backend : all) {
        SCOPED_TRACE(backend.name);
        EXPECT_TRUE(backend.argument.empty() || !camera::IsBackendName(backend.name + ':'))
            << "a back end taking an argument needs it";
        if (backend.argument.empty()) {
            EXPECT_TRUE(camera::IsBackendName(backend.name));
        }
        EXPECT_FALSE(backend.help.empty());
    }
    for (const char* name : {"", "firewire", "SIM", "sim ", "sim:4", "aravis:", "none:x", ":fake"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(camera::IsBackendName(name));
        std::string error;
        EXPECT_EQ(zorizided::MakeBackend(name, &error), nullptr);
        EXPECT_EQ(error, std::string("unknown camera backend: ") + name);
    }
}

// The back ends that need no library beyond the program's own are made and list what they should.
TEST(BackendTable, TheBuiltInBackEndsAreMade) {
    struct Case {
        const char* name;
        bool hasCameras;
    };
    for (const Case& c : {Case{"sim", true}, Case{"none", false}}) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::unique_ptr<zorizided::Backend> backend = zorizided::MakeBackend(c.name, &error);
        ASSERT_NE(backend, nullptr) << error;
        EXPECT_EQ(!backend->Enumerate().empty(), c.hasCameras);
    }
    const std::vector<camera::BackendInfo> all = camera::Backends();
    const auto sim = std::find_if(all.begin(), all.end(), [](const auto& b) { return b.name == "sim"; });
    ASSERT_NE(sim, all.end());
    EXPECT_TRUE(sim->simulated);
}

// A network camera's address reaches the network library only as an IPv4 literal or a host name: never as
// an option, a path or anything with spaces or separators in it.
TEST(BackendTable, ANetworkCameraIsNamedOnlyByAnAddressOrHostName) {
    const struct {
        const char* address;
        bool taken;
    } cases[] = {
        {"127.0.0.1", true},
        {"192.168.2.20", true},
        {"camera-3.lab", true},
        {"gige", true},
        {"CAM7.example.org", true},
        {"-oops", false},
        {"--interface=eth0", false},
        {"cam-.lab", false},
        {"a..b", false},
        {"256.1.1.1", false},
        {"1.2.3", false},
        {"a b", false},
        {"cam;reboot", false},
        {"/dev/video0", false},
        {"fe80::1", false},
        {"cam.lab.", false},
        {"", false},
        {"x\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(zorizided::IsNetworkAddress(c.address), c.taken);
        if (!c.taken && *c.address != '\0') {
            std::string error;
            EXPECT_EQ(zorizided::MakeBackend(std::string("aravis:") + c.address, &error), nullptr);
            EXPECT_EQ(error, std::string("not a host name or IPv4 address: \"") + c.address + "\"");
        }
    }
    EXPECT_FALSE(zorizided::IsNetworkAddress(std::string(64, 'a') + ".lab")) << "a label is at most 63 long";
}

TEST(BackendTable, TheTextsComeFromTheTable) {
    const std::vector<camera::BackendInfo> all = camera::Backends();
    EXPECT_EQ(camera::BackendNameList(), "auto, sim, v4l2, aravis, aravis:fake, aravis:ADDRESS or none");

    std::istringstream help(camera::BackendHelp("    "));
    std::string line;
    size_t rows = 0;
    size_t column = std::string::npos;
    while (std::getline(help, line)) {
        ASSERT_LT(rows, all.size()) << line;
        const camera::BackendInfo& backend = all[rows++];
        SCOPED_TRACE(line);
        EXPECT_EQ(line.rfind("    " + backend.name, 0), 0u);
        const size_t at = line.find(backend.help);
        ASSERT_NE(at, std::string::npos);
        // The help lines start in one column.
        EXPECT_EQ(at, column == std::string::npos ? at : column);
        column = at;
        EXPECT_EQ(line.find("(no camera needed)") != std::string::npos, backend.simulated);
    }
    EXPECT_EQ(rows, all.size());
}

}  // namespace
