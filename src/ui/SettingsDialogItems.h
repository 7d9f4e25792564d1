// The items of the export settings dialog (resource 32505), in the resource's order.
#pragma once

namespace SettingsItem {

constexpr short Ok = 1;
constexpr short Cancel = 2;
constexpr short Defaults = 3;
constexpr short MaterialsTypePopUp = 6;
constexpr short ExportTextures = 7;
constexpr short OriginalTextures = 8;
constexpr short CompressTextures = 9;
constexpr short QualitySlider = 10;
constexpr short QualityEdit = 11;
constexpr short ExportLights = 13;
constexpr short ExportCameras = 14;
constexpr short ExportCurrentCamera = 15;
constexpr short Scale = 18;
constexpr short Unit = 19;
constexpr short UseOffsetCoords = 21;
constexpr short Icon = 22;
constexpr short VersionLine = 23;
constexpr short MakerLine = 25; // items 22 to 25 open the maker's web site

} // namespace SettingsItem
