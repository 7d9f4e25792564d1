// The values of the geometry records, as the drivers hand them to the writer.
#pragma once

// Plain, so that the blocks of them that POINTS fills are not cleared first.
struct PointXYZ {
    double x;
    double y;
    double z;
};

struct PairUV {
    double u;
    double v;
};
