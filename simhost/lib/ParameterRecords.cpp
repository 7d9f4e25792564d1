/*
 * Copies the host's parameter list into the caller's fixed-size records and reports the full count
 * even when fewer fit.
 */
#include "ParameterRecords.h"

#include "HostText.h"

namespace simhost {

KHErr CopyParameters(const std::vector<SceneParameter>& parameters, KHParameter* records, int32_t capacity,
                     int32_t* count) {
    // Null records with capacity 0 pass, so a caller can ask for the count first.
    if (count == nullptr || (records == nullptr && capacity > 0))
        return KH_ERR_BADPARS;
    *count = static_cast<int32_t>(parameters.size());
    for (int32_t i = 0; i < capacity && i < *count; ++i) {
        const SceneParameter& parameter = parameters[static_cast<std::size_t>(i)];
        KHParameter& record = records[i];
        // Clearing drops whatever the caller's record held before.
        record = KHParameter{};
        record.typeID = parameter.type;
        record.typeMod = parameter.arrayModifier;
        CopyText(parameter.name, record.name, sizeof record.name);
        if (parameter.type == KH_PARAMTYPE_TEXT)
            CopyText(parameter.text, record.value.uStr, KH_PARAM_TEXT_LENGTH + 1);
        else
            record.value.real = parameter.number;
    }
    return KH_NOERROR;
}

} // namespace simhost
