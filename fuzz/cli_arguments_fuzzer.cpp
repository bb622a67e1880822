// halvicap-cli's values that hold numbers, lists and colours: --levels, --crop, --stamp-colour, each unit
// option of measure and --calibration. The first byte picks the parser.
#include "FuzzInput.h"
#include "cli/arguments/Arguments.h"
#include "measurelib/Calibration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    const std::string_view text = input.Text();
    const QString value = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const std::span<const cli::UnitOption> units = cli::UnitOptions();
    const size_t choice = input.selector % (units.size() + 4);
    if (choice < units.size()) {
        QString error;
        const auto unit = cli::ParseUnit(units[choice], value, QSize(4000, 3000), &error);
        if (!unit && error.isEmpty()) {
            std::abort();  // a refusal says why
        }
    } else if (choice == units.size()) {
        cli::IntegerList(value, 2);
    } else if (choice == units.size() + 1) {
        cli::IntegerList(value, 4);
    } else if (choice == units.size() + 2) {
        cli::HexColour(value);
    } else {
        std::string error;
        if (!measurelib::ParseCalibration(text, &error) && error.empty()) {
            std::abort();
        }
    }
    return 0;
}
