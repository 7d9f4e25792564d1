// The BOX section: the bounding box of the kept elements' mesh bodies.
#pragma once

#include "ModelerAPI/Vertex.h"

class ExportContext;

// Both corners in raw host coordinates; null corners throw GS::NullPointerException.
void ComputeBoundingBox(const ExportContext& context, ModelerAPI::Vertex* minimum,
                        ModelerAPI::Vertex* maximum);

void ExportBoundingBox(ExportContext& context);
