// The camera back ends the library can use, one row each in the library's table. Both front ends (the
// program's and halvicap-cli's --camera) take their names, list them in --help and check them from here.
#pragma once

#include <string>
#include <vector>

namespace camera {

struct BackendInfo {
    std::string name;      // what --camera takes; with an argument, what comes before "name:ARGUMENT"
    std::string argument;  // the argument's placeholder in the help ("ADDRESS"); empty: the name stands alone
    std::string help;      // one line for --help
    bool simulated;        // works without any camera attached (simulated cameras)
};

// Every back end, in the order the help texts list them.
std::vector<BackendInfo> Backends();
// Whether `name` chooses a back end ("sim", or "name:ARGUMENT" for a back end taking an argument). It
// says nothing of whether the back end's library can be loaded here.
bool IsBackendName(const std::string& name);
// The names as a sentence for error messages: "auto, sim, ... or none".
std::string BackendNameList();
// One line a back end for --help: `indent`, the name padded to a column, its help.
std::string BackendHelp(const std::string& indent);

}  // namespace camera
