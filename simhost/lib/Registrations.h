// What the add-on registered with the host, kept so that a test or the host program can call its
// handlers as the host would.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "RegistrationFunctions.h"

namespace simhost {

struct FileTypeRecord {
    int32_t refCon = 0;
    uint32_t fileType = 0;
    uint32_t creator = 0;
    std::string extension;
    int16_t iconResID = 0;
    int16_t descStrResID = 0;
    int16_t descStrItem = 0;
    int16_t methodFlags = 0;
    std::string description;
};

struct MenuRecord {
    int16_t menuStrResID = 0;
    int16_t promptStrResID = 0;
    int32_t position = 0;
    int32_t flags = 0;
    std::vector<std::string> items; // item 1 (the title) first
    std::vector<std::string> prompts;
};

struct Registrations {
    std::vector<FileTypeRecord> fileTypes;
    std::vector<MenuRecord> menus;
    std::map<int32_t, KHSave3DHandler> save3DHandlers; // by refCon
    std::map<int16_t, KHMenuHandler> menuHandlers;     // by menu string list

    // Calls the handlers as the host does; KH_ERR_NOTSUPPORTED when none is installed.
    KHErr Save3D(int32_t refCon, const std::filesystem::path& target, int32_t method = 0) const;
    KHErr ChooseMenuItem(int16_t menuStrResID, int32_t itemIndex) const;
};

} // namespace simhost
