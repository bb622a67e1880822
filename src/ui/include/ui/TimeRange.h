// The arithmetic of the time editor: a duration split into minutes, seconds and milliseconds, with the
// bounds of each field derived from the allowed range and the step and typing rules.
#pragma once

#include <array>

namespace ui {

class TimeRange {
public:
    enum Field : int { kMinutes = 0, kSeconds = 1, kMilliseconds = 2 };
    struct Bounds {
        int lower = 0;
        int upper = 0;
        bool operator==(const Bounds&) const = default;
    };

    TimeRange() {
        SetRange(1, 100);
        SetValue(1);
    }

    void SetRange(int minimumMs, int maximumMs);
    // Each field is limited to its upper bound; fields never carry into each other.
    void SetValue(int ms);
    int GetValue() const;

    // One press of a field's up or down button. The duration never falls below 1 ms and never climbs
    // above the maximum.
    void StepUp(Field field);
    void StepDown(Field field);
    // A number typed into a field, applied when the field is left.
    void ApplyTyped(Field field, int number);

    int Value(Field field) const { return fields[field]; }
    Bounds FieldBounds(Field field) const { return bounds[field]; }
    int MinimumMs() const { return minimumMs; }
    int MaximumMs() const { return maximumMs; }

private:
    int minimumMs = 1;
    int maximumMs = 100;
    std::array<Bounds, 3> bounds{};
    std::array<int, 3> fields{};
};

}  // namespace ui
