/*
 * Derives the plugin folder from the executable's path and walks it, counting the files whose
 * names fit the importer's patterns. The walk calls back into FileFound and FolderFound, which
 * pass each name to the wildcard matcher or to the folder test. The answer is taken from the count
 * after the walk has ended.
 */
#include "c4d/KUBRO_export_C4Dsearch.h"

#include "IO/Folder.h"
#include "IO/Location.h"

namespace {

const char* const importerPatterns[] = {"KUBRO_import*.cdl", "KUBRO_import*.cdl64", "KUBRO_import*.xdl64"};

} // namespace

bool MatchWildcard(const char* pattern, const char* text) {
    while (*pattern != '\0' && *pattern != '*') {
        if (*pattern == '?' ? *text == '\0' : *pattern != *text)
            return false;
        ++pattern;
        ++text;
    }
    if (*pattern == '\0')
        return *text == '\0';
    const char* rest = pattern + 1;
    if (*rest == '\0')
        return true;
    // The star tries each start in turn: for "KUBRO_import*.cdl" and "KUBRO_import_2.cdl", ".cdl"
    // fails at "_2.cdl" and "2.cdl", then fits at ".cdl". A name ending in ".cdl64" fails there,
    // since text is left over, and so has its own pattern.
    for (; *text != '\0'; ++text)
        if (MatchWildcard(rest, text))
            return true;
    return false;
}

// The member is a copy, so the caller's set need not outlive the search.
RecursiveFilePatternFind::RecursiveFilePatternFind(const IO::Folder& folder,
                                                   const GS::HashSet<GS::UniString>& patterns)
    : IO::TreeEnumerator(folder), patterns(patterns) {}

bool RecursiveFilePatternFind::CountMatchingFile(const IO::Name& name) {
    const GS::UniString::CStr nameText = name.ToString().ToCStr();
    for (const GS::UniString& pattern : patterns)
        if (MatchWildcard(pattern.ToCStr().Get(), nameText.Get()))
            ++matchCount;
    return false;
}

bool RecursiveFilePatternFind::AcceptFolder(const IO::Name& name) const {
    return name != skipFolderName;
}

bool FindImporterPlugin(const char* executablePath) {
    IO::Location location(GS::UniString(executablePath != nullptr ? executablePath : ""));
    if (location.IsEmpty())
        return false;
    IO::Name executableName;
    if (location.GetLastLocalName(&executableName) != NoError)
        return false;
    // The file name gives way to the folder: "/apps/c4d/program" becomes "/apps/c4d/plugins".
    location.DeleteLastLocalName();
    location.AppendToLocal(IO::Name("plugins"));
    const IO::Folder plugins(location, IO::Folder::Fail);
    if (plugins.GetStatus() != NoError)
        return false;
    GS::HashSet<GS::UniString> patterns;
    for (const char* pattern : importerPatterns)
        patterns.Add(GS::UniString(pattern));
    RecursiveFilePatternFind search(plugins, patterns);
    return search.Do() == NoError && search.matchCount >= 1;
}
