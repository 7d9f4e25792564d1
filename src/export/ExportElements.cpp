/*
 * Writes one element record for each element that the model walk visits, in walk order. The
 * element's database record is fetched by GUID first. Objects and lamps then try for a record with
 * a library part placement, which needs both the library part and the element's own parameters;
 * when either cannot be read, they fall back to the plain record that other types get.
 */
#include "export/ExportElements.h"

#include <cmath>

#include "CH/CH.h"
#include "export/CoordinateTransform.h"
#include "export/ExportContext.h"
#include "export/LibPartParameters.h"
#include "export/ModelWalk.h"
#include "host/ExportSettings.h"
#include "host/HostAdapter.h"
#include "resources/ResourceIds.h"
#include "writer/ExportWriter.h"

namespace {

constexpr USize NameSize = 256;
// Sizes below this are no sizes: the importer gets 1.0 x scale instead of a flat object.
constexpr double SmallestSize = 1e-5;

// Tests the magnitude, so -0.5 passes unchanged while 0.0 and -0.000001 both become 1.0. Callers
// apply it before scaling, so the threshold is in host units.
double SizeRule(double size) {
    return std::fabs(size) < SmallestSize ? 1.0 : size;
}

// True when the element's record was written as an object or lamp record.
bool WriteLibPartRecord(ExportContext& context, const ModelerAPI::Element& element,
                        ModelerAPI::MeshBody& body, const API_Element& record) {
    const bool lamp = record.header.type.typeID == API_LampID;
    bool hasGeometry = true;
    // Only lamps have their bodies counted; an object goes out with the geometry flag set, without
    // a look at its bodies.
    if (lamp) {
        Int64 vertices = 0, polygons = 0;
        ForEachBody(element, body, [&] {
            vertices += body.GetVertexCount();
            polygons += body.GetPolygonCount();
        });
        // The sums run over the lamp's bodies together, and both must be above 0: a lamp with no
        // body gives 0 and 0, hence false.
        hasGeometry = vertices > 0 && polygons > 0;
    }

    API_LibPart libPart{};
    libPart.index = record.object.libInd;
    // Both failure returns come before the WriteElement call below, so the caller's plain record
    // is never a second one for the same element.
    if (GetLibPart(&libPart) != NoError)
        return false;
    char name[NameSize];
    CHTruncate(GS::UniString(libPart.docu_UName).ToCStr().Get(), name, NameSize);
    // The result can be ignored: without an item number the buffer keeps the library part's name.
    if (lamp)
        GetLampItemNumber(context, record, libPart.index, name);
    double libraryA, libraryB, height, libraryHeight;
    if (!GetObjectSizes(context, record, libPart, &libraryA, &libraryB, &height, &libraryHeight))
        return false;

    const CoordinateTransform transform(context);
    const StreamPoint at = transform(record.object.posX, record.object.posY, record.object.level);
    LibPartPlacement placement;
    placement.name = name;
    placement.x = at.x;
    placement.y = at.y;
    placement.elevation = at.z;
    // The host's angle is in radians: pi / 2 goes out as 90.
    placement.angle = record.object.angle * DegreesPerRadian;
    placement.a = transform.Length(SizeRule(record.object.a));
    placement.b = transform.Length(SizeRule(record.object.b));
    placement.flag = record.object.mirrored;
    placement.libraryA = transform.Length(SizeRule(libraryA));
    placement.libraryB = transform.Length(SizeRule(libraryB));
    placement.height = transform.Length(SizeRule(height));
    placement.libraryHeight = transform.Length(SizeRule(libraryHeight));
    placement.hasGeometry = hasGeometry;
    context.writer->WriteElement(record.header.layer, static_cast<Int16>(record.header.type.typeID),
                                 record.header.floorInd, element.GetElemGuid(), &placement);
    return true;
}

// `record` serves the whole walk: the lookup reads only its GUID and, when it succeeds, overwrites
// all of it.
void WriteElementRecord(ExportContext& context, const ModelerAPI::Element& element,
                        ModelerAPI::MeshBody& body, API_Element& record) {
    record.header.guid = ToAPIGuid(element.GetElemGuid());
    const GSErrCode error = ACAPI_GetElement(&record, 0);
    if (error != NoError) {
        // The record keeps the positions of the later elements aligned with the other sections.
        context.writer->WriteElement(0, 0, 0, GS::Guid(), nullptr);
        PrintApiError("Kubro_export:: Write Zombie element\n", error);
        return;
    }
    const Int32 typeId = record.header.type.typeID;
    if ((typeId == API_ObjectID || typeId == API_LampID) &&
        WriteLibPartRecord(context, element, body, record))
        return;
    context.writer->WriteElement(record.header.layer, static_cast<Int16>(typeId), record.header.floorInd,
                                 element.GetElemGuid(), nullptr);
}

} // namespace

void ExportElements(ExportContext& context) {
    // A failed switch is only printed, and the elements are exported all the same.
    if (context.settings->directMode != 0) {
        Int64 previousSight = 0;
        const GSErrCode error = ACAPI_SelectSight(0, &previousSight);
        if (error != NoError)
            PrintApiError("Kubro_export:: Cannot switch to the 3D sight\n", error);
    }
    const Int32 elementCount = context.model->GetElementCount();
    OpenSectionPhase(context, Resources::ElementsTitle, elementCount);
    ModelerAPI::MeshBody body;
    API_Element record;
    WalkModel(context, elementCount, CancelPolling::EveryThousandthElement,
              [&](const ModelerAPI::Element& element, Int32) {
                  WriteElementRecord(context, element, body, record);
                  ++context.statistics.Object;
              });
}

// All four outputs are set to 1.0 before the first return, so the caller finds them defined
// whatever the result. An unreadable library part is no failure: the heights stay 1.0 and the
// result is true.
bool GetObjectSizes(const ExportContext&, const API_Element& element, const API_LibPart& libPart,
                    double* libraryA, double* libraryB, double* height, double* libraryHeight) {
    *libraryA = *libraryB = *height = *libraryHeight = 1.0;
    const ElementParameters own(element.header.guid);
    if (!own.IsRead())
        return false;
    const LibraryPartParameters library(libPart.index, libraryA, libraryB);
    if (!library.IsRead())
        return true;
    // The fallback is set again, so the height does not depend on what a failed lookup leaves in
    // it.
    if (!GetLibPartNumParam(own.List(), "ZZYZX", height))
        *height = 1.0;
    if (!GetLibPartNumParam(library.List(), "ZZYZX", libraryHeight))
        *libraryHeight = 1.0;
    return true;
}

// Touches the name only in the last step, after every lookup has succeeded, so a false result
// leaves the caller's text as it was.
bool GetLampItemNumber(const ExportContext&, const API_Element& element, Int32 libPartIndex, char* name) {
    const ElementParameters own(element.header.guid);
    if (!own.IsRead())
        return false;
    // The constructor wants somewhere to put the sizes; here only whether the library part could
    // be read matters.
    double a = 0.0, b = 0.0;
    const LibraryPartParameters library(libPartIndex, &a, &b);
    if (!library.IsRead())
        return false;
    char itemNumber[NameSize] = {};
    if (!GetLibPartStringParam(own.List(), "TAVO_item_no", itemNumber))
        return false;
    CHTruncate(itemNumber, name, NameSize);
    return true;
}
