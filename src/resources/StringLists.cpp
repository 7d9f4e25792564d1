// The add-on's string lists, item 1 first.
#include <string>

#include "host/Generation.h"
#include "resources/AddOnResources.h"
#include "resources/MakerContact.h"
#include "resources/ResourceIds.h"

namespace Resources {

namespace {

// Built by a function because the fourth text, the description, spans three lines whose break
// depends on Generation. The first three are plain one-line names.
std::vector<std::string> AddOnNames() {
    const std::string lineBreak = Generation::ResourceLineBreak();
    return {
        "Kubro exporter",
        "Kubro File Exporter",
        "Kubro File",
        "Kubro Exporter" + lineBreak +
            "Exports the 3D model (the geometry and the attributes) as Kubro files." + lineBreak +
            "Support: " + MakerSupportAddress,
    };
}

} // namespace

// Callers ask for a text by list number and item number, and item n is element n - 1 of the
// vector: AlertTitleItem, 7, is the seventh text of the miscellaneous list, "Kubro Exporter". A
// text inserted or removed in the middle renumbers those after it, so the constants in
// ResourceIds.h must change with it; a text added at the end disturbs nothing.
std::vector<std::string> StringList(Int32 number) {
    switch (number) {
    case AddOnNamesList:
        return AddOnNames();
    case MiscTextsList:
        return {
            "texture_",
            "Application",
            "Browse for CINEMA 4D Executable",
            "KubroTempFolder",
            "ArchiCAD Model",
            "3D model send to Cinema 4D",
            "Kubro Exporter",
            "Polygons saved:",
            "This unit is not recommended. Use a smaller unit such as cm, mm",
            "Not found importer plugin. Please download Kubro importer for Cinema 4D, and install it.",
        };
    case ErrorTextsList:
        return {"Error: Cinema 4D not executable", "Error: Kubro Import plugin not found"};
    // "Zombie" takes item 1, so "Wall" is item 2 and "CurtainWall" item 12, followed by its five
    // parts as items 13 to 17.
    case ElementTypeNamesList:
        return {
            "Zombie",
            "Wall",
            "Column",
            "Beam",
            "Window",
            "Door",
            "Object",
            "Lamp",
            "Slab",
            "Roof",
            "Mesh",
            "CurtainWall",
            "CurtainWall_Segment",
            "CurtainWall_Frame",
            "CurtainWall_Panel",
            "CurtainWall_Junction",
            "CurtainWall_Accessory",
            "Shell",
            "Skylight",
            "Morph",
            "Light",
            "Camera",
            "ACCamera",
        };
    // The order must match the ProgressTitle enumeration. "Writing Normals" has to stay as item 13
    // although no phase shows it: without it "Writing Polygons" would move from 14 to 13, and each
    // later phase would show the title of the one after it.
    case ProgressTextsList:
        return {
            "Saving Kubro File",
            "Writing Textures Internal Engine",
            "Writing Textures C4D Engine",
            "Writing Materials",
            "Writing Materials Internal Engine",
            "Writing Materials C4D Engine",
            "Writing Class",
            "Writing Stories",
            "Writing Layers",
            "Writing Objects",
            "Writing Points",
            "Writing UVW Coordinates",
            "Writing Normals",
            "Writing Polygons",
            "Writing Lights",
            "Writing Cameras",
            "Calculating Bounding Box",
            "Writing Camera Sets",
            "Writing IES Files",
        };
    case UpdateTextsList:
        return {"No update available", "The connection is not available"};
    // The "-" entries hold a place in the numbering like any other text, so the settings command
    // is item 5.
    case MenuTextsList:
        return {
            "Kubro Exporter",
            "Send 3D to CINEMA 4D^E3^32601",
            "-",
            "Remove CINEMA 4D path preferences^E3^32602",
            "CINEMA 4D export settings^E3^32603",
            "-",
            "Check Kubro addon updates...^E3^32604",
        };
    // Prompts follow the order of the menu texts: the fourth explains the fourth menu text, the
    // removal of the path. The "-" keeps that pairing in step.
    case MenuPromptsList:
        return {
            "Kubro File Exporter",
            "Send 3D scene to CINEMA 4D for rendering",
            "-",
            "The location of CINEMA 4D executable will be asked at the next run of the add-on.",
            "Adjust settings for the Kubro export.",
        };
    // An unknown number gives an empty list, not an error.
    default:
        return {};
    }
}

} // namespace Resources
