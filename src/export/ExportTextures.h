// The TEXTURES section: the embedded files (model textures, shader images, photometric files), in
// three passes, and the output file name of every model texture in ExportContext::textureNames.
#pragma once

#include "GS/Types.h"

class ExportContext;

namespace ModelerAPI {
class Texture;
}

constexpr Int32 TextureNameBufferSize = 1024;

void ExportTextures(ExportContext& context);

// Embeds model texture `number` and puts the output file name it chose into `outputName` (room for
// TextureNameBufferSize bytes), whether or not a record was written.
void ExportModelTexture(ExportContext& context, Int32 number, char* outputName);

// Embeds the library picture named `name` (the texture's name without extension, room for 256
// bytes) unchanged when its pixel size is the texture's, and puts the picture's file name into
// `name`; false when it embedded nothing.
bool ExportOriginalTexture(ExportContext& context, const ModelerAPI::Texture& texture, char* name,
                           Int32 number);
