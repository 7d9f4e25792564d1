/*
 * Walks a folder tree depth first and reports what it meets through the virtual handlers. Do
 * starts at the root, and Walk calls itself for each subfolder that FolderFound accepts. The set
 * of entered folders and the stopped flag are shared by all levels, so a stop or an error deep
 * down ends every loop above it.
 */
#include "IO/TreeEnumerator.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "IO/IOErrors.h"

namespace IO {

namespace {

// The names in a folder, sorted; false when the folder cannot be read.
bool ReadNames(const std::filesystem::path& folder, std::vector<std::filesystem::path>& names) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return false;
    for (const auto end = std::filesystem::directory_iterator(); entries != end; entries.increment(error)) {
        if (error)
            return false;
        names.push_back(entries->path().filename());
    }
    // A failed increment turns the iterator into the end iterator, so the loop ends as if the
    // folder were complete; only this test tells the two apart.
    if (error)
        return false;
    std::sort(names.begin(), names.end());
    return true;
}

Name NameOf(const std::filesystem::path& name) {
    const std::u8string bytes = name.u8string();
    return Name(std::string(bytes.begin(), bytes.end()).c_str());
}

} // namespace

GSErrCode TreeEnumerator::Do() {
    // Without this, a second Do would find the root already entered and visit nothing.
    enteredFolders.clear();
    bool stopped = false;
    return Walk(root, stopped);
}

GSErrCode TreeEnumerator::Walk(const Location& folder, bool& stopped) {
    const std::filesystem::path& path = folder.ToNativePath();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return FileNotFound;
    // Device and inode identify a folder whatever path led to it. A repeat is no error: the walk
    // goes on with the next entry.
    if (!enteredFolders.emplace(info.st_dev, info.st_ino).second)
        return NoError;
    std::vector<std::filesystem::path> names;
    if (!ReadNames(path, names))
        return AccessDenied;
    FolderEntered(folder);
    GSErrCode result = NoError;
    for (const std::filesystem::path& entry : names) {
        const std::filesystem::path entryPath = path / entry;
        const Name name = NameOf(entry);
        EntryFound(name);
        struct stat linkInfo {};
        // lstat looks at the link itself, while the stat below follows it to its target.
        if (::lstat(entryPath.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode))
            LinkFound(name);
        struct stat target {};
        if (::stat(entryPath.c_str(), &target) != 0)
            continue; // gone since the folder was read, or a link to nothing
        if (S_ISDIR(target.st_mode)) {
            if (FolderFound(name))
                result = Walk(Location(entryPath), stopped);
        } else {
            stopped = FileFound(name);
        }
        if (result != NoError || stopped)
            break;
    }
    // Reached after a stop or an error below as well, so each FolderEntered gets its FolderExited
    // unless a handler throws.
    FolderExited(folder);
    return result;
}

} // namespace IO
