// A texture of the model: its name, its pixel map and how one picture of it lies on a surface.
#pragma once

#include "GS/UniString.h"
#include "TextureFunctions.h"

namespace ModelerAPI {

class Texture {
public:
    // Asks the host; throws GS::GeneralException when it cannot give the name.
    GS::UniString GetName() const;

    Int32 GetPixelMapXSize() const { return record.pixelWidth; }
    Int32 GetPixelMapYSize() const { return record.pixelHeight; }
    // The number of pixels; 0 for a map without pixels.
    Int64 GetPixelMapSize() const;
    // Copies the 4-byte ARGB pixels, rows packed and top row first, into `pixels`, which holds
    // `capacity` bytes (4 x GetPixelMapSize()). Throws GS::GeneralException when the host cannot.
    void GetPixelMap(char* pixels, Int64 capacity) const;
    // The same pixels where the host holds them, read-only and valid while the model is held, when
    // the host lends all 4 x GetPixelMapSize() bytes; null when it does not (GetPixelMap then
    // copies them) or the map has no pixels. Throws GS::GeneralException when the host cannot.
    const char* GetPixelMapView() const;

    double GetXSize() const { return record.xSize; }
    double GetYSize() const { return record.ySize; }
    bool IsBumpMapPattern() const { return record.bumpMap != 0; }
    bool IsTransparentPattern() const { return record.transparent != 0; }
    bool IsMirroredInX() const { return record.mirrorX != 0; }
    bool IsMirroredInY() const { return record.mirrorY != 0; }

private:
    friend class Model;
    Int32 number = 0; // in the host's model, from 1; 0 for a texture never filled
    KHTexture record{};
};

} // namespace ModelerAPI
