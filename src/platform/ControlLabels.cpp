#include "platform/ControlLabels.h"

#include <cstdlib>

namespace platform {
namespace {

// A box's text starts (or ends) within this distance of the box.
constexpr int kBesideGap = 8;
// A field's caption ends within this distance above it.
constexpr int kAboveGap = 8;
// Items whose bottoms differ by no more than this stand on one row.
constexpr int kRowSlack = 3;
// Neighbours may overlap by this much and still count as beside or above each other.
constexpr int kOverlap = 1;

int Right(const QRect& r) {
    return r.x() + r.width();
}

int Bottom(const QRect& r) {
    return r.y() + r.height();
}

bool SameRow(const QRect& a, const QRect& b) {
    const auto centreWithin = [](const QRect& inner, const QRect& outer) {
        const int centre = inner.y() + inner.height() / 2;
        return centre >= outer.y() && centre < Bottom(outer);
    };
    return centreWithin(a, b) || centreWithin(b, a);
}

bool OverlapsAcross(const QRect& a, const QRect& b) {
    return a.x() < Right(b) && b.x() < Right(a);
}

class LabelSearch {
public:
    explicit LabelSearch(const std::vector<LabelLayoutItem>& items)
        : items(items), found(items.size(), -1), claimed(items.size(), false) {}

    std::vector<int> Run() {
        // Boxes first: the text beside a box is its own and names nothing else.
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].place == LabelPlace::kBox) {
                found[i] = BesideBox(items[i].rect);
                if (found[i] >= 0) {
                    claimed[found[i]] = true;
                }
            }
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].place == LabelPlace::kField) {
                const int left = LeftOnRow(i);
                found[i] = left >= 0 ? left : Above(i);
            }
        }
        return found;
    }

private:
    bool IsFreeLabel(std::size_t j) const {
        return items[j].visible && items[j].place == LabelPlace::kLabel && !claimed[j];
    }

    // The nearest label starting right of the box on its row, else the nearest ending left of it.
    int BesideBox(const QRect& box) const {
        for (const bool rightSide : {true, false}) {
            int best = -1;
            int bestGap = kBesideGap + 1;
            for (std::size_t j = 0; j < items.size(); ++j) {
                const QRect& label = items[j].rect;
                if (!IsFreeLabel(j) || !SameRow(box, label)) {
                    continue;
                }
                const int gap = rightSide ? label.x() - Right(box) : box.x() - Right(label);
                if (gap >= -kOverlap && gap < bestGap) {
                    best = int(j);
                    bestGap = gap;
                }
            }
            if (best >= 0) {
                return best;
            }
        }
        return -1;
    }

    // The label that is the nearest item left of the field on its row; another control in between
    // means the row holds no label for it.
    int LeftOnRow(std::size_t i) const {
        const QRect& field = items[i].rect;
        int nearest = -1;
        for (std::size_t j = 0; j < items.size(); ++j) {
            const QRect& other = items[j].rect;
            if (j == i || !items[j].visible || !SameRow(field, other) ||
                Right(other) > field.x() + kOverlap) {
                continue;
            }
            if (nearest < 0 || Right(other) > Right(items[nearest].rect)) {
                nearest = int(j);
            }
        }
        return nearest >= 0 && IsFreeLabel(nearest) ? nearest : -1;
    }

    // The label on the nearest row above the field, the one that starts closest to the field's left
    // edge; the row must lie close above.
    int Above(std::size_t i) const {
        const QRect& field = items[i].rect;
        const auto isAbove = [&](std::size_t j) {
            const QRect& other = items[j].rect;
            return j != i && items[j].visible && OverlapsAcross(field, other) &&
                   Bottom(other) <= field.y() + kOverlap;
        };
        int rowBottom = field.y() - kAboveGap;
        bool any = false;
        for (std::size_t j = 0; j < items.size(); ++j) {
            if (isAbove(j) && Bottom(items[j].rect) >= rowBottom) {
                rowBottom = Bottom(items[j].rect);
                any = true;
            }
        }
        int best = -1;
        for (std::size_t j = 0; any && j < items.size(); ++j) {
            if (!isAbove(j) || Bottom(items[j].rect) < rowBottom - kRowSlack || !IsFreeLabel(j)) {
                continue;
            }
            const auto offset = [&](int k) { return std::abs(items[k].rect.x() - field.x()); };
            if (best < 0 || offset(int(j)) < offset(best)) {
                best = int(j);
            }
        }
        return best;
    }

    const std::vector<LabelLayoutItem>& items;
    std::vector<int> found;
    std::vector<bool> claimed;
};

}  // namespace

std::vector<int> FindLabels(const std::vector<LabelLayoutItem>& items) {
    return LabelSearch(items).Run();
}

QString NameFromLabelText(const QString& text) {
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&&" shows one ampersand; a single one marks the mnemonic and is not read.
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        name += text[i];
    }
    name = name.trimmed();
    while (name.endsWith(u':') || name.endsWith(u'\uFF1A')) {
        name.chop(1);
    }
    return name.trimmed();
}

}  // namespace platform
