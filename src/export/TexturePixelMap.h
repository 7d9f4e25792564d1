// A model texture's pixel map, embedded as a JPEG.
#pragma once

#include "GS/Types.h"

class ExportContext;

namespace ModelerAPI {
class Texture;
}

// Embeds the texture's pixels as a JPEG under `outputName`; nothing when the encoding fails. Throws
// GS::OutOfMemoryException when no pixel map can be made, GS::NullPointerException when it has no
// pixel memory.
void ExportTexturePixelMap(ExportContext& context, const ModelerAPI::Texture& texture, const char* outputName,
                           Int32 textureNumber);
