// The SHADERS_CINEMA4D: the Cinema 4D engine parameters of every material of the model.
#pragma once

class ExportContext;

void ExportShadersCinema4D(ExportContext& context);
