/*
 * Asks the host for the project's location and takes its last part, with a resource text as the
 * fallback name.
 */
#include "frame/ProjectFileName.h"

#include <filesystem>

#include "IO/IOErrors.h"
#include "RS/RS.h"
#include "host/HostAdapter.h"
#include "resources/ResourceIds.h"

GSErrCode GetProjectFileName(IO::Name* name) {
    if (name == nullptr)
        return IO::BadLocation;
    char defaultText[256];
    RSGetIndString_ParamAdapter(defaultText, sizeof defaultText, Resources::MiscTextsList,
                                Resources::DefaultProjectNameItem);
    *name = IO::Name();
    API_ProjectInfo info{};
    const GSErrCode result = GetProjectInfo(&info);
    if (result == NoError && info.untitled == 0) {
        // The shared location counts only for a teamwork project that has one; path points into
        // info, so info must outlive its use.
        const char* path =
            info.teamwork != 0 && info.sharedLocation[0] != '\0' ? info.sharedLocation : info.location;
        return IO::Location(std::filesystem::path(path)).GetLastLocalName(name);
    }
    *name = IO::Name(defaultText);
    // An untitled project gets the default name together with NoError.
    return result;
}
