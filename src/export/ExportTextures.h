// The TEXTURES: the embedded files (model textures, shader images, photometric files).
#pragma once

class ExportContext;

void ExportTextures(ExportContext& context);
