/*
 * Finds files of the library by name through an index held in memory. Load walks the folders and
 * fills one list of files and two maps from a lower-case name to a position in that list; both
 * public lookups go through Find, which triggers Load. The index is built at the first lookup with
 * an acceptable name and reused while the list of folders stays equal, so files added on disk
 * later are not noticed.
 */
#include "scene/LibraryFolders.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace simhost {

namespace {

std::string Key(const std::string& name) {
    std::string key = name;
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// A name that can only name a file inside a folder.
bool IsPlainName(const std::string& name) {
    // Two dots rule a name out wherever they stand, so "a..b" is refused as well.
    return !name.empty() && name.find("..") == std::string::npos && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

std::string DocumentNameOf(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    // Only the last extension goes: "lamp.v2.ies" becomes "lamp.v2". A name whose only dot comes
    // first, such as ".profile", stays whole.
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

// `folder` must already be canonical, because the comparison works on the path text. A link in
// /lib to /other/x resolves to "../other/x" and is refused.
bool LiesInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(file, error);
    if (error)
        return false;
    const std::filesystem::path relative = real.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// The regular files below the folder, in the order of their paths. Links to folders are not followed.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(folder, error);
    if (error)
        return found;
    std::filesystem::recursive_directory_iterator walk(
        real, std::filesystem::directory_options::skip_permission_denied, error);
    // An error ends the walk, and the files found up to then are kept.
    for (const std::filesystem::recursive_directory_iterator end; !error && walk != end;
         walk.increment(error)) {
        std::error_code kindError;
        if (walk->is_regular_file(kindError) && LiesInside(walk->path(), real))
            found.push_back(walk->path());
    }
    // Directory iteration has no specified order; sorting makes the choice between files of the
    // same name repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

void LibraryFolders::Load() const {
    // Before the first load the optional is empty and equals no list, not even an empty one.
    if (loadedFolders == folders)
        return;
    files.clear();
    byDocumentName.clear();
    byFileName.clear();
    for (const std::filesystem::path& folder : folders)
        for (const std::filesystem::path& path : FilesBelow(folder)) {
            LibraryFile file{path, DocumentNameOf(path.filename().string()), path.filename().string()};
            // try_emplace keeps the entry that is there, so the first file of a name wins. The
            // size before push_back is the position the file is about to get.
            byDocumentName.try_emplace(Key(file.documentName), files.size());
            byFileName.try_emplace(Key(file.fileName), files.size());
            files.push_back(std::move(file));
        }
    loadedFolders = folders;
}

std::optional<LibraryFile> LibraryFolders::Find(const std::unordered_map<std::string, std::size_t>& index,
                                                const std::string& name) const {
    if (!IsPlainName(name))
        return std::nullopt;
    // `index` refers to one of the member maps, which Load refills in place, so the reference
    // shows the new entries.
    Load();
    const auto found = index.find(Key(name));
    if (found == index.end())
        return std::nullopt;
    return files[found->second];
}

std::optional<LibraryFile> LibraryFolders::FindByDocumentName(const std::string& name) const {
    return Find(byDocumentName, name);
}

std::optional<LibraryFile> LibraryFolders::FindByFileName(const std::string& name) const {
    return Find(byFileName, name);
}

} // namespace simhost
