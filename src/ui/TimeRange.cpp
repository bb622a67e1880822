/*
 * Holds a time as separate minutes, seconds and milliseconds and keeps it within limits while
 * single fields are stepped or typed. SetRange derives an upper bound for each field, which
 * SetValue applies when it splits a total. Those bounds alone cannot hold the total down, so
 * StepUp and ApplyTyped also compare with the whole maximum. Steps do not carry or borrow between
 * fields.
 */
#include "ui/TimeRange.h"

#include <algorithm>

namespace ui {

void TimeRange::SetRange(int lo, int hi) {
    minimumMs = lo;
    maximumMs = hi;
    Bounds& minutes = bounds[kMinutes];
    Bounds& seconds = bounds[kSeconds];
    Bounds& millis = bounds[kMilliseconds];
    minutes = {lo / 60000, hi / 60000};
    // A maximum of 90500 allows seconds up to 59, as minute 0 can be full; 45300 allows only 45.
    seconds.upper = hi / 60000 > 0 ? 59 : (hi / 1000) % 60;
    seconds.lower = lo / 60000 > 0 ? 59 : (lo / 1000) % 60;
    millis.upper = seconds.upper != 0 ? 999 : std::max(hi % 1000, 1);
    if (seconds.lower != 0) {
        millis.lower = 999;
    } else if (seconds.upper != 0) {
        millis.lower = 0;
    } else {
        millis.lower = std::max(lo % 1000, 1);
    }
}

// Splits the total and caps each field on its own: 83456 becomes 1 min, 23 s, 456 ms.
void TimeRange::SetValue(int ms) {
    fields[kMinutes] = std::min(ms / 60000, bounds[kMinutes].upper);
    fields[kSeconds] = std::min((ms / 1000) % 60, bounds[kSeconds].upper);
    fields[kMilliseconds] = std::min(ms % 1000, bounds[kMilliseconds].upper);
}

int TimeRange::GetValue() const {
    return fields[kMinutes] * 60000 + fields[kSeconds] * 1000 + fields[kMilliseconds];
}

void TimeRange::StepUp(Field field) {
    const int topMinutes = maximumMs / 60000;
    const int topSeconds = (maximumMs / 1000) % 60;
    const int topMillis = maximumMs % 1000;
    int& m = fields[kMinutes];
    int& s = fields[kSeconds];
    int& l = fields[kMilliseconds];
    const bool atTopMinute = m == topMinutes;
    switch (field) {
        case kMinutes:
            // Entering the top minute may overshoot, so lower fields are cleared. With maximum
            // 90500, 0:45.200 becomes 1:00.000 and 0:30.700 becomes 1:30.000.
            if (m + 1 == topMinutes) {
                m = topMinutes;
                if (topSeconds < s) {
                    s = 0;
                    l = 0;
                } else if (topSeconds == s && topMillis < l) {
                    l = 0;
                }
            } else if (m + 1 < topMinutes) {
                ++m;
            }
            break;
        case kSeconds:
            if (atTopMinute) {
                if (s + 1 == topSeconds) {
                    ++s;
                    if (topMillis < l) {
                        l = 0;
                    }
                } else if (s + 1 < topSeconds) {
                    ++s;
                }
            } else if (s + 1 <= bounds[kSeconds].upper) {
                ++s;
            }
            break;
        case kMilliseconds: {
            // In the maximum's own minute and second its milliseconds are the limit: 500 at 1:30
            // for 90500.
            const int limit = atTopMinute && s == topSeconds ? topMillis : bounds[kMilliseconds].upper;
            if (l + 1 <= limit) {
                ++l;
            }
            break;
        }
    }
    SetValue(GetValue());
}

void TimeRange::StepDown(Field field) {
    if (fields[field] >= 1) {
        --fields[field];
        // A step never ends at zero: 1 s 0 ms stepped down in seconds becomes 1 ms.
        if (GetValue() == 0) {
            fields[kMilliseconds] = 1;
        }
    }
    SetValue(GetValue());
}

void TimeRange::ApplyTyped(Field field, int number) {
    std::array<int, 3> typed = fields;
    typed[field] = number;
    // Summed as long long, because 35792 typed minutes would already overflow a 32-bit int.
    const long long total = typed[kMinutes] * 60000LL + typed[kSeconds] * 1000LL + typed[kMilliseconds];
    // The limit replaces all three fields: with maximum 90500, typing 2 minutes into 0:20.000
    // gives 1:30.500.
    if (total > maximumMs) {
        SetValue(maximumMs);
        return;
    }
    if (total < minimumMs) {
        SetValue(minimumMs);
        return;
    }
    fields = typed;
    if (total == 0) {
        fields[kMilliseconds] = 1;
    }
}

}  // namespace ui
