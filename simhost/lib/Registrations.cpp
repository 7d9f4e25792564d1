/*
 * Finds the handler stored under a refCon or a menu string list and calls it, handing its result
 * back unchanged.
 */
#include "Registrations.h"

#include <cstring>

namespace simhost {

KHErr Registrations::Save3D(int32_t refCon, const std::filesystem::path& target, int32_t method) const {
    const auto handler = save3DHandlers.find(refCon);
    if (handler == save3DHandlers.end())
        return KH_ERR_NOTSUPPORTED;
    KHSave3DRequest request{};
    request.method = method;
    request.refCon = refCon;
    const std::string path = target.string();
    // The terminating NUL needs a place too, so a path exactly as long as the field is refused.
    if (path.size() >= sizeof request.path)
        return KH_ERR_BADPARS;
    std::memcpy(request.path, path.c_str(), path.size() + 1);
    return handler->second(&request);
}

KHErr Registrations::ChooseMenuItem(int16_t menuStrResID, int32_t itemIndex) const {
    const auto handler = menuHandlers.find(menuStrResID);
    if (handler == menuHandlers.end())
        return KH_ERR_NOTSUPPORTED;
    return handler->second(menuStrResID, itemIndex);
}

} // namespace simhost
