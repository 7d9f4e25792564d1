// Whether the Kubro importer is installed in a Cinema 4D: a search for its files below the
// "plugins" folder beside the executable, leaving out every folder named "res".
#pragma once

#include "GS/HashSet.h"
#include "GS/UniString.h"
#include "IO/Name.h"
#include "IO/TreeEnumerator.h"

// True when a file matching one of the importer's name patterns lies below the "plugins" folder
// beside `executablePath` (a native path), outside folders named "res". False for an empty path, a
// path without a file name, no "plugins" folder, or a walk that failed.
bool FindImporterPlugin(const char* executablePath);

// True when the whole `text` matches the whole `pattern`, byte by byte and case-sensitively:
// '*' stands for any run of bytes (also none), '?' for exactly one.
bool MatchWildcard(const char* pattern, const char* text);

// Counts the files whose names match the patterns, once per pattern matched.
class RecursiveFilePatternFind : public IO::TreeEnumerator {
public:
    RecursiveFilePatternFind(const IO::Folder& folder, const GS::HashSet<GS::UniString>& patterns);

    // Adds one to matchCount for each pattern that the name matches; always false (go on).
    bool CountMatchingFile(const IO::Name& name);
    // True (enter) for every folder but one named skipFolderName.
    bool AcceptFolder(const IO::Name& name) const;

    bool FileFound(const IO::Name& name) override { return CountMatchingFile(name); }
    bool FolderFound(const IO::Name& name) override { return AcceptFolder(name); }

    GS::HashSet<GS::UniString> patterns;
    UInt32 matchCount = 0;
    IO::Name skipFolderName{"res"};
};
