/*
 * Clamps sizes to stored limits, and stores limits so that only a real change fires OnChange.
 */
#include "controls/TSizeConstraints.h"

#include "base/CallEvent.h"
#include <algorithm>

int TSizeConstraints::Constrain(int Value, int Min, int Max) {
    if (Max > 0) {
        Value = std::min(Value, Max);
    }
    // Max is applied before Min, so with Min 80 and Max 50 every value becomes 80.
    return std::max(Value, Min);
}

void TSizeConstraints::Set(int& Field, int Value) {
    Value = std::max(Value, 0);
    if (Value == Field) {
        return;
    }
    Field = Value;
    CallEvent(OnChange, this);
}
