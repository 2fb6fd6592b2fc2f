/*
 * Rounds to the nearest integer, sending exact halves to the even neighbour: 2.5 gives 2, 3.5
 * gives 4, -2.5 gives -2.
 */
#include "base/Types.h"

#include <cmath>

int Round(double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5) {
        return static_cast<int>(lower) + 1;
    }
    if (fraction < 0.5) {
        return static_cast<int>(lower);
    }
    const auto even = static_cast<long long>(lower);
    return static_cast<int>(even % 2 == 0 ? even : even + 1);
}
