// The names of files made beside a file: its temporary replacement, its lock, its kept copies.
#pragma once

#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace os {

// prefix + NAME + suffix for the file NAME in `folder`. NAME is cut, at the start of a UTF-8
// character, so that the whole name fits the folder's file system: every name that the file system
// takes then has its companions, however long it is.
inline std::string NameBeside(const std::filesystem::path& folder, std::string_view prefix,
                              std::string_view name, std::string_view suffix) {
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const std::size_t fits = static_cast<std::size_t>(limit > 0 ? limit : NAME_MAX);
    const std::size_t room = fits - prefix.size() - suffix.size();
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name = name.substr(0, cut);
    }
    return std::string(prefix) + std::string(name) + std::string(suffix);
}

// ".NAME.XXXXXXXXXXXXXXXX.tmp" for the file NAME in `folder`, `unique` in hexadecimal.
inline std::string TemporaryNameBeside(const std::filesystem::path& folder, std::string_view name,
                                       std::uint64_t unique) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(unique));
    return NameBeside(folder, ".", name, suffix);
}

} // namespace os
