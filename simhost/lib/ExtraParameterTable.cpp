// The extra parameter calls of the host table: the parameters of materials and element lights.
#include <string>

#include "HostLibrary.h"
#include "ServiceTables.h"
#include "TextReply.h"
#include "scene/Numbered.h"

namespace simhost {

namespace {

// Finds the parameter list that an owner record points to, or null when the owner is null, its
// kind is unknown, or no such material, element or light exists. The number means a material or an
// element depending on the kind, and the light field is read only for lights. The result points
// into the scene itself, so it must not be kept across a change to the scene.
const std::vector<SceneExtraParameter>* ParametersOf(KHHost* host, const KHParameterOwner* owner) {
    if (owner == nullptr)
        return nullptr;
    const SceneModel& model = HostLibrary::Of(host).GetScene().model;
    if (owner->kind == KH_PARAMETERS_OF_MATERIAL) {
        const SceneMaterial* material = Numbered(model.materials, owner->number);
        return material != nullptr ? &material->parameters : nullptr;
    }
    if (owner->kind == KH_PARAMETERS_OF_LIGHT) {
        const SceneElement* element = Numbered(model.elements, owner->number);
        const SceneLight* light = element != nullptr ? Numbered(element->lights, owner->light) : nullptr;
        return light != nullptr ? &light->parameters : nullptr;
    }
    return nullptr;
}

// Positions count from 1: in a list of three, position 1 is the first entry, while 0 and 4 give
// null. The test for less than 1 is needed because 0 would pass the size test and then index
// before the first entry.
const SceneExtraParameter* ParameterAt(KHHost* host, const KHParameterOwner* owner, int32_t position) {
    const std::vector<SceneExtraParameter>* parameters = ParametersOf(host, owner);
    if (parameters == nullptr || position < 1 || static_cast<std::size_t>(position) > parameters->size())
        return nullptr;
    return &(*parameters)[static_cast<std::size_t>(position - 1)];
}

// The detail of a fault: the owner's kind, number and light, and the position, as "1/3/0/2". It is
// spelt only when a rule names the call, as every material is asked for its parameters.
KHErr Check(KHHost* host, const char* call, const KHParameterOwner* owner, int32_t position = 0) {
    return HostLibrary::Of(host).Faults().CheckLazily(call, [&] {
        if (owner == nullptr)
            return std::string();
        return std::to_string(owner->kind) + "/" + std::to_string(owner->number) + "/" +
               std::to_string(owner->light) + "/" + std::to_string(position);
    });
}

// The fault rules are asked before the owner is looked up, here and in the calls below, so a
// rule's error wins over KH_ERR_BADINDEX and a call with a bad owner still counts against the
// rule. An owner without parameters is no error: its count is 0.
KHErr GetParameterCount(KHHost* host, const KHParameterOwner* owner, int32_t* count) {
    if (KHErr err = Check(host, "extraParameters.getParameterCount", owner))
        return err;
    const std::vector<SceneExtraParameter>* parameters = ParametersOf(host, owner);
    if (parameters == nullptr)
        return KH_ERR_BADINDEX;
    *count = static_cast<int32_t>(parameters->size());
    return KH_NOERROR;
}

// Describes the parameter but carries none of its values; those are fetched item by item through
// GetParameterText and GetParameterItem.
KHErr GetParameter(KHHost* host, const KHParameterOwner* owner, int32_t position, KHExtraParameter* record) {
    if (KHErr err = Check(host, "extraParameters.getParameter", owner, position))
        return err;
    const SceneExtraParameter* found = ParameterAt(host, owner, position);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    *record = KHExtraParameter{};
    record->type = found->type;
    record->isArray = found->isArray ? 1 : 0;
    record->dim1 = found->dim1;
    record->dim2 = found->dim2;
    record->number = found->number;
    return KH_NOERROR;
}

KHErr GetParameterName(KHHost* host, const KHParameterOwner* owner, int32_t position, char* buffer,
                       int32_t capacity, int32_t* length) {
    if (KHErr err = Check(host, "extraParameters.getParameterName", owner, position))
        return err;
    const SceneExtraParameter* found = ParameterAt(host, owner, position);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    return ReplyText(found->name, buffer, capacity, length);
}

KHErr GetParameterText(KHHost* host, const KHParameterOwner* owner, int32_t position, int32_t i, int32_t j,
                       char* buffer, int32_t capacity, int32_t* length) {
    // The detail holds the position but not i and j, so a rule with a detail applies to every item
    // of that parameter.
    if (KHErr err = Check(host, "extraParameters.getParameterText", owner, position))
        return err;
    const SceneExtraParameter* found = ParameterAt(host, owner, position);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    // Indexes 0, 0 on a parameter that is no array ask for its single text. On an array the same
    // indexes go on to ItemPosition like any others.
    if (i == 0 && j == 0 && !found->isArray)
        return ReplyText(found->text, buffer, capacity, length);
    // The number of stored texts is passed along with the indexes, and a negative answer means
    // that there is no such item; it has to be tested before the cast to an unsigned index.
    const long item = found->ItemPosition(i, j, found->texts.size());
    if (item < 0)
        return KH_ERR_BADINDEX;
    return ReplyText(found->texts[static_cast<std::size_t>(item)], buffer, capacity, length);
}

KHErr GetParameterItem(KHHost* host, const KHParameterOwner* owner, int32_t position, int32_t i, int32_t j,
                       double* value) {
    if (KHErr err = Check(host, "extraParameters.getParameterItem", owner, position))
        return err;
    const SceneExtraParameter* found = ParameterAt(host, owner, position);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    // Numbers have no shortcut for 0, 0 as texts do: every request goes through ItemPosition,
    // measured against the numbers rather than the texts.
    const long item = found->ItemPosition(i, j, found->numbers.size());
    if (item < 0)
        return KH_ERR_BADINDEX;
    *value = found->numbers[static_cast<std::size_t>(item)];
    return KH_NOERROR;
}

// The fields are filled by position, so a new call must take the same place here as in the struct.
const KHExtraParameterFunctions table = {
    sizeof(KHExtraParameterFunctions),
    GetParameterCount,
    GetParameter,
    GetParameterName,
    GetParameterText,
    GetParameterItem,
};

} // namespace

const KHExtraParameterFunctions* ExtraParameterTable() {
    return &table;
}

} // namespace simhost
