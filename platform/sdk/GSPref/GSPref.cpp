#include "GSPref/GSPref.h"

#include "ACAPI/HostConnection.h"
#include "GS/MemoryManager.h"

namespace GSPref {

GSErrCode IRoot::ReadInt(const char* key, const char* name, Int32* value, Int32 defaultValue, Int32) const {
    Int32 stored = defaultValue;
    const GSErrCode result = ACAPI::HostCall<&KHHostFunctions::preferences, &KHPreferenceFunctions::readInt>(
        domain, key, name, &stored);
    *value = result == NoError ? stored : defaultValue;
    return result;
}

GSErrCode IRoot::ReadBool(const char* key, const char* name, bool* value, bool defaultValue, Int32) const {
    UInt8 stored = defaultValue ? 1 : 0;
    const GSErrCode result = ACAPI::HostCall<&KHHostFunctions::preferences, &KHPreferenceFunctions::readBool>(
        domain, key, name, &stored);
    *value = result == NoError ? stored != 0 : defaultValue;
    return result;
}

GSErrCode IRoot::WriteInt(const char* key, const char* name, Int32 value) {
    return ACAPI::HostCall<&KHHostFunctions::preferences, &KHPreferenceFunctions::writeInt>(domain, key, name,
                                                                                            value);
}

GSErrCode IRoot::WriteBool(const char* key, const char* name, bool value) {
    return ACAPI::HostCall<&KHHostFunctions::preferences, &KHPreferenceFunctions::writeBool>(
        domain, key, name, static_cast<UInt8>(value ? 1 : 0));
}

IRoot* OpenRootKey(Int32 domain) {
    return GS::NewObject<IRoot>(domain);
}

void CloseRootKey(IRoot* root) {
    GS::DeleteObject(root);
}

} // namespace GSPref
