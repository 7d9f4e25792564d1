// The values of the geometry records, as the drivers hand them to the writer.
#pragma once

struct PointXYZ {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct PairUV {
    double u = 0.0;
    double v = 0.0;
};
