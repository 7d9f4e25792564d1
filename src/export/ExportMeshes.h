// The POINTS, UVWCOORD and OBJECTS sections: three walks over the same kept elements and bodies, so
// that the k-th UVWCOORD record and the k-th OBJECTS record describe the same convex polygon, and
// an OBJECTS record's vertex indices are positions in POINTS.
#pragma once

#include "GS/Types.h"
#include "ModelerAPI/MeshBody.h"

class ExportContext;

void ExportMeshes(ExportContext& context);

void WriteBodyPoints(ExportContext& context, const ModelerAPI::MeshBody& body);
void WriteBodyUVs(ExportContext& context, const ModelerAPI::MeshBody& body);
void WriteBodyPolygons(ExportContext& context, const ModelerAPI::MeshBody& body, Int32 objectNumber);
