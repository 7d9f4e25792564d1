// Streams written by the programs that users run, read back with kubro-dump.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace testsupport {

// The built-in sample building, in place of a model file.
inline const std::string SampleModel = "--sample";

// Exports `model` (SampleModel or a model file) through kubro-host's 3D Save As into the add-on's
// file type, with every section on, for `generation` into `target`, and gives kubro-dump's JSON of it. A
// failed export or read is a test failure, and the result is then null.
nlohmann::json ExportWithEverySection(const std::string& model, int generation,
                                      const std::filesystem::path& target);

} // namespace testsupport
