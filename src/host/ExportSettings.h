// The export options, ten of them kept in the host's preferences under "Kubro".
#pragma once

#include "GS/Types.h"
#include "IO/Name.h"
#include "host/MaterialsType.h"

class ExportSettings {
public:
    ExportSettings(UInt8 directMode, const IO::Name& projectName);
    ~ExportSettings() = default;

    bool Load();
    bool Save();

    // The scale in its stored integer form.
    static Int32 StoredScale(double scale);
    static double LoadedScale(Int32 stored);

    // The values of a record that finds nothing stored, which also stand in for a stored value that
    // the settings dialog cannot set.
    static constexpr Int32 DefaultTextureQuality = 90;
    static constexpr Int32 DefaultUnit = 2; // Centimeters
    static constexpr double DefaultScale = 100.0;

    Int32 formatCode = 20500;
    UInt8 directMode = 0;
    IO::Name projectName;
    bool exportLights = false;
    bool exportCameras = false;
    double exportScale = DefaultScale;
    Int32 materialsType = InternalEngineMaterials; // a MaterialsType
    bool exportTextures = true;
    bool originalTextures = true;
    Int32 textureQuality = DefaultTextureQuality;
    bool exportCurrentCamera = false;
    Int32 exportUnit = DefaultUnit;
    bool useOffsetCoords = false;
};
