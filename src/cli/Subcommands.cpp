// The table of halvicap-cli's subcommands; each one's code is in its own file.
#include <vector>

#include "cli/Cli.h"
#include "cli/Commands.h"

namespace cli {

std::span<const Subcommand> Subcommands() {
    static const std::vector<Subcommand> table = {
        {"capture", "Take pictures with the camera into a folder", RunCapture},
        {"record", "Record an AVI video with the camera", RunRecord},
    };
    return table;
}

}  // namespace cli
