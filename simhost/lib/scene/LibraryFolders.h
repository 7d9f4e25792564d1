// The folders of the loaded library, whose files (pictures, light profiles, any other file) the
// host finds by document name or by file name. A name never leads outside the folders: one that
// holds ".." or a path separator finds nothing, and files that links make appear inside a folder
// while they lie outside it are not part of the library.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace simhost {

struct LibraryFile {
    std::filesystem::path location;
    std::string documentName; // the file's name without its extension
    std::string fileName;
};

class LibraryFolders {
public:
    // Searched in this order, each with its subfolders; the first file of a name counts.
    std::vector<std::filesystem::path> folders;

    // Names are compared ignoring the case of ASCII letters.
    std::optional<LibraryFile> FindByDocumentName(const std::string& name) const;
    std::optional<LibraryFile> FindByFileName(const std::string& name) const;

private:
    // The library is read once and read again when the folders change.
    void Load() const;
    std::optional<LibraryFile> Find(const std::unordered_map<std::string, std::size_t>& index,
                                    const std::string& name) const;

    mutable std::optional<std::vector<std::filesystem::path>> loadedFolders;
    mutable std::vector<LibraryFile> files;
    mutable std::unordered_map<std::string, std::size_t> byDocumentName;
    mutable std::unordered_map<std::string, std::size_t> byFileName;
};

} // namespace simhost
