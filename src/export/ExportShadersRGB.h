// The SHADERS_RGB section: a head, then one record per material of the model, material 1 first,
// with the name, kind and reference that the naming rules give it.
#pragma once

class ExportContext;

void ExportShadersRGB(ExportContext& context);
