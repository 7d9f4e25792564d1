// The CAMERASETS: one record per camera set.
#pragma once

class ExportContext;

void ExportCameraSets(ExportContext& context);
