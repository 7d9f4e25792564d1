// The host's folder walker: visits every entry below a folder, at any depth.
//
// Entries of a folder are visited in the order of their names (byte order). A link is handed to
// LinkFound and then treated as what it points to; a folder reached twice, through links or
// otherwise, is entered only the first time, so that links never lead the walk in a loop. A link
// that points nowhere is only handed to LinkFound.
#pragma once

#include <set>
#include <utility>

#include "IO/Folder.h"
#include "IO/Name.h"

namespace IO {

class TreeEnumerator {
public:
    explicit TreeEnumerator(const Folder& folder) : root(folder.GetLocation()) {}
    virtual ~TreeEnumerator() = default;

    // Every entry, before it is handed on as a file or a folder.
    virtual void EntryFound(const Name&) {}
    // A file of the tree; true ends the walk at once (Do still reports NoError).
    virtual bool FileFound(const Name& name) = 0;
    // A folder of the tree; true enters it.
    virtual bool FolderFound(const Name& name) = 0;
    virtual void LinkFound(const Name&) {}
    virtual void FolderEntered(const Location&) {}
    virtual void FolderExited(const Location&) {}

    // Walks the tree: NoError when every folder entered could be read, else the first error; the
    // walk stops at that error.
    virtual GSErrCode Do();

private:
    // NoError, or the error at which the walk stopped; `stopped` is set when a handler ended it.
    GSErrCode Walk(const Location& folder, bool& stopped);

    Location root;
    std::set<std::pair<UInt64, UInt64>> enteredFolders; // device and inode of every folder entered
};

} // namespace IO
