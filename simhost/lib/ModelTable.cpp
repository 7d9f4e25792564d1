// The model calls of the host table.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "HostLibrary.h"
#include "LightCalls.h"
#include "ServiceTables.h"
#include "TextReply.h"

namespace simhost {

namespace {

SceneModel& ModelOf(KHHost* host) {
    return HostLibrary::Of(host).GetScene().model;
}

FaultInjector& FaultsOf(KHHost* host) {
    return HostLibrary::Of(host).Faults();
}

// Joins the numbers with slashes as the detail of a fault check: Detail(4, 2) first adds "4" to
// the empty text, then "/2", giving "4/2".
template <typename... Numbers> std::string Detail(Numbers... numbers) {
    std::string text;
    ((text += (text.empty() ? "" : "/") + std::to_string(numbers)), ...);
    return text;
}

// The fault set for this call, if any; the detail is only spelt out when a rule names the call,
// as the walks over a large model make these calls for every element and body.
template <typename... Numbers> KHErr Fault(KHHost* host, std::string_view call, Numbers... numbers) {
    return FaultsOf(host).CheckLazily(call, [&] { return Detail(numbers...); });
}

// Elements are numbered from 1 at the table, so element 1 is index 0. Null for 0, a negative
// number or one past the count, which the callers turn into KH_ERR_BADINDEX.
const SceneElement* ElementAt(KHHost* host, int32_t element) {
    const SceneModel& model = ModelOf(host);
    if (element < 1 || static_cast<std::size_t>(element) > model.elements.size())
        return nullptr;
    return &model.elements[static_cast<std::size_t>(element - 1)];
}

// Checks the element first and then the body number within it, so one null stands for either being
// out of range. The pointer leads into the scene's vector and holds only while that vector is not
// changed.
const SceneBody* BodyAt(KHHost* host, int32_t element, int32_t body) {
    const SceneElement* found = ElementAt(host, element);
    if (found == nullptr || body < 1 || static_cast<std::size_t>(body) > found->bodies.size())
        return nullptr;
    return &found->bodies[static_cast<std::size_t>(body - 1)];
}

int32_t Count(std::size_t size) {
    return static_cast<int32_t>(size);
}

// Opens nothing: the later calls read the scene directly, and the sight number serves only as the
// detail for the fault check.
KHErr OpenModel(KHHost* host, int64_t sight) {
    return FaultsOf(host).Check("model.openModel", std::to_string(sight));
}

// The element and material counts are also the highest valid numbers for getElement and
// getMaterial, since both number from 1.
KHErr GetCounts(KHHost* host, KHModelCounts* counts) {
    if (KHErr err = FaultsOf(host).Check("model.getCounts"))
        return err;
    const SceneModel& model = ModelOf(host);
    *counts = KHModelCounts{};
    counts->elementCount = Count(model.elements.size());
    counts->materialCount = Count(model.materials.size());
    counts->textureCount = Count(model.textures.size());
    return KH_NOERROR;
}

KHErr GetElement(KHHost* host, int32_t element, KHElementInfo* info) {
    if (KHErr err = Fault(host, "model.getElement", element))
        return err;
    const SceneElement* found = ElementAt(host, element);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    *info = KHElementInfo{};
    // The length is that of the record's guid, so the scene's guid must hold at least as many
    // bytes.
    std::memcpy(info->guid.bytes, found->guid.data(), sizeof info->guid.bytes);
    info->bodyCount = Count(found->bodies.size());
    info->invalid = found->invalid ? 1 : 0;
    return KH_NOERROR;
}

// These four counts are the capacities that the copying calls below ask for, so a caller gets them
// first and sizes its arrays by them.
KHErr GetBody(KHHost* host, int32_t element, int32_t body, KHBodyInfo* info) {
    if (KHErr err = Fault(host, "model.getBody", element, body))
        return err;
    const SceneBody* found = BodyAt(host, element, body);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    info->vertexCount = Count(found->vertices.size());
    info->polygonCount = Count(found->polygons.size());
    info->convexPolygonCount = Count(found->convexPolygons.size());
    info->vertexIndexCount = Count(found->vertexIndices.size());
    return KH_NOERROR;
}

// Copies all vertices or none: an array smaller than the body's vertex count gives KH_ERR_BADPARS
// with nothing written. For a body of 8 vertices, a capacity of 7 fails and 8 or more passes.
KHErr GetBodyVertices(KHHost* host, int32_t element, int32_t body, KHVertex* vertices, int32_t capacity) {
    if (KHErr err = Fault(host, "model.getBodyVertices", element, body))
        return err;
    const SceneBody* found = BodyAt(host, element, body);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    if (capacity < Count(found->vertices.size()))
        return KH_ERR_BADPARS;
    // The scene holds its vertices in the table's layout: one copy serves them all.
    static_assert(sizeof(SceneVertex) == sizeof(KHVertex) &&
                  offsetof(SceneVertex, x) == offsetof(KHVertex, x) &&
                  offsetof(SceneVertex, y) == offsetof(KHVertex, y) &&
                  offsetof(SceneVertex, z) == offsetof(KHVertex, z));
    // An empty vector may have a null data pointer, which memcpy must not get even for zero bytes.
    if (!found->vertices.empty())
        std::memcpy(vertices, found->vertices.data(), found->vertices.size() * sizeof(KHVertex));
    return KH_NOERROR;
}

// Fills three arrays that refer to each other by index: a polygon gives its run of convex
// polygons, and a convex polygon its run of vertex indices. The indices go over unchanged, which
// is right only because the arrays are copied whole and in order.
KHErr GetBodyPolygons(KHHost* host, int32_t element, int32_t body, KHPolygon* polygons,
                      int32_t polygonCapacity, KHConvexPolygon* convexPolygons, int32_t convexCapacity,
                      int32_t* vertexIndices, int32_t indexCapacity) {
    FaultInjector& faults = FaultsOf(host);
    if (KHErr err = Fault(host, "model.getBodyPolygons", element, body))
        return err;
    const SceneBody* found = BodyAt(host, element, body);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    // All three capacities are checked before the first write, so a refused call leaves the arrays
    // as they were.
    if (polygonCapacity < Count(found->polygons.size()) ||
        convexCapacity < Count(found->convexPolygons.size()) ||
        indexCapacity < Count(found->vertexIndices.size()))
        return KH_ERR_BADPARS;
    for (const ScenePolygon& polygon : found->polygons)
        *polygons++ =
            KHPolygon{polygon.material, polygon.firstConvexPolygon, polygon.convexPolygonCount, KH_NOERROR};
    for (const SceneConvexPolygon& convex : found->convexPolygons)
        *convexPolygons++ = KHConvexPolygon{convex.firstVertexIndex, convex.vertexCount, KH_NOERROR};
    std::copy(found->vertexIndices.begin(), found->vertexIndices.end(), vertexIndices);

    // Failures of single polygons are reported in their records, read when the add-on reaches them.
    polygons -= found->polygons.size();
    convexPolygons -= found->convexPolygons.size();
    // The copy loops moved the pointers past the last record, and they are back at the start here.
    // Names is asked first so that without a rule no detail text is built for each polygon.
    if (faults.Names("model.polygon"))
        for (int32_t p = 0; p < Count(found->polygons.size()); ++p)
            polygons[p].status = faults.Check("model.polygon", Detail(element, body, p + 1));
    // Records are reached through their polygon, as the detail needs both numbers. A third polygon
    // with firstConvexPolygon 4 and convexPolygonCount 2 sets records 4 and 5; in body 1 of
    // element 7 their details are "7/1/3/1" and "7/1/3/2".
    if (faults.Names("model.convexPolygon"))
        for (int32_t p = 0; p < Count(found->polygons.size()); ++p)
            for (int32_t c = 0; c < polygons[p].convexPolygonCount; ++c)
                convexPolygons[polygons[p].firstConvexPolygon + c].status =
                    faults.Check("model.convexPolygon", Detail(element, body, p + 1, c + 1));
    return KH_NOERROR;
}

// Gives one record for each vertex, in vertex order. A body without coordinates gets default
// records, so the caller can read as many records as there are vertices either way.
KHErr GetBodyTextureCoordinates(KHHost* host, int32_t element, int32_t body, KHTextureCoordinate* coordinates,
                                int32_t capacity) {
    FaultInjector& faults = FaultsOf(host);
    if (KHErr err = Fault(host, "model.getBodyTextureCoordinates", element, body))
        return err;
    const SceneBody* found = BodyAt(host, element, body);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    const int32_t count = Count(found->vertices.size());
    if (capacity < count)
        return KH_ERR_BADPARS;
    if (found->textureCoordinates.size() == found->vertices.size())
        for (const SceneTextureCoordinate& given : found->textureCoordinates)
            *coordinates++ = KHTextureCoordinate{given.u, given.v, KH_NOERROR, 0};
    else
        coordinates = std::fill_n(coordinates, count, KHTextureCoordinate{});
    // Both branches leave the pointer count records past the start, so one step back serves both.
    coordinates -= count;
    if (faults.Names("model.textureCoordinate"))
        for (int32_t v = 0; v < count; ++v)
            coordinates[v].status = faults.Check("model.textureCoordinate", Detail(element, body, v + 1));
    return KH_NOERROR;
}

// The scene's arrays are lent as they stand: their records have the lent records' layout.
static_assert(sizeof(ScenePolygon) == sizeof(KHPolygonRecord) &&
              offsetof(ScenePolygon, material) == offsetof(KHPolygonRecord, materialIndex) &&
              offsetof(ScenePolygon, firstConvexPolygon) == offsetof(KHPolygonRecord, firstConvexPolygon) &&
              offsetof(ScenePolygon, convexPolygonCount) == offsetof(KHPolygonRecord, convexPolygonCount));
// The sizes must match as well as the offsets, since the borrower steps through the array by the
// size of its own record type.
static_assert(sizeof(SceneConvexPolygon) == sizeof(KHConvexPolygonRecord) &&
              offsetof(SceneConvexPolygon, firstVertexIndex) ==
                  offsetof(KHConvexPolygonRecord, firstVertexIndex) &&
              offsetof(SceneConvexPolygon, vertexCount) == offsetof(KHConvexPolygonRecord, vertexCount));
static_assert(sizeof(SceneTextureCoordinate) == sizeof(KHTexturePair) &&
              offsetof(SceneTextureCoordinate, u) == offsetof(KHTexturePair, u) &&
              offsetof(SceneTextureCoordinate, v) == offsetof(KHTexturePair, v));

// Lending skips the copying calls, so an array is not lent while a fault rule names a call that
// serves it: the copying call then reports the fault as ever.
template <typename... Calls> bool LendsUnlessNamed(KHHost* host, Calls... calls) {
    const FaultInjector& faults = FaultsOf(host);
    return !(faults.Names(calls) || ...);
}

// Gives a pointer into the scene's own vector, with nothing copied: the caller must not free it,
// and it holds only while the body's vertices stay unchanged. On KH_ERR_NOTSUPPORTED the vertices
// are still to be had from getBodyVertices.
KHErr LendBodyVertices(KHHost* host, int32_t element, int32_t body, const KHVertex** vertices,
                       int32_t* count) {
    if (!LendsUnlessNamed(host, "model.getBodyVertices"))
        return KH_ERR_NOTSUPPORTED;
    const SceneBody* found = BodyAt(host, element, body);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    *vertices = reinterpret_cast<const KHVertex*>(found->vertices.data());
    *count = Count(found->vertices.size());
    return KH_NOERROR;
}

// A rule on a single polygon or convex polygon also refuses the loan, because such failures are
// put into the status fields that getBodyPolygons fills.
KHErr LendBodyPolygons(KHHost* host, int32_t element, int32_t body, KHBodyPolygonViews* views) {
    if (!LendsUnlessNamed(host, "model.getBodyPolygons", "model.polygon", "model.convexPolygon"))
        return KH_ERR_NOTSUPPORTED;
    const SceneBody* found = BodyAt(host, element, body);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    // An empty array is lent with a count of 0 and a pointer that may be null, so the count
    // decides whether it may be read.
    views->polygons = reinterpret_cast<const KHPolygonRecord*>(found->polygons.data());
    views->polygonCount = Count(found->polygons.size());
    views->convexPolygons = reinterpret_cast<const KHConvexPolygonRecord*>(found->convexPolygons.data());
    views->convexPolygonCount = Count(found->convexPolygons.size());
    views->vertexIndices = found->vertexIndices.data();
    views->vertexIndexCount = Count(found->vertexIndices.size());
    return KH_NOERROR;
}

// Unlike the copying call, which fills in records for a body without coordinates, this gives a
// null pointer and a count of 0.
KHErr LendBodyTextureCoordinates(KHHost* host, int32_t element, int32_t body,
                                 const KHTexturePair** coordinates, int32_t* count) {
    if (!LendsUnlessNamed(host, "model.getBodyTextureCoordinates", "model.textureCoordinate"))
        return KH_ERR_NOTSUPPORTED;
    const SceneBody* found = BodyAt(host, element, body);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    // A body holds a coordinate for every vertex or none.
    const bool given = found->textureCoordinates.size() == found->vertices.size();
    *coordinates = given ? reinterpret_cast<const KHTexturePair*>(found->textureCoordinates.data()) : nullptr;
    *count = given ? Count(found->vertices.size()) : 0;
    return KH_NOERROR;
}

const SceneMaterial* MaterialAt(KHHost* host, int32_t material) {
    const SceneModel& model = ModelOf(host);
    if (material < 1 || static_cast<std::size_t>(material) > model.materials.size())
        return nullptr;
    return &model.materials[static_cast<std::size_t>(material - 1)];
}

KHErr GetMaterial(KHHost* host, int32_t material, KHMaterial* record) {
    if (KHErr err = Fault(host, "model.getMaterial", material))
        return err;
    const SceneMaterial* found = MaterialAt(host, material);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    *record = KHMaterial{};
    record->externalReference = found->externalReference;
    // Passed on as the scene holds it, neither shifted nor looked up.
    record->textureIndex = found->texture;
    record->surfaceColor[0] = found->surfaceColor.red;
    record->surfaceColor[1] = found->surfaceColor.green;
    record->surfaceColor[2] = found->surfaceColor.blue;
    return KH_NOERROR;
}

// The checks run before ReplyText, so a fault or a bad number leaves buffer and length alone.
KHErr GetMaterialName(KHHost* host, int32_t material, char* buffer, int32_t capacity, int32_t* length) {
    if (KHErr err = Fault(host, "model.getMaterialName", material))
        return err;
    const SceneMaterial* found = MaterialAt(host, material);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    return ReplyText(found->name, buffer, capacity, length);
}

// SameContent decides, not the numbers, so two different materials can count as equal. Both
// numbers must be valid, otherwise *equal is not written.
KHErr CompareMaterials(KHHost* host, int32_t first, int32_t second, uint8_t* equal) {
    if (KHErr err = Fault(host, "model.compareMaterials", first, second))
        return err;
    const SceneMaterial* a = MaterialAt(host, first);
    const SceneMaterial* b = MaterialAt(host, second);
    if (a == nullptr || b == nullptr)
        return KH_ERR_BADINDEX;
    *equal = a->SameContent(*b) ? 1 : 0;
    return KH_NOERROR;
}

// Keeps no record of the sight: the previous one is reported as 0 each time, and a fault leaves
// *previous untouched.
KHErr SelectSight(KHHost* host, int64_t sight, int64_t* previous) {
    if (KHErr err = FaultsOf(host).Check("model.selectSight", std::to_string(sight)))
        return err;
    *previous = 0;
    return KH_NOERROR;
}

// *available is cleared before the fault check, so a caller that looks only at the flag after an
// error still reads that there is no reader.
KHErr GetAttributeReader(KHHost* host, uint8_t* available) {
    if (available == nullptr)
        return KH_ERR_BADPARS;
    *available = 0;
    if (const KHErr fault = HostLibrary::Of(host).Faults().Check("model.getAttributeReader"))
        return fault;
    *available = 1;
    return KH_NOERROR;
}

// The initialisers have to follow the order of the struct's fields, and a function left out would
// be a null pointer in the table. The size is that of the struct as compiled here.
const KHModelFunctions table = {
    .size = sizeof(KHModelFunctions),
    .openModel = OpenModel,
    .getCounts = GetCounts,
    .getElement = GetElement,
    .getBody = GetBody,
    .getBodyVertices = GetBodyVertices,
    .getBodyPolygons = GetBodyPolygons,
    .getBodyTextureCoordinates = GetBodyTextureCoordinates,
    .getMaterial = GetMaterial,
    .getMaterialName = GetMaterialName,
    .compareMaterials = CompareMaterials,
    .selectSight = SelectSight,
    .getLightCount = ElementLightCount,
    .getLight = ElementLight,
    .getAttributeReader = GetAttributeReader,
    .lendBodyVertices = LendBodyVertices,
    .lendBodyPolygons = LendBodyPolygons,
    .lendBodyTextureCoordinates = LendBodyTextureCoordinates,
};

} // namespace

// The table is a constant with static lifetime, so the pointer stays good for the whole run and is
// not freed.
const KHModelFunctions* ModelTable() {
    return &table;
}

} // namespace simhost
