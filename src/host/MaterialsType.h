// How the materials are written. The values are the settings dialog's pop-up items, the stored
// preference and the integer in the stream; unscoped, so that they compare with the stored Int32.
#pragma once

#include "GS/Types.h"

enum MaterialsType : Int32 {
    OnlyColorMaterials = 1,
    InternalEngineMaterials = 2,
    Cinema4DEngineMaterials = 3,
};
