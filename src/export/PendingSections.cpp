// Sections that are not written yet: each driver's definition moves to its own file when its
// section is built.
#include "export/ExportLights.h"

void ExportLights(ExportContext&) {}
