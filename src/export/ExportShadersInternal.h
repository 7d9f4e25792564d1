// The SHADERS_INTERNAL: one internal-engine shader per material of the model.
#pragma once

class ExportContext;

void ExportShadersInternal(ExportContext& context);
