/*
 * Compares a target with each input in turn and returns the first match, as a pointer into the
 * caller's vector.
 */
#include "OwnInputs.h"

#include <sys/stat.h>

namespace simhost {

namespace {

bool SameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
    struct stat first {};
    struct stat second {};
    // stat follows links, so a link and the file it points to compare as equal.
    const bool firstExists = ::stat(one.c_str(), &first) == 0;
    const bool secondExists = ::stat(other.c_str(), &second) == 0;
    if (firstExists && secondExists)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    if (firstExists || secondExists)
        return false;
    std::error_code oneError, otherError;
    const std::filesystem::path oneResolved = std::filesystem::weakly_canonical(one, oneError);
    // Resolves the part of the path that exists and tidies the rest, so "new/../a.json" can match
    // "a.json". A path that cannot be resolved counts as different.
    const std::filesystem::path otherResolved = std::filesystem::weakly_canonical(other, otherError);
    return !oneError && !otherError && oneResolved == otherResolved;
}

} // namespace

const InputFile* InputAt(const std::vector<InputFile>& inputs, const std::filesystem::path& target) {
    for (const InputFile& input : inputs)
        if (!input.path.empty() && SameFile(input.path, target))
            return &input;
    return nullptr;
}

} // namespace simhost
