// The POINTS, UVWCOORD and OBJECTS sections, and the corners of BOX: one walk over the kept
// elements' bodies writes all three sections side by side, each at the offset that the measured
// sizes of those before it give, so that the k-th UVWCOORD record and the k-th OBJECTS record
// describe the same convex polygon, and an OBJECTS record's vertex indices are positions in POINTS.
// The progress window still sees the three phases one after the other.
#pragma once

class ExportContext;

void ExportMeshes(ExportContext& context);
