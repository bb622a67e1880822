/*
 * Exercises window handles, posted and sent messages, timers, and the way from a control to its
 * parent window. RecordingWindow stores what its handlers receive, and the tests compare those
 * lists. Sent messages and notifications are checked right after the call. Posted messages and
 * timer ticks need the event loop, so tests go through WaitFor before looking at them.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "WaitFor.h"
#include "platform/Window.h"

using namespace platform;
using testsupport::WaitFor;

namespace {

constexpr unsigned kMsgTest = 0x0400;

// Records what reaches it; answers a sent message with wParam + lParam.
class RecordingWindow : public Window {
public:
    using Window::Window;

    struct Message {
        unsigned msg;
        WParam wParam;
        LParam lParam;
    };
    std::vector<Message> messages;
    std::vector<int> timerTicks;
    std::vector<std::pair<int, int>> commands;

protected:
    // The sum travels back to the sender, so a test can tell that the handler itself produced the
    // result.
    LResult OnMessage(unsigned msg, WParam wParam, LParam lParam) override {
        messages.push_back({msg, wParam, lParam});
        return wParam + lParam;
    }
    // Ticks and commands have lists of their own, so the counts of messages below cover OnMessage
    // alone.
    void OnTimer(int id) override { timerTicks.push_back(id); }
    void OnCommand(int controlId, int notifyCode) override { commands.emplace_back(controlId, notifyCode); }
};

TEST(WindowTest, HandlesAreDistinctAndNeverReused) {
    WindowHandle first;
    {
        RecordingWindow window;
        first = window.Handle();
        EXPECT_NE(first, 0u);
        EXPECT_EQ(FromHandle(first), &window);
    }
    // The handle outlives its window here: looking it up must give null, not a stale pointer.
    EXPECT_EQ(FromHandle(first), nullptr);
    RecordingWindow second;
    EXPECT_NE(second.Handle(), first);
    EXPECT_EQ(FromHandle(0), nullptr);
}

TEST(WindowTest, PostedMessagesArriveInOrderAfterReturning) {
    RecordingWindow window;
    constexpr int kCount = 2000;
    for (int i = 0; i < kCount; ++i) {
        // Message number and both parameters depend on i, so a lost, doubled or swapped message
        // shows up in the comparison below.
        window.PostMessage(kMsgTest + (i % 3), i, -i);
    }
    EXPECT_TRUE(window.messages.empty()) << "a posted message must wait for the event loop";
    ASSERT_TRUE(WaitFor([&] { return window.messages.size() == kCount; }));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(window.messages[i].msg, kMsgTest + (i % 3));
        EXPECT_EQ(window.messages[i].wParam, i);
        EXPECT_EQ(window.messages[i].lParam, -i);
    }
}

// Order is required within a thread only; messages of different threads may mix. wParam carries
// the thread's number and lParam its running count.
TEST(WindowTest, PostsFromOtherThreadsKeepEachThreadsOrder) {
    RecordingWindow window;
    const WindowHandle handle = window.Handle();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    // Atomic, because all the threads add to it.
    std::atomic<int> refused = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is taken by value, since the loop changes it while earlier threads may still be
        // reading.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                refused += PostMessage(handle, kMsgTest, t, i) ? 0 : 1;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(refused, 0);
    // 4 threads × 500 posts = 2000 messages.
    ASSERT_TRUE(WaitFor([&] { return window.messages.size() == kThreads * kPerThread; }));
    // Holds the count expected next from each thread. After 0 and 1 from thread 2, only 2 is
    // accepted from it, whatever the others sent in between.
    std::vector<LParam> next(kThreads, 0);
    for (const auto& m : window.messages) {
        EXPECT_EQ(m.lParam, next[m.wParam]++) << "thread " << m.wParam;
    }
}

TEST(WindowTest, SendReturnsTheHandlersResultAtOnce) {
    RecordingWindow window;
    EXPECT_EQ(window.SendMessage(kMsgTest, 40, 2), 42);
    EXPECT_EQ(SendMessage(window.Handle(), kMsgTest, 1, 2), 3);
    EXPECT_EQ(window.messages.size(), 2u);
}

TEST(WindowTest, MessagesForAGoneWindowAreDropped) {
    auto window = std::make_unique<RecordingWindow>();
    const WindowHandle handle = window->Handle();
    // Accepted, since the window still exists, but never handled: the window goes before the event
    // loop runs.
    EXPECT_TRUE(PostMessage(handle, kMsgTest));
    std::thread poster([handle] {
        for (int i = 0; i < 100; ++i) {
            PostMessage(handle, kMsgTest, i);
        }
    });
    // Joined before the window is destroyed, so all 101 posts are made while it is alive.
    poster.join();
    window.reset();
    RecordingWindow witness;
    // Posted after all the others, so its arrival shows that the queue has passed them.
    witness.PostMessage(kMsgTest);
    ASSERT_TRUE(WaitFor([&] { return witness.messages.size() == 1; }));  // the queue has run past them
    EXPECT_FALSE(PostMessage(handle, kMsgTest));
    // A live window would answer 1 + 1 = 2; a gone one gives 0.
    EXPECT_EQ(SendMessage(handle, kMsgTest, 1, 1), 0);
}

TEST(WindowTest, TimersFireRestartAndStop) {
    RecordingWindow window;
    window.SetTimer(7, 5);
    window.SetTimer(8, 5);
    EXPECT_TRUE(window.HasTimer(7));
    ASSERT_TRUE(WaitFor([&] {
        return std::count(window.timerTicks.begin(), window.timerTicks.end(), 7) >= 3 &&
               std::count(window.timerTicks.begin(), window.timerTicks.end(), 8) >= 1;
    }));

    window.SetTimer(7, 60 * 60 * 1000);  // setting again restarts with the new period
    EXPECT_TRUE(window.HasTimer(7));
    window.KillTimer(8);
    EXPECT_FALSE(window.HasTimer(8));
    // Cleared after both timers were changed, so any tick recorded from here on is one too many.
    window.timerTicks.clear();
    window.PostMessage(kMsgTest);
    ASSERT_TRUE(WaitFor([&] { return !window.messages.empty(); }));
    // Let several old periods pass: neither timer may fire now.
    RecordingWindow clock;
    clock.SetTimer(1, 10);
    // Five ticks of period 10 span about ten of the old periods of 5.
    ASSERT_TRUE(WaitFor([&] { return clock.timerTicks.size() >= 5; }));
    EXPECT_TRUE(window.timerTicks.empty());

    window.KillTimer(7);
    window.KillTimer(99);  // unknown ids are ignored
    EXPECT_FALSE(window.HasTimer(7));
}

TEST(WindowTest, ControlsReachTheirParentWindow) {
    RecordingWindow outer;
    // Each widget is a child of the one before, and Qt deletes children with their parent, so
    // nothing is deleted here.
    auto* inner = new RecordingWindow(&outer);
    auto* plain = new QWidget(inner);
    auto* button = new QPushButton(plain);
    SetControlId(button, 1004);
    SetControlId(inner, 77);

    EXPECT_EQ(ControlId(button), 1004);
    EXPECT_EQ(ControlId(plain), 0);
    EXPECT_EQ(ControlId(nullptr), 0);
    EXPECT_EQ(ParentWindow(button), inner) << "the nearest Window, past plain widgets";
    EXPECT_EQ(ParentWindow(inner), &outer) << "a window's parent window is not itself";
    EXPECT_EQ(ParentWindow(&outer), nullptr);

    // The control's number and the code reach the nearest window above it: 1004 goes to inner, and
    // inner's own 77 goes to outer with the default code kClicked.
    NotifyParent(button, kSelChange);
    NotifyParent(inner);
    ASSERT_EQ(inner->commands.size(), 1u);
    EXPECT_EQ(inner->commands[0], std::make_pair(1004, int(kSelChange)));
    ASSERT_EQ(outer.commands.size(), 1u);
    EXPECT_EQ(outer.commands[0], std::make_pair(77, int(kClicked)));

    // Sent, so the sum 5 + 6 comes back at once. Without a parent the result is 0.
    EXPECT_EQ(SendToParent(button, kMsgTest, 5, 6), 11);
    EXPECT_EQ(SendToParent(&outer, kMsgTest, 5, 6), 0);
    EXPECT_TRUE(PostToParent(button, kMsgTest, 7, 8));
    EXPECT_FALSE(PostToParent(&outer, kMsgTest));
    // The sent message is the first of the two and the posted one the second.
    ASSERT_TRUE(WaitFor([&] { return inner->messages.size() == 2; }));
    EXPECT_EQ(inner->messages[1].wParam, 7);
    NotifyParent(&outer);  // no parent: nothing happens
}

}  // namespace
