// Dialog 32505: the export settings.
#include <string>

#include "host/Generation.h"
#include "host/SettingRanges.h"
#include "resources/AddOnResources.h"
#include "resources/MakerContact.h"
#include "resources/ResourceIds.h"

namespace Resources {

namespace {

using RS::DialogItem;
using RS::ItemKind;

// Joins four lines of text with three breaks and puts none after the last, so the tooltip does not
// end in an empty line. The lines carry no trailing space either, since the break alone parts
// their words.
std::string CoordinateSystemTooltip() {
    // Held as a std::string because the joins below begin with a literal: adding a plain char
    // pointer to a literal would not compile.
    const std::string lineBreak = Generation::ResourceLineBreak();
    return "Uses the offset of the virtual coordinate origin from the world origin." + lineBreak +
           "ArchiCAD sets this offset when it opens a file whose model lies far" + lineBreak +
           "from the world origin, and then measures from the virtual origin" + lineBreak +
           "all the coordinates that it hands out.";
}

} // namespace

// Builds a new definition on each call from fixed rectangles of x, y, width and height. The group
// boxes are stacked 7 apart: the material box runs from 72 to 72 + 137 = 209, the light box from
// 216 to 306, the units box from 313 to 393 and the coordinate box from 400 to 450. The buttons
// run from 467 to 487 inside a height of 502, or from 465 to 489 in the older layout. A row added
// to one box therefore means moving everything below it and raising the height.
RS::DialogDefinition SettingsDialog() {
    // Needed here only for the group box label with the ampersand; the buttons get their older
    // placement inside ButtonRect.
    const bool older = Generation::OlderDialogLayout();
    // Taken once, so that the icon and the two text lines that use it as their tooltip show the
    // same address.
    const std::string site = MakerSite();
    // The order of the pop-up entries is part of the stored format: the second materials entry is
    // InternalEngineMaterials = 2, and the second unit, "Centimeters", is DefaultUnit = 2.
    // Reordering them would change what saved preferences mean. The quality slider and its edit
    // take the same limits, the edit as text, so 10 becomes "10". The scale edit spells its range
    // out, so a change to MinScale or MaxScale must be repeated there.
    return {
        SettingsDialogId,
        "DLG_DIALOG_ID",
        "Save Kubro Document: ",
        {40, 40, 330, 502},
        {
            {.kind = ItemKind::Button, .rect = ButtonRect(170, 467, 70, 20), .text = "OK"},
            {.kind = ItemKind::Button, .rect = ButtonRect(250, 467, 70, 20), .text = "Cancel"},
            {.kind = ItemKind::Button,
             .rect = ButtonRect(10, 467, 70, 20),
             .text = "Defaults",
             .tooltip = "Default export settings"},
            {.kind = ItemKind::GroupBox, .rect = {10, 72, 310, 137}, .text = "Material options"},
            {.kind = ItemKind::StaticText,
             .rect = {25, 94, 130, 18},
             .text = "Export materials type",
             .tooltip = "Export materials type"},
            {.kind = ItemKind::PopUp,
             .rect = {160, 92, 145, 80},
             .tooltip = "Select materials type",
             .entries = {"Only Color", "Internal engine", "Cinema 4D engine"}},
            {.kind = ItemKind::CheckBox,
             .rect = {25, 115, 130, 16},
             .text = "Export textures",
             .tooltip = "Export  textures"},
            {.kind = ItemKind::RadioButton,
             .rect = {40, 135, 160, 16},
             .text = "Use original textures",
             .tooltip = "Use original textures",
             .radioGroup = 1},
            {.kind = ItemKind::RadioButton,
             .rect = {40, 155, 160, 16},
             .text = "Compress textures",
             .tooltip = "Compress textures",
             .radioGroup = 1},
            {.kind = ItemKind::Slider,
             .rect = {55, 175, 195, 20},
             .tooltip = "Texture Quality",
             .minimum = SettingRange::MinTextureQuality,
             .maximum = SettingRange::MaxTextureQuality},
            {.kind = ItemKind::IntegerEdit,
             .rect = {260, 169, 45, 20},
             .tooltip = "Texture Quality",
             .rangeMinimum = std::to_string(SettingRange::MinTextureQuality),
             .rangeMaximum = std::to_string(SettingRange::MaxTextureQuality),
             .style = Generation::QualityEditStyle()},
            {.kind = ItemKind::GroupBox,
             .rect = {10, 216, 310, 90},
             .text = older ? "Light && Cameras options" : "Light & Cameras options"},
            {.kind = ItemKind::CheckBox,
             .rect = {25, 237, 145, 16},
             .text = "Export light sources",
             .tooltip = "Export  light sources"},
            {.kind = ItemKind::CheckBox,
             .rect = {25, 257, 195, 16},
             .text = "Export floor plan cameras",
             .tooltip = "Export  floor plan cameras"},
            {.kind = ItemKind::CheckBox,
             .rect = {25, 277, 285, 16},
             .text = "Export current camera (only perspective)",
             .tooltip = "Export  current camera (only perspective)"},
            {.kind = ItemKind::GroupBox, .rect = {10, 313, 310, 80}, .text = "Units"},
            {.kind = ItemKind::StaticText,
             .rect = {25, 335, 106, 16},
             .text = "Set Output Unit to:",
             .tooltip = "Set Output Unit to:"},
            {.kind = ItemKind::RealEdit,
             .rect = {185, 360, 120, 22},
             .tooltip = "Geometry scaling factor:",
             .rangeMinimum = "0.0001",
             .rangeMaximum = "1000000.0"},
            {.kind = ItemKind::PopUp,
             .rect = {185, 333, 120, 80},
             .tooltip = "Unit Type",
             .entries = {"Meters", "Centimeters", "Millimeters", "Inches", "Feet", "Custom"}},
            {.kind = ItemKind::GroupBox, .rect = {10, 400, 310, 50}, .text = "Coordinate system"},
            {.kind = ItemKind::CheckBox,
             .rect = {25, 421, 270, 16},
             .text = "Use virtual coordinate system",
             .tooltip = CoordinateSystemTooltip()},
            {.kind = ItemKind::Icon, .rect = {20, 8, 48, 48}, .tooltip = site, .icon = 32501},
            {.kind = ItemKind::StaticText,
             .rect = {85, 11, 240, 14},
             .text = "'Kubro Export Add-on v.x.xx'",
             .tooltip = "Kubro Exporter Add-on"},
            {.kind = ItemKind::StaticText,
             .rect = {85, 27, 240, 14},
             .text = "3D export to Cinema 4D or 3ds Max",
             .tooltip = site},
            {.kind = ItemKind::StaticText,
             .rect = {85, 43, 240, 18},
             .text = std::string("by ") + MakerName,
             .tooltip = site},
        },
    };
}

} // namespace Resources
