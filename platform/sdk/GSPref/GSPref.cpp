/*
 * Carries preference reads and writes to the host's function table through ACAPI::HostCall, tied
 * to the domain that the root was opened with. A read sets the caller's variable whatever the
 * result, and ReadResult then decides which failures the caller sees. Integer and boolean writes
 * wait for a flush, which CloseRootKey makes before it frees the root, while texts and key
 * removals flush at once. An opened root therefore has to end in CloseRootKey.
 */
#include "GSPref/GSPref.h"

#include <string>

#include "ACAPI/HostConnection.h"
#include "ACAPI/HostText.h"
#include "GS/MemoryManager.h"

namespace GSPref {

namespace {

// The host answers a value that is missing, or stored as another type, as a bad name: that read
// gives the default and succeeds. Any other failure is the caller's to see.
GSErrCode ReadResult(KHErr result) {
    return result == KH_ERR_BADNAME ? NoError : result;
}

} // namespace

GSErrCode IRoot::ReadInt(const char* key, const char* name, Int32* value, Int32 defaultValue, Int32) const {
    // With a default of 5 and a name that is missing, the host answers KH_ERR_BADNAME, *value
    // becomes 5 and the caller gets 0.
    Int32 stored = defaultValue;
    const GSErrCode result = ACAPI::HostCall<&KHHostFunctions::preferences, &KHPreferenceFunctions::readInt>(
        domain, key, name, &stored);
    *value = result == NoError ? stored : defaultValue;
    return ReadResult(result);
}

GSErrCode IRoot::ReadBool(const char* key, const char* name, bool* value, bool defaultValue, Int32) const {
    // The boolean crosses the host's interface as a byte, and any byte but 0 reads back as true.
    UInt8 stored = defaultValue ? 1 : 0;
    const GSErrCode result = ACAPI::HostCall<&KHHostFunctions::preferences, &KHPreferenceFunctions::readBool>(
        domain, key, name, &stored);
    *value = result == NoError ? stored != 0 : defaultValue;
    return ReadResult(result);
}

GSErrCode IRoot::ReadText(const char* key, const char* name, GS::UniString* value,
                          const GS::UniString& defaultValue, Int32) const {
    std::string stored;
    const GSErrCode result = ACAPI::ReadHostText(
        [&](char* buffer, Int32 capacity, Int32* length) {
            return ACAPI::HostCall<&KHHostFunctions::preferences, &KHPreferenceFunctions::readText>(
                domain, key, name, buffer, capacity, length);
        },
        stored);
    *value = result == NoError ? GS::UniString(stored.c_str(), CC_UTF8) : defaultValue;
    return ReadResult(result);
}

GSErrCode IRoot::WriteInt(const char* key, const char* name, Int32 value) {
    return ACAPI::HostCall<&KHHostFunctions::preferences, &KHPreferenceFunctions::writeInt>(domain, key, name,
                                                                                            value);
}

GSErrCode IRoot::WriteBool(const char* key, const char* name, bool value) {
    return ACAPI::HostCall<&KHHostFunctions::preferences, &KHPreferenceFunctions::writeBool>(
        domain, key, name, static_cast<UInt8>(value ? 1 : 0));
}

GSErrCode IRoot::WriteText(const char* key, const char* name, const GS::UniString& value) {
    // The converted text is a temporary that lives to the end of this statement, so its pointer
    // holds for the whole host call. Keeping the pointer in a variable beforehand would leave it
    // dangling.
    const GSErrCode result =
        ACAPI::HostCall<&KHHostFunctions::preferences, &KHPreferenceFunctions::writeText>(
            domain, key, name, value.ToCStr(0, MaxUSize, CC_UTF8).Get());
    return result == NoError ? Flush() : result;
}

GSErrCode IRoot::DeleteKey(const char* key) {
    const GSErrCode result =
        ACAPI::HostCall<&KHHostFunctions::preferences, &KHPreferenceFunctions::deleteKey>(domain, key);
    // A failed removal gives its own error and skips the flush.
    return result == NoError ? Flush() : result;
}

GSErrCode IRoot::Flush() {
    const GSErrCode result = ACAPI::HostCall<&KHHostFunctions::preferences, &KHPreferenceFunctions::flush>();
    return result == KH_ERR_NOTSUPPORTED ? NoError : result; // that host kept each write at once
}

// The root lies in the host's memory manager, so CloseRootKey must release it, not a plain delete.
IRoot* OpenRootKey(Int32 domain) {
    return GS::NewObject<IRoot>(domain);
}

GSErrCode CloseRootKey(IRoot* root) {
    // The flush needs the live root, so its result is taken first. The root is freed even when the
    // flush fails, and the caller must not use it again.
    const GSErrCode result = root->Flush();
    GS::DeleteObject(root);
    return result;
}

} // namespace GSPref
