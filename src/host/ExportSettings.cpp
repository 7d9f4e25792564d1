#include "host/ExportSettings.h"

#include <algorithm>
#include <cmath>

#include "host/PreferenceRoot.h"

namespace {

constexpr double ScaleFactor = 1000000.0;
// Scales whose integer form would overflow are stored as the negated scale in thousandths:
// no scale up to 2147.483647 has a negative stored form, so the two forms never meet.
constexpr double LargeScaleFactor = 1000.0;

} // namespace

ExportSettings::ExportSettings(UInt8 directMode, const IO::Name& projectName)
    : directMode(directMode), projectName(projectName) {
    Load();
}

Int32 ExportSettings::StoredScale(double scale) {
    const double stored = std::trunc(scale * ScaleFactor);
    if (stored <= 2147483647.0 && stored >= 0.0)
        return static_cast<Int32>(stored);
    if (!(scale > 0.0))
        return 0; // negative or NaN scales have no meaning; they load as 0
    const double large = std::min(std::trunc(scale * LargeScaleFactor), 2147483647.0);
    return -static_cast<Int32>(large);
}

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
    root->ReadInt(PreferenceKey, "Texture Quality", &textureQuality, 90, 1);
    root->ReadBool(PreferenceKey, "Export Lights", &exportLights, false, 1);
    root->ReadBool(PreferenceKey, "Export Cameras", &exportCameras, false, 1);
    root->ReadBool(PreferenceKey, "Export Current 3D Camera", &exportCurrentCamera, false, 1);
    root->ReadInt(PreferenceKey, "Export Unit", &exportUnit, 2, 1);
    Int32 storedScale = 100000000;
    root->ReadInt(PreferenceKey, "Export Scale", &storedScale, 100000000, 1);
    exportScale = LoadedScale(storedScale);
    root->ReadBool(PreferenceKey, "Use AC offset coords", &useOffsetCoords, false, 1);
    if (materialsType < OnlyColorMaterials)
        materialsType = OnlyColorMaterials;
    if (materialsType > Cinema4DEngineMaterials)
        materialsType = Cinema4DEngineMaterials;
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
