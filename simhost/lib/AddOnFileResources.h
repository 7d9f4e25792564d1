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

// The data of the resource `type` `number` in `file`; none when the file holds no such resource (also
// when it is no ELF file or has no resource section). Throws FileResourceError when the file cannot
// be read, or its section headers or resource section run past its end.
std::optional<std::vector<std::uint8_t>> ReadFileResource(const std::filesystem::path& file,
                                                          std::uint32_t type, std::int32_t number);

// The add-on identifier record of `file`. Throws FileResourceError, as for ReadFileResource, and
// also when the file carries no such record or one of another size than the host's record: a host
// loads no such add-on.
KHAddOnIdentifier ReadAddOnIdentifier(const std::filesystem::path& file);

} // namespace simhost
