// The record counters of one export run, in the order the run keeps them.
#pragma once

#include "GS/Types.h"

struct ExportStatistics {
    Int32 Sh = 0;
    Int32 ShInt = 0;
    Int32 ShC4D = 0;
    Int32 Tex = 0;
    Int32 Layer = 0;
    Int32 Class = 0;
    Int32 Story = 0;
    Int32 Object = 0;
    Int32 Point = 0;
    Int32 Uvw = 0;
    Int32 Normals = 0;
    Int32 Poly = 0;
    Int32 Lights = 0;
    Int32 CameraSet = 0;
    Int32 Camera = 0;
};
