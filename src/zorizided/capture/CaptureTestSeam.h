// Fault injection for tests of the capture engine; the program never includes this header.
#pragma once

#include <cstdint>

namespace zorizided::testseam {

// Every capture file fails to grow beyond `bytes` with errno `errorNumber` (ENOSPC for a full disk).
void FailWritesAfter(int64_t bytes, int errorNumber);
void ClearWriteFailure();

}  // namespace zorizided::testseam
