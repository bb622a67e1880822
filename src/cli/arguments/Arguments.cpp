/*
 * Turns option text into whole numbers, colours and measurement units, refusing a value outright
 * when part of it does not read. A table ties each unit option to its kind and the numbers it
 * takes, and ParseUnit follows the row it is given. Its steps build on each other: the count is
 * checked first, then the numbers are read, paired into points and tested against the picture and
 * the kind's own rules.
 */
#include "cli/arguments/Arguments.h"

#include <QStringList>
#include <cmath>

namespace cli {

namespace {

const UnitOption kUnitOptions[] = {
    {"line", measurelib::Kind::Line, 4, 4, "A line from X1,Y1 to X2,Y2."},
    {"rect", measurelib::Kind::Rectangle, 4, 4, "A rectangle X,Y,W,H."},
    {"circle2", measurelib::Kind::Circle2, 4, 4, "A circle by its centre CX,CY and a rim point X,Y."},
    {"circle3", measurelib::Kind::Circle3, 6, 6, "A circle through X1,Y1,X2,Y2,X3,Y3."},
    {"angle", measurelib::Kind::Angle, 6, 6,
     "An angle X1,Y1,X2,Y2,X3,Y3 with its vertex at the second point."},
    {"polygon", measurelib::Kind::Polygon, 0, 6, "A polygon X,Y,X,Y,... of three vertices or more."},
    {"count", measurelib::Kind::PointCount, 0, 2, "Points X,Y,X,Y,... counted together."},
};

}  // namespace

std::optional<std::vector<int>> IntegerList(const QString& text, int count) {
    // Empty parts are kept, so "1,,2" counts as three and then fails at the empty one. Spaces
    // around a number are allowed.
    const QStringList parts = text.split(u',');
    if (parts.size() != count) {
        return std::nullopt;
    }
    std::vector<int> values;
    for (const QString& part : parts) {
        bool ok = false;
        values.push_back(part.trimmed().toInt(&ok));
        if (!ok) {
            return std::nullopt;
        }
    }
    return values;
}

std::optional<QColor> HexColour(const QString& text) {
    const QColor colour(QStringLiteral("#") + text);
    // QColor also reads other lengths after the #, such as three or eight digits; the size test
    // leaves only RRGGBB.
    if (text.size() != 6 || !colour.isValid()) {
        return std::nullopt;
    }
    return colour;
}

std::span<const UnitOption> UnitOptions() {
    return kUnitOptions;
}

std::optional<measurelib::Unit> ParseUnit(const UnitOption& option, const QString& value,
                                          const QSize& picture, QString* error) {
    const QStringList parts = value.split(QLatin1Char(','));
    const auto fail = [&](const QString& reason) {
        *error = QStringLiteral("--%1 %2: %3").arg(QString::fromLatin1(option.name), value, reason);
        return std::nullopt;
    };
    // The even-count test belongs to the open-ended kinds alone: a polygon of 7 numbers is
    // refused, one of 8 has four vertices.
    const bool countOk = option.numbers != 0 ? parts.size() == option.numbers
                                             : parts.size() >= option.least && parts.size() % 2 == 0;
    if (!countOk) {
        return fail(option.numbers != 0
                        ? QStringLiteral("takes %1 numbers").arg(option.numbers)
                        : QStringLiteral("takes pairs of numbers, at least %1").arg(option.least));
    }
    std::vector<double> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        numbers.push_back(part.trimmed().toDouble(&ok));
        if (!ok || !std::isfinite(numbers.back())) {
            return fail(QStringLiteral("'%1' is not a number").arg(part));
        }
    }
    measurelib::Unit unit{option.kind, {}};
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        unit.points.push_back({numbers[i], numbers[i + 1]});
    }
    if (option.kind == measurelib::Kind::Rectangle) {
        // Width and height become the opposite corner: 10,20,30,40 gives (10, 20) and (40, 60).
        // This must precede the bounds test, which then covers the far corner.
        unit.points[1] = unit.points[0] + unit.points[1];
    }
    for (const measurelib::Point& p : unit.points) {
        // The far edges count as inside: x may equal 640 on a picture 640 wide.
        if (p.x < 0 || p.y < 0 || p.x > picture.width() || p.y > picture.height()) {
            return fail(QStringLiteral("(%1, %2) lies outside the %3 × %4 picture")
                            .arg(p.x)
                            .arg(p.y)
                            .arg(picture.width())
                            .arg(picture.height()));
        }
    }
    if (const std::string problem = measurelib::Problem(unit); !problem.empty()) {
        return fail(QString::fromStdString(problem));
    }
    return unit;
}

}  // namespace cli
