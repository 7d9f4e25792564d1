#include "ACAPI/Database.h"

#include <cstring>
#include <string>
#include <vector>

#include "ACAPI/HostConnection.h"
#include "ACAPI/HostText.h"
#include "BM/BM.h"

namespace {

// The host writes the parts of an element's kind into a record that the caller has cleared. The
// walks look every element up several times and the camera-set name is most of the record, so one
// cleared record is kept, and only what the host has written into it is cleared again.
KHElementRecord& ClearedRecord() {
    thread_local KHElementRecord record{};
    return record;
}

void ClearAgain(KHElementRecord& record) {
    if (record.typeId == KH_ELEMENT_CAMERA || record.typeId == KH_ELEMENT_CAMERA_SET) {
        record = KHElementRecord{};
        return;
    }
    record.guid = KHGuid{};
    record.typeId = 0;
    record.variation = 0;
    record.layer = 0;
    record.story = 0;
    record.object = KHObjectPart{};
}

} // namespace

GSErrCode ACAPI_GetElement(API_Element* element, UInt64 mask) {
    if (element == nullptr)
        return KH_ERR_BADPARS;
    const KHGuid guid = ToHostGuid(element->header.guid);
    KHElementRecord& record = ClearedRecord();
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::database, &KHDatabaseFunctions::getElementRecord>(
        &guid, mask, &record);
    if (err != KH_NOERROR) {
        record = KHElementRecord{}; // what a failing host has written is not known
        return err;
    }
    // Every field is set here, so the record is filled in place: the walks look every element up,
    // and a second record of this size to clear and copy costs more than the lookup itself.
    API_Element& filled = *element;
    filled.header.type = API_ElemType{record.typeId, record.variation, API_Guid()};
    filled.header.guid = FromHostGuid(record.guid);
    filled.header.layer = record.layer;
    filled.header.floorInd = record.story;
    filled.object.posX = record.object.x;
    filled.object.posY = record.object.y;
    filled.object.level = record.object.elevation;
    filled.object.angle = record.object.angle;
    filled.object.a = record.object.a;
    filled.object.b = record.object.b;
    filled.object.libInd = record.object.libraryPart;
    filled.object.mirrored = record.object.mirrored;
    CopyCameraParts(record, filled);
    ClearAgain(record);
    return NoError;
}

GSErrCode ACAPI_GetElementTypeName(const API_ElemType& type, GS::UniString& name) {
    const KHGuid classification = ToHostGuid(type.classificationGuid);
    std::string text;
    // ReadHostText may run the lambda more than once. A name of 300 bytes does not fit the first
    // 256-byte buffer, so it is asked for again with 301 bytes, one more than the text for its
    // terminator.
    const KHErr err = ACAPI::ReadHostText(
        [&](char* buffer, Int32 capacity, Int32* length) {
            return ACAPI::HostCall<&KHHostFunctions::database, &KHDatabaseFunctions::getElementTypeName>(
                type.typeID, type.variation, &classification, buffer, capacity, length);
        },
        text);
    // On an error the caller's name keeps its old value.
    if (err == KH_NOERROR)
        name = GS::UniString(text.c_str(), CC_UTF8);
    return err;
}

GSErrCode ACAPI_GetStorySettings(API_StorySettings* settings, Int32) {
    if (settings == nullptr)
        return KH_ERR_BADPARS;
    Int32 count = 0;
    KHErr err =
        ACAPI::HostCall<&KHHostFunctions::database, &KHDatabaseFunctions::getStories>(nullptr, 0, &count);
    if (err != KH_NOERROR)
        return err;
    std::vector<KHStory> stories(static_cast<std::size_t>(count < 0 ? 0 : count));
    err = ACAPI::HostCall<&KHHostFunctions::database, &KHDatabaseFunctions::getStories>(
        stories.data(), static_cast<Int32>(stories.size()), &count);
    if (err != KH_NOERROR)
        return err;
    API_StorySettings filled;
    for (const KHStory& story : stories) {
        API_StoryType record;
        record.index = story.index;
        record.level = story.level;
        record.height = story.height;
        // The name is a fixed array; strnlen stops at its end if the host filled it without a
        // terminator.
        record.uName =
            GS::UniString(std::string(story.name, strnlen(story.name, sizeof story.name)).c_str(), CC_UTF8);
        filled.stories.Push(std::move(record));
    }
    // Without stories the defaults 0 and -1 stay, which keeps lastStory - firstStory + 1 equal to
    // the empty list's size.
    if (!stories.empty()) {
        filled.firstStory = stories.front().index;
        // Derived from the count, which relies on consecutive indices: a first index of -1 with 4
        // stories gives -1 + 4 - 1 = 2.
        filled.lastStory = static_cast<Int16>(filled.firstStory + static_cast<Int32>(stories.size()) - 1);
    }
    *settings = std::move(filled);
    return NoError;
}

GSErrCode HostGetLocationOffset(double* x, double* y) {
    if (x == nullptr || y == nullptr)
        return KH_ERR_BADPARS;
    return ACAPI::HostCall<&KHHostFunctions::database, &KHDatabaseFunctions::getLocationOffset>(x, y);
}

GSErrCode ACAPI_SelectSight(Int64 sight, Int64* previous) {
    // The host gets a local to write to, so a caller that does not need the former sight may pass
    // null for previous.
    Int64 was = 0;
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::selectSight>(sight, &was);
    if (err == KH_NOERROR && previous != nullptr)
        *previous = was;
    return err;
}

GSErrCode ACAPI_GetElementExtraData(const API_Guid& guid, UInt64 mask, API_ElementExtraData* extra) {
    if (extra == nullptr)
        return KH_ERR_BADPARS;
    const KHGuid hostGuid = ToHostGuid(guid);
    Int32 count = 0;
    KHErr err = ACAPI::HostCall<&KHHostFunctions::database, &KHDatabaseFunctions::getElementParameters>(
        &hostGuid, mask, nullptr, 0, &count);
    if (err != KH_NOERROR)
        return err;
    if (count < 0)
        return KH_ERR_GENERAL;
    // Sized to exactly count records, because readers work out the number of parameters from the
    // handle's size. A count of 0 still gives a real, empty handle.
    GSHandle handle = BMAllocateHandle(
        static_cast<GSSize>(count) * static_cast<GSSize>(sizeof(API_AddParType)), ALLOCATE_CLEAR, 0);
    if (handle == nullptr)
        return KH_ERR_MEMFULL;
    Int32 written = 0;
    err = ACAPI::HostCall<&KHHostFunctions::database, &KHDatabaseFunctions::getElementParameters>(
        &hostGuid, mask, reinterpret_cast<API_AddParType*>(*handle), count, &written);
    if (err == KH_NOERROR && written != count)
        err = KH_ERR_GENERAL; // the list changed between the two calls
    // The handle has no other owner yet, so it must be freed before leaving; extra is still
    // untouched.
    if (err != KH_NOERROR) {
        BMKillHandle(&handle);
        return err;
    }
    // From here the caller owns the handle.
    extra->params = reinterpret_cast<API_AddParType**>(handle);
    return NoError;
}

void ACAPI_DisposeElementExtraData(API_ElementExtraData* extra) {
    if (extra == nullptr || extra->params == nullptr)
        return;
    GSHandle handle = reinterpret_cast<GSHandle>(extra->params);
    // This clears only the local copy of the handle, so params is set to null separately; a second
    // dispose then does nothing.
    BMKillHandle(&handle);
    extra->params = nullptr;
}
