// Aravis's GigE Vision camera emulator (arv-fake-gv-camera-0.8, package aravis-tools) on the loopback
// address, for tests of the network camera path. It listens on 127.0.0.1's GigE Vision port, so test
// programs running side by side take turns: the emulator is held under a lock file for its whole life.
// The process is stopped by its id when the object goes, in every path a test takes.
#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

class GigeEmulator {
public:
    static constexpr const char* kAddress = "127.0.0.1";

    // Whether the emulator is installed; tests skip with a message naming the package when it is not.
    static bool Installed();
    static constexpr const char* kMissing =
        "arv-fake-gv-camera-0.8 is not installed (package aravis-tools): network camera test skipped";

    // Takes the lock and starts the emulator with this serial, dropping `lostPerThousand` stream packets
    // of every thousand; Running() tells whether it answered.
    explicit GigeEmulator(std::string serial, int lostPerThousand = 0);
    ~GigeEmulator();
    GigeEmulator(const GigeEmulator&) = delete;
    GigeEmulator& operator=(const GigeEmulator&) = delete;

    bool Running() const { return pid > 0; }
    // Stops the emulator (a camera unplugged from the network); the lock stays held.
    void Stop();
    // Starts it again with the same serial; true once it answers.
    bool Start();

private:
    const std::string serial;
    const int lostPerThousand;
    int lockFile = -1;
    pid_t pid = -1;
};

}  // namespace testsupport
