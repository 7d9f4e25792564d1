// Sections that are not written yet: each driver's definition moves to its own file when its
// section is built.
#include "export/ExportLights.h"
#include "export/ExportShadersCinema4D.h"
#include "export/ExportShadersInternal.h"
#include "export/ExportTextures.h"

void ExportTextures(ExportContext&) {}
void ExportShadersInternal(ExportContext&) {}
void ExportShadersCinema4D(ExportContext&) {}
void ExportLights(ExportContext&) {}
