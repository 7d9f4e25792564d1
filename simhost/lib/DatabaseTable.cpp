// The database calls of the host table.
#include <cstring>
#include <string>

#include "CameraCalls.h"
#include "ElementTypeNames.h"
#include "ExtraDataParts.h"
#include "HostLibrary.h"
#include "HostText.h"
#include "ParameterRecords.h"
#include "ServiceTables.h"
#include "TextReply.h"
#include "scene/GuidText.h"

namespace simhost {

namespace {

SceneModel& ModelOf(KHHost* host) {
    return HostLibrary::Of(host).GetScene().model;
}

FaultInjector& FaultsOf(KHHost* host) {
    return HostLibrary::Of(host).Faults();
}

// The counterpart of the conversion in CameraCalls.cpp: the bytes are copied in order, with no
// reordering of fields.
SceneGuid FromHost(const KHGuid& guid) {
    SceneGuid result;
    std::memcpy(result.data(), guid.bytes, result.size());
    return result;
}

// The fault set for this call on this element, if any. Faults name an element by the text form of
// its GUID, which is only made when a rule names the call, as every walk of the export looks every
// element up.
KHErr ElementFault(KHHost* host, std::string_view call, const KHGuid* guid) {
    return FaultsOf(host).CheckLazily(call, [&] { return GuidText(FromHost(*guid)); });
}

// The database record of a GUID, or null when the database has none.
const SceneElement* RecordOf(KHHost* host, const KHGuid* guid) {
    const SceneElement* element = ModelOf(host).FindElement(FromHost(*guid));
    // The model can hold elements that are not in the database; these are treated as unknown
    // GUIDs.
    return element != nullptr && element->inDatabase ? element : nullptr;
}

KHErr GetElementRecord(KHHost* host, const KHGuid* guid, uint64_t, KHElementRecord* record) {
    if (guid == nullptr || record == nullptr)
        return KH_ERR_BADPARS;
    if (KHErr err = ElementFault(host, "database.getElementRecord", guid))
        return err;
    const SceneElement* element = RecordOf(host, guid);
    if (element == nullptr)
        return CameraElementRecord(HostLibrary::Of(host).GetScene().cameras, *guid, record);
    // The caller hands a cleared record: only the parts of the element's kind are written, as the
    // walks of an export look every element up several times and the record is mostly camera parts.
    record->guid = *guid;
    record->typeId = element->typeId;
    record->variation = element->variation;
    record->layer = element->layer;
    record->story = element->story;
    if (element->typeId == kObjectType || element->typeId == kLampType) {
        const SceneObjectPart& object = element->object;
        record->object =
            KHObjectPart{object.x, object.y, object.elevation,   object.angle,
                         object.a, object.b, object.libraryPart, static_cast<uint8_t>(object.mirrored)};
    }
    return KH_NOERROR;
}

KHErr GetElementTypeName(KHHost* host, int32_t typeId, int32_t variation, const KHGuid*, char* buffer,
                         int32_t capacity, int32_t* length) {
    if (KHErr err =
            FaultsOf(host).CheckLazily("database.getElementTypeName", [&] { return std::to_string(typeId); }))
        return err;
    const std::string* name = ElementTypeName(ModelOf(host), typeId, variation);
    if (name == nullptr)
        return KH_ERR_BADINDEX;
    return ReplyText(*name, buffer, capacity, length);
}

// Works in two calls like the element list: null stories ask for the count, and a buffer smaller
// than the count is refused whole, with the count already set.
KHErr GetStories(KHHost* host, KHStory* stories, int32_t capacity, int32_t* count) {
    if (count == nullptr)
        return KH_ERR_BADPARS;
    if (KHErr err = FaultsOf(host).Check("database.getStories"))
        return err;
    const std::vector<SceneStory>& scene = ModelOf(host).stories;
    *count = static_cast<int32_t>(scene.size());
    if (stories == nullptr)
        return KH_NOERROR;
    if (capacity < *count)
        return KH_ERR_BADPARS;
    for (const SceneStory& story : scene) {
        // Advances the caller's pointer record by record; the capacity check above guarantees room
        // for each story.
        KHStory& record = *stories++;
        // Cleared first, so fields not set below do not keep the caller's old bytes.
        record = KHStory{};
        record.index = story.index;
        record.level = story.level;
        record.height = story.height;
        CopyText(story.name, record.name, sizeof record.name);
    }
    return KH_NOERROR;
}

// A fault returns before anything is written, so the caller's values are then unchanged.
KHErr GetLocationOffset(KHHost* host, double* x, double* y) {
    if (KHErr err = FaultsOf(host).Check("database.getLocationOffset"))
        return err;
    const SceneOffset& offset = ModelOf(host).locationOffset;
    *x = offset.x;
    *y = offset.y;
    return KH_NOERROR;
}

// Whether parameters are handed out depends on the mask together with the host's generation, so
// the same mask may be answered differently by two generations. Camera GUIDs are not looked up in
// the camera lists here, unlike in GetElementRecord.
KHErr GetElementParameters(KHHost* host, const KHGuid* guid, uint64_t mask, KHParameter* records,
                           int32_t capacity, int32_t* count) {
    if (guid == nullptr)
        return KH_ERR_BADPARS;
    if (KHErr err = ElementFault(host, "database.getElementParameters", guid))
        return err;
    const SceneElement* element = RecordOf(host, guid);
    const ExtraDataRequest request = RequestedExtraData(HostLibrary::Of(host).Generation(), mask);
    // An unknown element and a refused mask give the same error, so the caller cannot tell them
    // apart by the code.
    if (element == nullptr || request == ExtraDataRequest::Refused)
        return KH_ERR_BADPARS;
    // A mask that is accepted but asks for no parameters goes through the same copy with an empty
    // list, so the caller gets the reply of an element that has none.
    if (request == ExtraDataRequest::WithoutParameters)
        return CopyParameters({}, records, capacity, count);
    return CopyParameters(element->parameters, records, capacity, count);
}

// Members are set by name, so a member left out would be a null pointer. The last two functions
// come from CameraCalls.cpp.
const KHDatabaseFunctions table = {
    .size = sizeof(KHDatabaseFunctions),
    .getElementRecord = GetElementRecord,
    .getElementTypeName = GetElementTypeName,
    .getStories = GetStories,
    .getLocationOffset = GetLocationOffset,
    .getElementParameters = GetElementParameters,
    .getElementList = ElementList,
    .get3DProjection = Projection3D,
};

} // namespace

// The table is constant and lives as long as the program, so the pointer can be kept.
const KHDatabaseFunctions* DatabaseTable() {
    return &table;
}

} // namespace simhost
