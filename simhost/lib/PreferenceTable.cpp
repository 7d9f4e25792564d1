// The preference calls of the host table.
#include <cstdint>
#include <string>
#include <type_traits>

#include "HostLibrary.h"
#include "ServiceTables.h"
#include "TextReply.h"

namespace simhost {

namespace {

// One body serves both number calls; the type of `value` picks the branch at compile time. A
// missing value and a value of another type give the same KH_ERR_BADNAME, and `*value` is written
// only on success, so a default that the caller put there survives a failed read.
template <typename T>
KHErr Read(KHHost* host, const char* call, int32_t domain, const char* key, const char* name, T* value) {
    HostLibrary& library = HostLibrary::Of(host);
    // `key` and `name` become std::string on the way into the store, and a std::string cannot be
    // made from null.
    if (key == nullptr || name == nullptr || value == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check(call, name))
        return fault;
    const auto stored = library.Preferences().Read(domain, key, name);
    if constexpr (std::is_same_v<T, uint8_t>) {
        if (!stored || !stored->is_boolean())
            return KH_ERR_BADNAME;
        *value = stored->template get<bool>() ? 1 : 0;
    } else {
        // A number that no 32-bit integer holds was not stored by a 32-bit write: another type.
        if (!stored || !stored->is_number_integer() ||
            (stored->is_number_unsigned() && stored->template get<uint64_t>() > INT32_MAX))
            return KH_ERR_BADNAME;
        // Large unsigned numbers are refused above, before this conversion: 18446744073709551615
        // would turn into -1 here and pass the range test below.
        const auto number = stored->template get<int64_t>();
        if (number < INT32_MIN || number > INT32_MAX)
            return KH_ERR_BADNAME;
        *value = static_cast<int32_t>(number);
    }
    return KH_NOERROR;
}

KHErr ReadText(KHHost* host, int32_t domain, const char* key, const char* name, char* buffer,
               int32_t capacity, int32_t* length) {
    HostLibrary& library = HostLibrary::Of(host);
    if (key == nullptr || name == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check("preferences.readText", name))
        return fault;
    const auto stored = library.Preferences().Read(domain, key, name);
    if (!stored || !stored->is_string())
        return KH_ERR_BADNAME;
    // The reference points into `stored`, a local that lives until ReplyText has returned.
    return ReplyText(stored->get_ref<const std::string&>(), buffer, capacity, length);
}

// The JSON type of `value` decides which read call finds it again. KH_NOERROR says only that the
// change is in memory; whether it reaches the file is the answer of Flush.
KHErr Write(KHHost* host, const char* call, int32_t domain, const char* key, const char* name,
            nlohmann::json value) {
    HostLibrary& library = HostLibrary::Of(host);
    if (key == nullptr || name == nullptr)
        return KH_ERR_BADPARS;
    if (const KHErr fault = library.Faults().Check(call, name))
        return fault;
    library.Preferences().Set(domain, key, name, std::move(value));
    return KH_NOERROR;
}

// The changes wait in memory for the add-on's flush: a settings dialog's OK is one write of the file.
KHErr Flush(KHHost* host) {
    HostLibrary& library = HostLibrary::Of(host);
    // An injected fault returns before Persist, so the changes stay pending for a later flush.
    if (const KHErr fault = library.Faults().Check("preferences.flush"))
        return fault;
    if (library.Preferences().Persist())
        return KH_NOERROR;
    // The reason for the host's debug output, which the host program shows with a failure.
    library.Environment().WriteDebug(library.Preferences().Failure() + "\n");
    return KH_ERR_GENERAL;
}

// The entries are matched to the members of KHPreferenceFunctions by position, so their order must
// follow that struct.
const KHPreferenceFunctions table = {
    sizeof(KHPreferenceFunctions),
    [](KHHost* host, int32_t domain, const char* key, const char* name, int32_t* value) {
        return Read(host, "preferences.readInt", domain, key, name, value);
    },
    [](KHHost* host, int32_t domain, const char* key, const char* name, uint8_t* value) {
        return Read(host, "preferences.readBool", domain, key, name, value);
    },
    [](KHHost* host, int32_t domain, const char* key, const char* name, int32_t value) {
        return Write(host, "preferences.writeInt", domain, key, name, value);
    },
    [](KHHost* host, int32_t domain, const char* key, const char* name, uint8_t value) {
        // The comparison makes a JSON boolean, the only type that readBool accepts; the bare
        // uint8_t would be stored as a number. A 2 therefore reads back as 1.
        return Write(host, "preferences.writeBool", domain, key, name, value != 0);
    },
    ReadText,
    [](KHHost* host, int32_t domain, const char* key, const char* name, const char* value) {
        // Tested here because the std::string is built from `value` before Write runs its own
        // checks.
        if (value == nullptr)
            return KH_ERR_BADPARS;
        return Write(host, "preferences.writeText", domain, key, name, std::string(value));
    },
    [](KHHost* host, int32_t domain, const char* key) {
        HostLibrary& library = HostLibrary::Of(host);
        if (key == nullptr)
            return KH_ERR_BADPARS;
        // With no name in this call, the key is what a fault is matched against.
        if (const KHErr fault = library.Faults().Check("preferences.deleteKey", key))
            return fault;
        library.Preferences().Remove(domain, key);
        return KH_NOERROR;
    },
    Flush,
};

} // namespace

const KHPreferenceFunctions* PreferenceTable() {
    return &table;
}

} // namespace simhost
