// Single values of a library part's parameter list, found by name.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "BM/BM.h"
#include "CH/CH.h"
#include "host/HostAdapter.h"

namespace {

constexpr Int32 TextBufferSize = 256;

// The first single value of that name (compared without regard to case) and kind.
const API_AddParType* FindParameter(API_AddParType** params, const char* name, bool text) {
    if (params == nullptr || *params == nullptr)
        return nullptr;
    const GSSize count =
        BMGetHandleSize(reinterpret_cast<GSHandle>(params)) / static_cast<GSSize>(sizeof(API_AddParType));
    for (GSSize i = 0; i < count; ++i) {
        const API_AddParType& parameter = (*params)[i];
        const bool isText = parameter.typeID == APIParT_CString;
        if (parameter.typeMod != 0 || isText != text)
            continue;
        const std::string parameterName(parameter.name, ::strnlen(parameter.name, sizeof parameter.name));
        if (CHCompareTexts(parameterName.c_str(), name, GS::CaseComparison::Insensitive) == 0)
            return &parameter;
    }
    return nullptr;
}

} // namespace

bool GetLibPartStringParam(API_AddParType** params, const char* name, char* text) {
    const API_AddParType* parameter = FindParameter(params, name, true);
    if (parameter == nullptr || text == nullptr)
        return false;
    const auto& units = parameter->value.uStr;
    // A host record without its NUL is read up to its field's end, never past it.
    const auto end = std::find(std::begin(units), std::end(units), u'\0');
    const GS::UniString value(std::u16string(std::begin(units), end));
    CHTruncate(value.ToCStr().Get(), text, TextBufferSize);
    return true;
}

bool GetLibPartNumParam(API_AddParType** params, const char* name, double* value) {
    const API_AddParType* parameter = FindParameter(params, name, false);
    if (parameter == nullptr || value == nullptr)
        return false;
    *value = parameter->value.real;
    return true;
}
