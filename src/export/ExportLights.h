// The LIGHTS: the lights of the kept elements.
#pragma once

#include "GS/Types.h"

class ExportContext;

namespace ModelerAPI {
class Light;
}

void ExportLights(ExportContext& context);

// Writes the light's record and counts it; false, writing nothing, for a light type that the
// stream does not carry.
bool WriteLightRecord(ExportContext& context, const ModelerAPI::Light& light, Int32 objectNumber,
                      const char* name, Int32 lightNumber);
