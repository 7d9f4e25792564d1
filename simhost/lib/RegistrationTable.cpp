// The registration calls of the host table.
#include "HostLibrary.h"
#include "ServiceTables.h"

namespace simhost {

namespace {

std::string TextOf(const char* text) {
    return text != nullptr ? text : "";
}

// Copies the texts, so the record does not depend on the caller's memory afterwards. A null list
// gives an empty result whatever the count, while a null entry within a list becomes an empty
// string, so that later entries keep their positions.
std::vector<std::string> TextsOf(const char* const* texts, int32_t count) {
    std::vector<std::string> result;
    for (int32_t i = 0; texts != nullptr && i < count; ++i)
        result.push_back(TextOf(texts[i]));
    return result;
}

KHErr RegisterFileType(KHHost* host, const KHFileTypeRegistration* fileType) {
    HostLibrary& library = HostLibrary::Of(host);
    if (fileType == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("registration.registerFileType"))
        return fault;
    // Registrations are added in the order of the calls, and a repeated one is added again.
    library.Registered().fileTypes.push_back(
        FileTypeRecord{fileType->refCon, fileType->fileType, fileType->creator, TextOf(fileType->extension),
                       fileType->iconResID, fileType->descStrResID, fileType->descStrItem,
                       fileType->methodFlags, TextOf(fileType->description)});
    return KH_NOERROR;
}

KHErr RegisterMenu(KHHost* host, const KHMenuRegistration* menu) {
    HostLibrary& library = HostLibrary::Of(host);
    if (menu == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("registration.registerMenu"))
        return fault;
    // Items and prompts each have their own count, and the two are not compared.
    library.Registered().menus.push_back(MenuRecord{menu->menuStrResID, menu->promptStrResID, menu->position,
                                                    menu->flags, TextsOf(menu->items, menu->itemCount),
                                                    TextsOf(menu->prompts, menu->promptCount)});
    return KH_NOERROR;
}

KHErr InstallFileTypeHandler3D(KHHost* host, int32_t refCon, KHSave3DHandler handler) {
    HostLibrary& library = HostLibrary::Of(host);
    if (handler == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("registration.installFileTypeHandler3D"))
        return fault;
    // Handlers are kept by refCon, so installing another for the same refCon replaces the first.
    // Whether a file type with that refCon was registered is not checked, so the two calls may
    // come in either order.
    library.Registered().save3DHandlers[refCon] = handler;
    return KH_NOERROR;
}

KHErr InstallMenuHandler(KHHost* host, int16_t menuStrResID, KHMenuHandler handler) {
    HostLibrary& library = HostLibrary::Of(host);
    if (handler == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("registration.installMenuHandler"))
        return fault;
    // Kept by the menu's string resource ID in the same way: the last handler installed for an ID
    // is the one that counts.
    library.Registered().menuHandlers[menuStrResID] = handler;
    return KH_NOERROR;
}

// The functions must stand in the order of KHRegistrationFunctions, as the entries carry no
// designators.
const KHRegistrationFunctions table = {
    sizeof(KHRegistrationFunctions), RegisterFileType,   RegisterMenu,
    InstallFileTypeHandler3D,        InstallMenuHandler,
};

} // namespace

const KHRegistrationFunctions* RegistrationTable() {
    return &table;
}

} // namespace simhost
