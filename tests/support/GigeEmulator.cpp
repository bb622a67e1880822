/*
 * Runs the emulator as a child process and counts it as started once its control port acknowledges
 * a discovery command. The constructor takes the file lock before Start(), and the destructor
 * calls Stop() before it closes the lock file, so the port is free again before the next holder
 * gets in. Start() spawns the program and calls Answers() until it succeeds, the child ends or the
 * deadline passes. The state they share is pid: it is positive while there is a child to kill and
 * reap, and -1 otherwise.
 */
#include "GigeEmulator.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

extern char** environ;

namespace testsupport {
namespace {

constexpr const char* kProgram = "/usr/bin/arv-fake-gv-camera-0.8";
constexpr const char* kLockPath = "/tmp/halvicap-gige-emulator.lock";
constexpr std::uint16_t kGvcpPort = 3956;
constexpr int kAnswerTimeoutMs = 10000;
constexpr int kDiscoveryWaitMs = 100;

// One GigE Vision discovery command sent to the emulator's control port; true when it acknowledges.
bool Answers() {
    const int sock = socket(AF_INET, SOCK_DGRAM, 0);
    if (sock < 0) {
        return false;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(kGvcpPort);
    inet_pton(AF_INET, GigeEmulator::kAddress, &to.sin_addr);
    // Key 0x42, flags "acknowledge", DISCOVERY_CMD (0x0002), no payload, request id 1.
    const unsigned char discovery[8] = {0x42, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01};
    bool answered = false;
    if (sendto(sock, discovery, sizeof discovery, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) ==
        sizeof discovery) {
        pollfd wait{sock, POLLIN, 0};
        unsigned char reply[512];
        // This wait of up to 100 ms also paces the loop in Start(), which has no sleep of its own.
        answered = poll(&wait, 1, kDiscoveryWaitMs) == 1 && recv(sock, reply, sizeof reply, 0) >= 8 &&
                   reply[2] == 0x00 && reply[3] == 0x03;  // DISCOVERY_ACK
    }
    close(sock);
    return answered;
}

}  // namespace

bool GigeEmulator::Installed() {
    return access(kProgram, X_OK) == 0;
}

GigeEmulator::GigeEmulator(std::string serialNumber, int lost)
    : serial(std::move(serialNumber)), lostPerThousand(lost) {
    // O_CLOEXEC keeps the descriptor out of the spawned emulator; an inherited copy would hold the
    // flock after this object closed its own.
    lockFile = open(kLockPath, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lockFile >= 0) {
        flock(lockFile, LOCK_EX);
    }
    Start();
}

GigeEmulator::~GigeEmulator() {
    Stop();
    if (lockFile >= 0) {
        close(lockFile);  // releases the lock
    }
}

bool GigeEmulator::Start() {
    Stop();
    const std::string lost = std::to_string(lostPerThousand);
    const char* argv[] = {kProgram, "-i", kAddress, "-s", serial.c_str(), "-r", lost.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t started = -1;
    const int failed = posix_spawn(&started, kProgram, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        return false;
    }
    pid = started;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
    while (!Answers()) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;  // it ended by itself (the port taken, the address missing)
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            Stop();
            return false;
        }
    }
    return true;
}

void GigeEmulator::Stop() {
    if (pid <= 0) {
        return;
    }
    // SIGKILL cannot be caught or ignored, and the blocking waitpid then reaps the child, so its
    // socket is closed when Stop() returns.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

}  // namespace testsupport
