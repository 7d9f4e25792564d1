// Host coordinates (metres) to stream coordinates: x and y shifted by the origin offset, all three
// scaled by the export scale; a length only scaled.
#pragma once

#include "export/ExportContext.h"
#include "host/ExportSettings.h"
#include "writer/AngleUnits.h"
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

    // The point moved by (dx, dy, dz) in host coordinates; the offset is added before the move, as
    // the stream's values were always worked out.
    StreamPoint Moved(double x, double y, double z, double dx, double dy, double dz) const {
        return {(x + offset.x + dx) * scale, (y + offset.y + dy) * scale, (z + dz) * scale};
    }

    double Length(double metres) const { return metres * scale; }

private:
    OriginOffset offset;
    double scale;
};
