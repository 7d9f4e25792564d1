/*
 * Gives each unit's scale as units per metre; the two that warn, 1.0 and about 3.28, lie below
 * UnitWarningThreshold.
 */
#include "ui/UnitTable.h"

std::optional<UnitChoice> UnitScale(Int32 unit) {
    switch (unit) {
    case 1:
        return UnitChoice{1.0, true};
    case 2:
        return UnitChoice{100.0, false};
    case 3:
        return UnitChoice{1000.0, false};
    case 4:
        return UnitChoice{1.0 / 0.0254, false};
    case 5:
        return UnitChoice{1.0 / 0.3048, true};
    default:
        return std::nullopt;
    }
}
