// The name of a temporary file made beside the file that it will replace.
#pragma once

#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace os {

// ".NAME.XXXXXXXXXXXXXXXX.tmp" for the file NAME in `folder`, `unique` in hexadecimal. NAME is cut,
// at the start of a UTF-8 character, so that the whole name fits the folder's file system: every name
// that the file system takes can then be replaced, however long it is.
inline std::string TemporaryNameBeside(const std::filesystem::path& folder, std::string_view name,
                                       std::uint64_t unique) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(unique));
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const std::size_t fits = static_cast<std::size_t>(limit > 0 ? limit : NAME_MAX);
    const std::size_t room = fits - 1 - std::string_view(suffix).size();
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name = name.substr(0, cut);
    }
    return "." + std::string(name) + suffix;
}

} // namespace os
