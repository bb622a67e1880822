// The table of halvicap-cli's subcommands; each one's code is in its own file.
#include <vector>

#include "cli/Cli.h"
#include "cli/Commands.h"

namespace cli {

std::span<const Subcommand> Subcommands() {
    static const std::vector<Subcommand> table = {
        {"measure", "Measure lines, shapes, angles and counts on a picture; CSV and a burnt-in copy",
         MeasureCommand},
    };
    return table;
}

}  // namespace cli
