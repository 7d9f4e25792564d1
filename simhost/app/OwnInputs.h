// Whether a file that a command would write is one of the files that it reads.
#pragma once

#include <filesystem>
#include <vector>

#include "HostSession.h"

namespace simhost {

// The input that `target` is: the same device and inode, so that a link or another spelling of the
// file is found too; when neither exists yet, the same path once links are resolved. Null for none.
const InputFile* InputAt(const std::vector<InputFile>& inputs, const std::filesystem::path& target);

} // namespace simhost
