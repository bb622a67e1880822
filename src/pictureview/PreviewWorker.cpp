#include "pictureview/PreviewWorker.h"

#include <chrono>

#include "appcore/AppMessages.h"
#include "picture/ImageProcessor.h"

namespace pictureview {

PreviewWorker::PreviewWorker(picture::CImageProcessor& processor, platform::WindowHandle view)
    : processor(processor), view(view), thread([this] { Run(); }) {}

PreviewWorker::~PreviewWorker() {
    {
        std::lock_guard guard(mutex);
        running = false;
    }
    changed.notify_all();
    thread.join();
}

void PreviewWorker::Delivered(std::intptr_t number) {
    {
        std::lock_guard guard(mutex);
        delivered = std::max(delivered, number);
    }
    changed.notify_all();
}

void PreviewWorker::Run() {
    while (running) {
        if (!processor.AdjustmentPending() || !processor.RecomputePreview()) {
            std::unique_lock wait(mutex);
            changed.wait_for(wait, std::chrono::milliseconds(kPollMs), [this] { return !running; });
            continue;
        }
        // Sent, not posted: the next recomputation waits until this picture is on the screen. A view that is
        // gone drops the message, and a view that is closing clears the run flag, so the wait always ends.
        std::unique_lock wait(mutex);
        const std::intptr_t number = ++sent;
        if (!platform::PostMessage(view, appcore::kMsgAdjustRepaint, number)) {
            break;
        }
        changed.wait(wait, [this, number] { return !running || delivered >= number; });
    }
}

}  // namespace pictureview
