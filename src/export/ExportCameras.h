// The CAMERAS: the current 3D view's camera and the floor plan cameras.
#pragma once

class ExportContext;

void ExportCameras(ExportContext& context);
