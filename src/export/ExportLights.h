// The LIGHTS: the lights of the kept elements.
#pragma once

class ExportContext;

void ExportLights(ExportContext& context);
