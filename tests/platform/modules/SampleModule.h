// A module built for the loader's tests: its entry hands out one function.
#pragma once

struct SampleModuleApi {
    int (*twice)(int);
};
