// The parts of halvicap-cli's command lines that are numbers, lists of numbers or colours: each parser gives
// the value or nothing (with the reason, where there is one to give), and runs no subcommand.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "measurelib/Units.h"

namespace cli {

// "a,b,…" with exactly `count` whole numbers.
std::optional<std::vector<int>> IntegerList(const QString& text, int count);

// "RRGGBB" as a colour.
std::optional<QColor> HexColour(const QString& text);

// The measure subcommand's unit options: their kind and how many numbers they take (0: pairs, at least
// `least`).
struct UnitOption {
    const char* name;
    measurelib::Kind kind;
    int numbers;
    int least;
    const char* help;
};
std::span<const UnitOption> UnitOptions();

// The unit an option's value describes on a picture of `picture`'s size, or nothing with the reason.
std::optional<measurelib::Unit> ParseUnit(const UnitOption& option, const QString& value,
                                          const QSize& picture, QString* error);

}  // namespace cli
