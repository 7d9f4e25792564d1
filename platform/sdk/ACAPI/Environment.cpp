#include "ACAPI/Environment.h"

#include <cstdint>

#include "ACAPI/HostConnection.h"

namespace ACAPI {

GSErrCode GetCurrentWindow(API_WindowInfo* window) {
    if (window == nullptr)
        return KH_ERR_BADPARS;
    return HostCall<&KHHostFunctions::environment, &KHEnvironmentFunctions::getCurrentWindow>(window);
}

GSErrCode ChangeWindow(const API_WindowInfo* window) {
    if (window == nullptr)
        return KH_ERR_BADPARS;
    return HostCall<&KHHostFunctions::environment, &KHEnvironmentFunctions::changeWindow>(window);
}

GSErrCode GetSpecialFolder(const API_SpecFolderID* folder, IO::Location* location) {
    if (folder == nullptr || location == nullptr)
        return KH_ERR_BADPARS;
    // The host writes into this fixed buffer and is told its full size; location changes only when
    // the call succeeds.
    char path[KH_PATH_SIZE] = {};
    const GSErrCode result =
        HostCall<&KHHostFunctions::environment, &KHEnvironmentFunctions::getSpecialFolder>(
            *folder, path, static_cast<int32_t>(sizeof path));
    if (result == NoError)
        *location = IO::Location(std::filesystem::path(path));
    return result;
}

GSErrCode GetProjectInfo(API_ProjectInfo* info) {
    if (info == nullptr)
        return KH_ERR_BADPARS;
    return HostCall<&KHHostFunctions::environment, &KHEnvironmentFunctions::getProjectInfo>(info);
}

void* GetMainWindow() {
    // Stays 0 unless the host fills it in, so a host without a window also yields null.
    uint64_t window = 0;
    if (HostCall<&KHHostFunctions::environment, &KHEnvironmentFunctions::getMainWindow>(&window) !=
        KH_NOERROR)
        return nullptr;
    // The handle travels as a 64-bit integer and is brought to pointer width before the cast.
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(window));
}

GSErrCode HoldTemporaryFile(const char* path, bool held) {
    return HostCall<&KHHostFunctions::environment, &KHEnvironmentFunctions::holdTemporaryFile>(
        path, static_cast<uint8_t>(held ? 1 : 0));
}

} // namespace ACAPI
