// The table of halvicap-cli's subcommands; each one's code is in its own file.
#include <vector>

#include "cli/Cli.h"
#include "cli/Commands.h"

namespace cli {

// The table is built on the first call and lives until the program ends, which keeps the returned
// span valid. The main function walks it both to print the help, in this order, and to find a
// command by its exact name; the function in the row gets the arguments after that name and
// returns the exit code.
std::span<const Subcommand> Subcommands() {
    static const std::vector<Subcommand> table = {
        {"capture", "take pictures with the camera into a folder", RunCapture},
        {"record", "record an AVI video with the camera", RunRecord},
        {"process", "adjust, level, rotate, crop and stamp a picture", RunProcess},
        {"split", "save a picture's red, green and blue channels", RunSplit},
        {"merge", "merge channels of pictures into one colour picture", RunMerge},
        {"hdr", "merge exposures of one scene", RunHdr},
        {"edf", "fuse a focus series into one picture sharp everywhere, with its height map", RunEdf},
        {"stitch", "stitch overlapping fields into one picture", RunStitch},
        {"measure", "measure lines, shapes, angles and counts on a picture; CSV and a burnt-in copy",
         RunMeasure},
        {"info", "print a picture's size, depth, scale and capture settings (--json for scripts)", RunInfo},
    };
    return table;
}

}  // namespace cli
