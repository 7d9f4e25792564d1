// The host's element database as the add-on reads it: element records by GUID, element type
// names, stories, the location offset and the current 3D sight.
#pragma once

#include "ACAPI/CameraParts.h"
#include "ACAPI/Guid.h"
#include "ACAPI/LibraryParts.h"
#include "GS/Array.h"
#include "GS/UniString.h"

// The element types of placed library parts.
constexpr Int32 API_ObjectID = 6;
constexpr Int32 API_LampID = 7;

struct API_ElemType {
    Int32 typeID = 0;
    Int32 variation = 0;
    API_Guid classificationGuid; // null: no classification
};

struct API_ElemHead {
    API_ElemType type;
    API_Guid guid;
    Int32 layer = 0;    // layer attribute index
    Int16 floorInd = 0; // story index
};

// The placement of an object or lamp; zero for every other element.
struct API_ObjectType {
    double posX = 0.0, posY = 0.0; // metres
    double level = 0.0;            // elevation above the element's story, metres
    double angle = 0.0;            // radians
    double a = 0.0, b = 0.0;       // sizes, metres
    Int32 libInd = 0;              // library part index
    UInt8 mirrored = 0;            // placed mirrored
};

struct API_Element {
    API_ElemHead header;
    API_ObjectType object;
    API_CameraSetPart cameraSet; // camera sets (API_CameraSetID)
    API_CameraPart camera;       // floor plan cameras (API_CameraID)
};

struct API_StoryType {
    Int16 index = 0;
    double level = 0.0;  // metres
    double height = 0.0; // metres
    GS::UniString uName;
};

// The stories from the lowest (firstStory) to the highest (lastStory); `stories` holds one
// record per story in that order, so it has lastStory - firstStory + 1 entries.
struct API_StorySettings {
    Int16 firstStory = 0;
    Int16 lastStory = -1;
    GS::Array<API_StoryType> stories;
};

// Fills the record of the element whose GUID element->header.guid holds; the rest of the record
// is overwritten. A GUID that the database does not hold answers an error.
GSErrCode ACAPI_GetElement(API_Element* element, UInt64 mask = 0);

GSErrCode ACAPI_GetElementTypeName(const API_ElemType& type, GS::UniString& name);

// `flags` is reserved and given as 0.
GSErrCode ACAPI_GetStorySettings(API_StorySettings* settings, Int32 flags = 0);

// The x and y offset of the host's location origin, metres.
GSErrCode HostGetLocationOffset(double* x, double* y);

// Makes the 3D sight current (0: the host's own 3D window); `previous` gets the one that was.
GSErrCode ACAPI_SelectSight(Int64 sight, Int64* previous);

// What the host holds for an element beyond its record: its own parameter list, a handle of
// parameter records like a library part's parameter list.
struct API_ElementExtraData {
    API_AddParType** params = nullptr;
};

// Fills `extra` for the element with this GUID; release it with ACAPI_DisposeElementExtraData,
// also after a failure.
GSErrCode ACAPI_GetElementExtraData(const API_Guid& guid, UInt64 mask, API_ElementExtraData* extra);
void ACAPI_DisposeElementExtraData(API_ElementExtraData* extra);
