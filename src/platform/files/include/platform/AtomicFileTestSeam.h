// Fault injection for tests of atomic files and their users; the program never includes this header.
#pragma once

#include <cstdint>

namespace platform::testseam {

// Every atomic file fails to grow beyond `bytes` with errno `errorNumber` (ENOSPC for a full disk).
void FailWritesAfter(int64_t bytes, int errorNumber);
void ClearWriteFailure();

}  // namespace platform::testseam
