#include "host/ExportSettings.h"

#include <algorithm>
#include <cmath>

#include "DB/DB.h"
#include "host/PreferenceRoot.h"
#include "host/SettingRanges.h"

namespace {

constexpr double ScaleFactor = 1000000.0;
// Scales whose integer form would overflow are stored as the negated scale in thousandths:
// no scale up to 2147.483647 has a negative stored form, so the two forms never meet.
constexpr double LargeScaleFactor = 1000.0;
constexpr Int32 DefaultStoredScale = static_cast<Int32>(ExportSettings::DefaultScale * ScaleFactor);

// The add-on never stores a value that its dialog cannot set: one outside the dialog's range comes
// from a damaged or hand-edited file, and would reach the stream or overflow the arithmetic on it.
Int32 InRangeOrDefault(const char* name, Int32 stored, Int32 minimum, Int32 maximum, Int32 fallback) {
    if (stored >= minimum && stored <= maximum)
        return stored;
    DBPrintf("Kubro_export:: The stored \"%s\" %d is outside %d to %d: the default %d is used\n", name,
             static_cast<int>(stored), static_cast<int>(minimum), static_cast<int>(maximum),
             static_cast<int>(fallback));
    return fallback;
}

double ScaleOrDefault(Int32 stored) {
    const double scale = ExportSettings::LoadedScale(stored);
    if (std::isfinite(scale) && scale >= SettingRange::MinScale && scale <= SettingRange::MaxScale)
        return scale;
    DBPrintf("Kubro_export:: The stored \"Export Scale\" %d (scale %.10g) is outside %g to %.1f: the "
             "default %.1f is used\n",
             static_cast<int>(stored), scale, SettingRange::MinScale, SettingRange::MaxScale,
             ExportSettings::DefaultScale);
    return ExportSettings::DefaultScale;
}

} // namespace

ExportSettings::ExportSettings(UInt8 directMode, const IO::Name& projectName)
    : directMode(directMode), projectName(projectName) {
    Load();
}

// Works in double until the value is known to fit, because casting an out-of-range double to Int32
// is undefined. A scale of 100.0 gives 100000000; 5000.0 would give 5000000000, so it is stored as
// -5000000.
Int32 ExportSettings::StoredScale(double scale) {
    const double stored = std::trunc(scale * ScaleFactor);
    if (stored <= 2147483647.0 && stored >= 0.0)
        return static_cast<Int32>(stored);
    // Written as a negated comparison so that NaN, which fails every comparison, also ends here.
    if (!(scale > 0.0))
        return 0; // negative or NaN scales have no meaning; they load as 0
    // The cap makes 2147483.647 the largest scale that survives storing; anything above it,
    // infinity included, loads as that.
    const double large = std::min(std::trunc(scale * LargeScaleFactor), 2147483647.0);
    return -static_cast<Int32>(large);
}

// The sign alone picks the factor: -5000000 loads as 5000.0 and 100000000 as 100.0. The negation
// follows the conversion to double, so even the lowest Int32 cannot overflow.
double ExportSettings::LoadedScale(Int32 stored) {
    if (stored < 0)
        return -static_cast<double>(stored) / LargeScaleFactor;
    return stored / ScaleFactor;
}

bool ExportSettings::Load() {
    GSPref::IRoot* root = GSPref::OpenRootKey(PreferenceDomain);
    root->ReadInt(PreferenceKey, "Export Materials Type", &materialsType, InternalEngineMaterials, 1);
    root->ReadBool(PreferenceKey, "Export Textures", &exportTextures, true, 1);
    root->ReadBool(PreferenceKey, "Export Original Textures", &originalTextures, true, 1);
    root->ReadInt(PreferenceKey, "Texture Quality", &textureQuality, DefaultTextureQuality, 1);
    root->ReadBool(PreferenceKey, "Export Lights", &exportLights, false, 1);
    root->ReadBool(PreferenceKey, "Export Cameras", &exportCameras, false, 1);
    root->ReadBool(PreferenceKey, "Export Current 3D Camera", &exportCurrentCamera, false, 1);
    root->ReadInt(PreferenceKey, "Export Unit", &exportUnit, DefaultUnit, 1);
    Int32 storedScale = DefaultStoredScale;
    root->ReadInt(PreferenceKey, "Export Scale", &storedScale, DefaultStoredScale, 1);
    exportScale = ScaleOrDefault(storedScale);
    root->ReadBool(PreferenceKey, "Use AC offset coords", &useOffsetCoords, false, 1);
    materialsType = std::clamp<Int32>(materialsType, OnlyColorMaterials, Cinema4DEngineMaterials);
    textureQuality = InRangeOrDefault("Texture Quality", textureQuality, SettingRange::MinTextureQuality,
                                      SettingRange::MaxTextureQuality, DefaultTextureQuality);
    exportUnit = InRangeOrDefault("Export Unit", exportUnit, SettingRange::FirstUnit, SettingRange::LastUnit,
                                  DefaultUnit);
    GSPref::CloseRootKey(root);
    return true;
}

bool ExportSettings::Save() {
    const Int32 storedScale = StoredScale(exportScale);
    GSPref::IRoot* root = GSPref::OpenRootKey(PreferenceDomain);
    const bool stored =
        root->WriteInt(PreferenceKey, "Export Materials Type", materialsType) == NoError &&
        root->WriteBool(PreferenceKey, "Export Textures", exportTextures) == NoError &&
        root->WriteBool(PreferenceKey, "Export Original Textures", originalTextures) == NoError &&
        root->WriteInt(PreferenceKey, "Texture Quality", textureQuality) == NoError &&
        root->WriteBool(PreferenceKey, "Export Lights", exportLights) == NoError &&
        root->WriteBool(PreferenceKey, "Export Cameras", exportCameras) == NoError &&
        root->WriteBool(PreferenceKey, "Export Current 3D Camera", exportCurrentCamera) == NoError &&
        root->WriteInt(PreferenceKey, "Export Unit", exportUnit) == NoError &&
        root->WriteInt(PreferenceKey, "Export Scale", storedScale) == NoError &&
        root->WriteBool(PreferenceKey, "Use AC offset coords", useOffsetCoords) == NoError;
    // The host keeps the values when the root is released: a store that fails there stored none.
    const bool kept = GSPref::CloseRootKey(root) == NoError;
    return stored && kept;
}
