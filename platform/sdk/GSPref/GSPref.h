// The host's preference store: values under a key of a root of one domain.
#pragma once

#include "GS/Types.h"
#include "GS/UniString.h"

namespace GSPref {

class IRoot;
// Releases the root; 0 when what it wrote is kept, else the store's error.
GSErrCode CloseRootKey(IRoot* root);

// The integer and boolean values that a root writes are kept when the root is released; a text and a
// key's removal are kept at once, as their callers take the call's result for the store's.
class IRoot {
public:
    explicit IRoot(Int32 domain) : domain(domain) {}

    // A value that is missing, or stored as another type, gives the default without an error; any
    // other failure gives the default and the host's error. The last argument keeps the host's signature.
    GSErrCode ReadInt(const char* key, const char* name, Int32* value, Int32 defaultValue, Int32 flags) const;
    GSErrCode ReadBool(const char* key, const char* name, bool* value, bool defaultValue, Int32 flags) const;
    GSErrCode ReadText(const char* key, const char* name, GS::UniString* value,
                       const GS::UniString& defaultValue, Int32 flags) const;
    GSErrCode WriteInt(const char* key, const char* name, Int32 value);
    GSErrCode WriteBool(const char* key, const char* name, bool value);
    GSErrCode WriteText(const char* key, const char* name, const GS::UniString& value);
    // Removes the key with every value under it.
    GSErrCode DeleteKey(const char* key);

private:
    friend GSErrCode CloseRootKey(IRoot* root);
    // Keeps what was written so far: 0, or the host's error when the store could not keep it.
    GSErrCode Flush();

    Int32 domain;
};

IRoot* OpenRootKey(Int32 domain);

} // namespace GSPref
