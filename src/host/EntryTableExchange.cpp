#include "host/EntryTableExchange.h"

#include "ACAPI/HostConnection.h"
#include "host/Generation.h"
#include "resources/AddOnResources.h"

namespace {

AddOnEntryFunctions entryFunctions;

bool Connected() {
    return ACAPI::HostFunctions() != nullptr;
}

Int32 Describe(KHAddOnDescription* description) {
    if (!Connected() || entryFunctions.describe == nullptr)
        return 0;
    return entryFunctions.describe(description);
}

template <GSErrCode (*AddOnEntryFunctions::*Entry)()> KHErr CallEntry() {
    if (!Connected() || entryFunctions.*Entry == nullptr)
        return KH_ERR_GENERAL;
    return (entryFunctions.*Entry)();
}

// The host's token is not needed: every host call carries the host's own pointer.
KHErr Initialize(void*) {
    return CallEntry<&AddOnEntryFunctions::initialize>();
}

} // namespace

void SetAddOnEntryFunctions(const AddOnEntryFunctions& functions) {
    entryFunctions = functions;
}

KHErr GetExportedFuncAddrs(KHEntryTable* table) {
    if (table == nullptr)
        return KH_ERR_BADPARS;
    table->versionWord = Generation::EntryVersionWord();
    table->describe = Describe;
    table->registerAddOn = CallEntry<&AddOnEntryFunctions::registerAddOn>;
    table->initialize = Initialize;
    table->release = CallEntry<&AddOnEntryFunctions::release>;
    table->apiNumber = Generation::ApiNumber();
    return KH_NOERROR;
}

KHErr SetImportedFuncAddrs(const KHHostFunctions* functions) {
    if (functions == nullptr)
        return KH_ERR_BADPARS;
    // A table of another generation has another layout.
    if (functions->generation != Generation::Number())
        return KH_ERR_NOTSUPPORTED;
    ACAPI::Connect(functions);
    // From here on the host may ask for the add-on's texts (its registration reads them).
    Resources::RegisterOwnModule();
    return KH_NOERROR;
}
