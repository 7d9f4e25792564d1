/*
 * Registers the add-on's file types and menus with the host and routes the host's callbacks to the
 * add-on's handlers. The host is given one shared C function for saves and one for menus; each
 * finds the handler in a map, by refCon or menu resource number. The Install functions fill those
 * maps, so a callback for a key that was never installed answers KH_ERR_GENERAL. Registration
 * records point into local strings and are valid only while the host call runs.
 */
#include "ACAPI/Registration.h"

#include <map>
#include <string>
#include <vector>

#include "ACAPI/HostConnection.h"
#include "RS/RS.h"

namespace ACAPI {

namespace {

// The host calls plain C functions; these hand each call on to the add-on's handler of that refCon or
// menu. No exception may cross back into the host.
std::map<Int32, APIIO3DSaveHandlerProc*>& Save3DHandlers() {
    // Built on first use, so the map exists even if another file's static initialisation installs
    // a handler.
    static std::map<Int32, APIIO3DSaveHandlerProc*> handlers;
    return handlers;
}

std::map<Int16, APIMenuCommandProc*>& MenuHandlers() {
    static std::map<Int16, APIMenuCommandProc*> handlers;
    return handlers;
}

KHErr CallSave3DHandler(const KHSave3DRequest* request) {
    if (request == nullptr)
        return KH_ERR_BADPARS;
    const auto found = Save3DHandlers().find(request->refCon);
    if (found == Save3DHandlers().end())
        return KH_ERR_GENERAL;
    try {
        // The path conversion can throw too, so it belongs inside the try block along with the
        // handler.
        IO::Location location{std::filesystem::path(request->path)};
        IO::Name name;
        location.GetLastLocalName(&name);
        // The record points at the two locals above; a handler that needs the location or name
        // after returning must copy them.
        const HostSaveParams params{request->method, request->refCon, &location, &name};
        return found->second(&params);
    } catch (...) {
        // Exceptions are reduced to a general error and their text is lost to the host.
        return KH_ERR_GENERAL;
    }
}

KHErr CallMenuHandler(int16_t menuStrResID, int32_t itemIndex) {
    const auto found = MenuHandlers().find(menuStrResID);
    if (found == MenuHandlers().end())
        return KH_ERR_GENERAL;
    try {
        const API_MenuParams params{menuStrResID, itemIndex};
        return found->second(&params);
    } catch (...) {
        return KH_ERR_GENERAL;
    }
}

// The pointers refer to the strings inside texts, which must outlive the result and stay
// unmodified.
std::vector<const char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<const char*> pointers;
    pointers.reserve(texts.size());
    for (const std::string& text : texts)
        pointers.push_back(text.c_str());
    return pointers;
}

std::vector<std::string> OwnStringList(Int16 number) {
    const GSResModule module = RS::OwnModule();
    // Without a resource module the list is empty, and a menu is then registered with no items or
    // prompts.
    return module != nullptr ? module->StringList(number) : std::vector<std::string>();
}

} // namespace

GSErrCode RegisterFileType(Int32 refCon, UInt32 fileType, UInt32 creator, const char* extension,
                           Int16 iconResID, Int16 descStrResID, Int16 descStrItem, Int16 methodFlags) {
    GS::UniString description;
    RSGetIndString(&description, descStrResID, descStrItem);
    // Copied into a named string because the record below keeps a bare pointer to the text until
    // the host call is done.
    const std::string descriptionText = description.ToCStr().Get();
    const KHFileTypeRegistration record{refCon,
                                        fileType,
                                        creator,
                                        extension != nullptr ? extension : "",
                                        iconResID,
                                        descStrResID,
                                        descStrItem,
                                        methodFlags,
                                        descriptionText.c_str()};
    return HostCall<&KHHostFunctions::registration, &KHRegistrationFunctions::registerFileType>(&record);
}

GSErrCode RegisterMenu(Int16 menuStrResID, Int16 promptStrResID, Int32 position, Int32 flags) {
    // The strings stay in named locals because the pointer lists and the record refer to them
    // right up to the host call.
    const std::vector<std::string> items = OwnStringList(menuStrResID);
    const std::vector<std::string> prompts = OwnStringList(promptStrResID);
    const std::vector<const char*> itemPointers = Pointers(items);
    const std::vector<const char*> promptPointers = Pointers(prompts);
    const KHMenuRegistration record{menuStrResID,
                                    promptStrResID,
                                    position,
                                    flags,
                                    itemPointers.data(),
                                    static_cast<int32_t>(itemPointers.size()),
                                    promptPointers.data(),
                                    static_cast<int32_t>(promptPointers.size())};
    return HostCall<&KHHostFunctions::registration, &KHRegistrationFunctions::registerMenu>(&record);
}

GSErrCode InstallFileTypeHandler3D(Int32 refCon, APIIO3DSaveHandlerProc* handler) {
    if (handler == nullptr)
        return KH_ERR_BADPARS;
    // The same function is installed for each refCon; the refCon inside the request tells them
    // apart later.
    const GSErrCode result =
        HostCall<&KHHostFunctions::registration, &KHRegistrationFunctions::installFileTypeHandler3D>(
            refCon, &CallSave3DHandler);
    // Stored only once the host has accepted, so a refused installation leaves the map as it was.
    // Installing again for the same refCon replaces the handler.
    if (result == NoError)
        Save3DHandlers()[refCon] = handler;
    return result;
}

GSErrCode InstallMenuHandler(Int16 menuStrResID, APIMenuCommandProc* handler) {
    if (handler == nullptr)
        return KH_ERR_BADPARS;
    const GSErrCode result =
        HostCall<&KHHostFunctions::registration, &KHRegistrationFunctions::installMenuHandler>(
            menuStrResID, &CallMenuHandler);
    // Same order as for save handlers: the map changes only after the host agrees.
    if (result == NoError)
        MenuHandlers()[menuStrResID] = handler;
    return result;
}

} // namespace ACAPI
