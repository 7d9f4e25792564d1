// The resources that the host reads from an add-on's file before it loads it (FileResources.h): the
// records of the file's resource section, found through the ELF section headers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "FileResources.h"

namespace simhost {

class FileResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest section that the host reads from an add-on's file: far more than the resource section's
// identifier record or a library's section names take, and small enough to hold in memory.
constexpr std::uint64_t MaxSectionBytes = 1024 * 1024;

// The data of the resource `type` `number` in `file`; none when the file holds no such resource (also
// when it is no ELF file or has no resource section). Throws FileResourceError when the file cannot
// be read, when its section headers or the sections it reads run past its end, or when the resource
// section or the section names are larger than MaxSectionBytes (before a byte of them is read).
std::optional<std::vector<std::uint8_t>> ReadFileResource(const std::filesystem::path& file,
                                                          std::uint32_t type, std::int32_t number);

// The add-on identifier record of `file`. Throws FileResourceError, as for ReadFileResource, and
// also when the file carries no such record or one of another size than the host's record: a host
// loads no such add-on.
KHAddOnIdentifier ReadAddOnIdentifier(const std::filesystem::path& file);

} // namespace simhost
