// The project's attributes and loaded library parts, as plain data that the scene loaders fill and
// tests set up in a few lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "LibraryFunctions.h"
#include "scene/LibraryFolders.h"

namespace simhost {

// One attribute: its index (the host's number of it, from 1; indices need not be consecutive) and
// its name (UTF-8; the host cuts names to 255 bytes when it hands them out).
struct SceneAttribute {
    int32_t index = 0;
    std::string name{};
};

// One parameter of a library part or of a placed element. A text parameter (type
// KH_PARAMTYPE_TEXT) holds `text`; every other type holds `number`. A nonzero arrayModifier marks an
// array, whose values the host does not hand out.
struct SceneParameter {
    int32_t type = KH_PARAMTYPE_REAL;
    int16_t arrayModifier = 0;
    std::string name{}; // at most 32 bytes are handed out
    double number = 0.0;
    std::string text{}; // UTF-8; at most 256 UTF-16 units are handed out
};

// One part of the loaded library. Part number k (from 1) is SceneAttributes::libraryParts[k - 1].
struct SceneLibraryPart {
    int32_t typeID = KH_LIBPART_OBJECT; // KH_LIBPART_...
    std::string documentName{};         // the name the user sees
    std::string fileName{};             // the file's own name
    std::filesystem::path location{};   // the part's file; empty when it has none
    double a = 1.0;                     // the part's own sizes
    double b = 1.0;
    std::vector<SceneParameter> parameters{};
};

struct SceneAttributes {
    std::vector<SceneAttribute> layers;    // attribute type KH_ATTR_LAYER, in the host's order
    std::vector<SceneAttribute> materials; // attribute type KH_ATTR_MATERIAL, in the host's order
    std::vector<SceneLibraryPart> libraryParts;
    // The loaded library's folders, whose files a search finds when no library part has the name.
    LibraryFolders libraryFolders;
};

} // namespace simhost
