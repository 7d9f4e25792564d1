/*
 * Settles a material's name, reference and kind from two sources. A positive external reference
 * names a host attribute, and its name is taken. Otherwise the model's own name is normalised by
 * its prefix and then searched among the host's materials, where a hit replaces the reference and
 * overrides the kind.
 */
#include "export/MaterialNaming.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "CH/CH.h"
#include "host/HostAdapter.h"

namespace {

constexpr const char* GDLMPrefix = "GDLM";
constexpr const char* PenPrefix = "PEN_MATERIAL";

bool StartsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// GDLM12_Oak and GDLM_Oak are one material of the host's library: both become GDLM_Oak.
void DropGDLMNumber(char* name) {
    // The first underscore decides: in GDLM12_Oak all before "_Oak" is replaced, and a name
    // without an underscore stays as it is.
    const char* underscore = std::strchr(name, '_');
    if (underscore == nullptr)
        return;
    // Built in a separate string because underscore points into the buffer that is overwritten
    // next.
    const std::string rewritten = std::string(GDLMPrefix) + underscore;
    // name is a bare pointer here, so the size comes from the struct: callers must pass a
    // MaterialNaming name buffer.
    CHTruncate(rewritten.c_str(), name, sizeof MaterialNaming::name);
}

// The number after the prefix, read as atoi reads it but without overflow; 0 when there is none.
Int32 PenNumber(const char* name) {
    const long number = std::strtol(name + std::strlen(PenPrefix), nullptr, 10);
    if (number > INT32_MAX)
        return INT32_MAX;
    // The lower bound is -INT32_MAX, not INT32_MIN, so that the caller can negate the result
    // without overflow.
    if (number < -INT32_MAX)
        return -INT32_MAX;
    return static_cast<Int32>(number);
}

} // namespace

MaterialNaming NameMaterial(const ModelerAPI::Material& material) {
    MaterialNaming naming;
    bool host = false, gdlm = false, pen = false;
    naming.reference = material.GetExternalReference();
    if (naming.reference > 0) {
        API_AttributeIndex index;
        MakeAttributeIndex(index, naming.reference);
        CHTruncate(GetAttributeName(API_MaterialID, index), naming.name, sizeof naming.name);
        host = true;
    } else {
        CHTruncate(material.GetName().ToCStr().Get(), naming.name, sizeof naming.name);
        if (StartsWith(naming.name, GDLMPrefix)) {
            gdlm = true;
            DropGDLMNumber(naming.name);
        } else if (StartsWith(naming.name, PenPrefix)) {
            pen = true;
            // PEN_MATERIAL7 gets reference -7, while a negative reference from the material itself
            // is kept.
            if (naming.reference == 0 && std::strlen(naming.name) > std::strlen(PenPrefix))
                if (const Int32 number = PenNumber(naming.name); number != 0)
                    naming.reference = -number;
        }
        API_AttributeIndex found;
        // Searches the rewritten name, so GDLM12_Oak is looked up as GDLM_Oak.
        if (const Int32 index = AttributeIndexToInt(SearchAttributeIndex(found, API_MaterialID, naming.name));
            index > 0) {
            naming.reference = index;
            host = true;
        }
    }
    // Comes after the search, so the placeholder text is not looked up as a material.
    if (naming.name[0] == '\0')
        CHTruncate("Unknown material", naming.name, sizeof naming.name);
    naming.kind = host ? HostMaterial : gdlm ? GDLMMaterial : pen ? PenMaterial : OtherMaterial;
    return naming;
}
