// A later start's message to the running copy: what is sent arrives line by line with a receipt; what
// cannot be a message never reaches the running copy.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocalSocket>
#include <future>
#include <optional>

#include "WaitFor.h"
#include "platform/SingleInstance.h"

namespace {

using platform::InstanceChannel;

// The listening copy lives on the test's thread and its handler appends one entry to received per
// message, so the size of received counts messages, not lines.
class InstanceChannelTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // channel that is not listening.
        ASSERT_TRUE(running.Listen([this](const QStringList& lines) { received.push_back(lines); }));
    }

    // Sends from another thread, as another process would, while this one serves the socket.
    bool SendFromLaterStart(const QStringList& lines) {
        // The sending channel is made inside the new thread, because Qt sockets belong to the
        // thread that creates them. It shares only the name "Channel" with the listening one.
        auto sent =
            std::async(std::launch::async, [lines] { return InstanceChannel("Channel").Send(lines); });
        // Polling with a zero wait leaves this thread free to serve the socket; calling get()
        // straight away would block the very side that has to answer.
        EXPECT_TRUE(testsupport::WaitFor(
            [&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
        return sent.get();
    }

    InstanceChannel running{"Channel"};
    std::vector<QStringList> received;
};

TEST_F(InstanceChannelTest, LinesArriveInOrderWithAReceipt) {
    const QStringList pictures = {"/data/cells 1.png", QString::fromUtf8("/data/细胞.tif")};
    EXPECT_TRUE(SendFromLaterStart(pictures));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], pictures);

    EXPECT_TRUE(SendFromLaterStart({})) << "no lines: the running copy comes forward";
    ASSERT_EQ(received.size(), 2u);
    // An empty list is still a message: the handler runs, with no lines.
    EXPECT_TRUE(received[1].isEmpty());
}

TEST_F(InstanceChannelTest, ALineThatWouldEndOrSplitTheMessageIsNotSent) {
    // An empty list may be sent, but an empty string among the lines may not.
    EXPECT_FALSE(SendFromLaterStart({"/a.png", ""}));
    // With lines as the unit of the message, this one would arrive as two paths.
    EXPECT_FALSE(SendFromLaterStart({"/a.png\n/b.png"}));
    EXPECT_TRUE(received.empty());
}

TEST_F(InstanceChannelTest, AnOversizedMessageIsDroppedAndTheChannelStaysOpen) {
    // A raw socket gets past the checks in Send. The bytes hold no line break, so no line is ever
    // completed, and they exceed the limit by 10.
    auto flood = std::async(std::launch::async, [path = running.SocketPath()] {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (!socket.waitForConnected(5000)) {
            return false;
        }
        socket.write(QByteArray(InstanceChannel::kMaxMessageBytes + 10, 'x'));
        socket.waitForBytesWritten(5000);
        // This side does not close the connection, so true means that the listener did, within ten
        // seconds.
        return socket.waitForDisconnected(10000);
    });
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return flood.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 15000));
    EXPECT_TRUE(flood.get()) << "the running copy hangs up";
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(SendFromLaterStart({"/ok.png"}));
    // One entry, from the message after the flood, shows that nothing of the flood was delivered
    // late.
    EXPECT_EQ(received.size(), 1u);
}

TEST(InstanceChannelAlone, NobodyListeningMeansNotSent) {
    EXPECT_FALSE(InstanceChannel("Nobody").Send({"/a.png"}, 500));
}

TEST(InstanceChannelAlone, ASocketLeftByACopyThatIsGoneIsTakenOver) {
    InstanceChannel channel("Left");
    // A plain file takes the place of the leftover socket. Binding a local socket to a path that
    // exists fails, so Listen has to clear the path first.
    QFile left(channel.SocketPath());
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    QString error;
    EXPECT_TRUE(channel.Listen([](const QStringList&) {}, &error)) << error.toStdString();
}

}  // namespace
