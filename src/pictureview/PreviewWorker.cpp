#include "pictureview/PreviewWorker.h"

#include "appcore/AppMessages.h"
#include "picture/ImageProcessor.h"

namespace pictureview {

PreviewWorker::PreviewWorker(picture::CImageProcessor& processor, platform::WindowHandle view)
    : processor(processor), view(view), thread([this] { Run(); }) {
    processor.Adjust().SetWake([this] { Wake(); });
}

PreviewWorker::~PreviewWorker() {
    processor.Adjust().SetWake(nullptr);
    {
        std::lock_guard guard(mutex);
        running = false;
    }
    changed.notify_all();
    thread.join();
}

void PreviewWorker::Wake() {
    {
        std::lock_guard guard(mutex);
        ++requests;
    }
    changed.notify_all();
}

void PreviewWorker::Painted(std::intptr_t number) {
    {
        std::lock_guard guard(mutex);
        painted = std::max(painted, number);
    }
    changed.notify_all();
}

// Requests that come while a picture is computed or waits to be painted are taken up together by the next
// round, which reads the latest values.
void PreviewWorker::Run() {
    std::unique_lock hold(mutex);
    while (true) {
        changed.wait(hold, [this] { return !running || requests != taken; });
        if (!running) {
            return;
        }
        taken = requests;
        hold.unlock();
        const bool recomputed = processor.AdjustmentPending() && processor.RecomputePreview();
        hold.lock();
        if (!recomputed) {
            continue;
        }
        const std::intptr_t number = ++sent;
        // A view that is gone drops the message; one that is closing clears the run flag, which ends the
        // wait.
        if (!platform::PostMessage(view, appcore::kMsgAdjustRepaint, number)) {
            return;
        }
        changed.wait(hold, [this, number] { return !running || painted >= number; });
    }
}

}  // namespace pictureview
