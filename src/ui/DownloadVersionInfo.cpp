// The update check's download and reading of the version file.
#include <cstring>

#include "ACAPI/Environment.h"
#include "CH/CH.h"
#include "GS/UniString.h"
#include "IO/FileSystem.h"
#include "IO/Name.h"
#include "UrlDownload.h"
#include "host/AddOnVersion.h"
#include "host/HostAdapter.h"
#include "ui/IniFileReader.h"
#include "ui/KUBRO_export_Updater.h"
#include "ui/MakerSite.h"
#include "ui/VersionComparison.h"

namespace {

// Copies the value at once, since the reader's pointer holds just until the next GetValue. A
// missing key yields "UNKNOWN", and a long value is cut to the field's size.
void CopyValue(IniFileReader& reader, const char* key, char* text) {
    CHTruncate(reader.GetValue(key, "UNKNOWN"), text, VersionInfo::TextSize);
}

} // namespace

// The fields of `info` are written only when the version file could be opened and measured; on the
// other paths they keep what the caller had in them.
UpdateCheckResult DownloadVersionInfo(VersionInfo& info) {
    API_SpecFolderID folder = API_ApplicationFolder;
    IO::Location location;
    GetSpecialFolder(&folder, &location);
    location.DeleteLastLocalName();
    if (location.IsEmpty())
        return UpdateCheckNoConnection;
    location.AppendToLocal(IO::Name(VersionFileName));

    GS::UniString pathText;
    location.ToPath(&pathText);
    // Kept in a variable so that the characters behind path.Get() outlive the statements that use
    // them.
    const GS::UniString::CStr path = pathText.ToCStr();
    // A path cut to fit would download into another file than the one read.
    char localPath[1024];
    if (CHTruncate(path.Get(), localPath, sizeof localPath) != static_cast<Int32>(std::strlen(path.Get())))
        return UpdateCheckNoConnection;

    // The old file goes first: a failed download then leaves nothing to open, and the check
    // reports no connection instead of reading an earlier answer.
    IO::fileSystem.Delete(location);
    URLDownloadToFileA(nullptr, VersionFileAddress().c_str(), localPath, 0, nullptr);

    IniFileReader reader(location);
    UpdateCheckResult result = UpdateCheckNoConnection;
    if (reader.status == NoError) {
        CopyValue(reader, "name", info.name);
        CopyValue(reader, "version", info.version);
        CopyValue(reader, "date", info.date);
        CopyValue(reader, "downloadWin", info.downloadWin);
        result = CompareVersions(info.version, AddOnVersionText);
    }
    reader.Close();
    return result;
}
