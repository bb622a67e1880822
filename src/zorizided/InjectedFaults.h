// Faults the tests inject through zorizided/TestSeam.h; all off in the program.
#pragma once

namespace zorizided {

struct Faults {
    int refuseUnInit = 0;
    bool failInit = false;
    bool refuseWhiteBalance = false;
    bool refuseFlatField = false;
};

}  // namespace zorizided
