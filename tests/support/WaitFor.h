// Runs the event loop until a condition holds or a timeout passes; tests never sleep a fixed time.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

namespace testsupport {

// Sanitizer builds run several times slower: their waits last longer, the conditions stay the same.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
inline constexpr int kWaitScale = 4;
#else
inline constexpr int kWaitScale = 1;
#endif

template <class Condition>
bool WaitFor(Condition&& condition, int timeoutMs = 5000) {
    QDeadlineTimer deadline(timeoutMs * kWaitScale);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return condition();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace testsupport
