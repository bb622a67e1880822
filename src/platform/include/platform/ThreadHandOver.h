// Objects handed from one thread to another through Qt's event queue. Qt orders the post before the delivery
// under a lock of its own, which ThreadSanitizer cannot see in a Qt built without it: the sender marks the
// object just before posting it, the receiver first thing on delivery, and the sanitizer then knows that
// everything the sender did to the object came first. Without ThreadSanitizer both do nothing.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define PLATFORM_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PLATFORM_THREAD_SANITIZER 1
#endif
#endif

#ifdef PLATFORM_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace platform {

inline void HandingOver([[maybe_unused]] const void* object) {
#ifdef PLATFORM_THREAD_SANITIZER
    __tsan_release(const_cast<void*>(object));
#endif
}

inline void TakenOver([[maybe_unused]] const void* object) {
#ifdef PLATFORM_THREAD_SANITIZER
    __tsan_acquire(const_cast<void*>(object));
#endif
}

}  // namespace platform
