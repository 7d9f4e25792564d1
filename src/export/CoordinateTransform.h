// Host coordinates (metres) to stream coordinates: x and y shifted by the origin offset, all three
// scaled by the export scale.
#pragma once

#include "export/ExportContext.h"
#include "host/ExportSettings.h"
#include "writer/GeometryValues.h"

// A point in stream coordinates, still in the order x, y, z.
using StreamPoint = PointXYZ;

class CoordinateTransform {
public:
    explicit CoordinateTransform(const ExportContext& context)
        : offset(context.originOffset), scale(context.settings->exportScale) {}

    StreamPoint operator()(double x, double y, double z) const {
        return {(x + offset.x) * scale, (y + offset.y) * scale, z * scale};
    }

private:
    OriginOffset offset;
    double scale;
};
