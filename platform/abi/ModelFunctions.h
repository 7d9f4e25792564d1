/* The host's 3D model reader: elements, mesh bodies, polygons, vertices, materials.
 *
 * Numbers that select an element, body, polygon, vertex or material start at 1. A body's
 * geometry comes over in bulk, one call per array, into buffers that the add-on allocates: ask
 * getBody for the sizes first. A buffer smaller than the host's array answers KH_ERR_BADPARS and
 * fills nothing. A number out of range answers KH_ERR_BADINDEX.
 *
 * A host may also lend a body's arrays instead of copying them (the lend calls at the end): read-only
 * views of its own storage, a pointer and a count each, valid until the add-on releases the model or
 * the host call that it runs in returns; the host changes no lent array while the add-on runs. A host
 * that cannot lend an array (it keeps it in another layout, or reports failures of single items in
 * it) answers KH_ERR_NOTSUPPORTED, and the add-on fetches the array with the copying call. */
#ifndef KUBRO_ABI_MODEL_FUNCTIONS_H
#define KUBRO_ABI_MODEL_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"
#include "HostGuid.h"
#include "LightRecord.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

typedef struct KHModelCounts {
    int32_t elementCount;
    int32_t materialCount;
    int32_t textureCount;
} KHModelCounts;

typedef struct KHElementInfo {
    KHGuid guid;
    int32_t bodyCount;
    uint8_t invalid; /* the model holds the element but marks it invalid */
} KHElementInfo;

typedef struct KHBodyInfo {
    int32_t vertexCount;
    int32_t polygonCount;
    int32_t convexPolygonCount; /* of all polygons */
    int32_t vertexIndexCount;   /* entries of all convex polygons */
} KHBodyInfo;

typedef struct KHVertex {
    double x, y, z; /* world coordinates, metres */
} KHVertex;

/* A polygon owns convexPolygonCount consecutive convex polygons from firstConvexPolygon (0-based).
 * A nonzero status is a failure that the host reports when the polygon is read. */
typedef struct KHPolygon {
    int32_t materialIndex; /* the model's material number, 0 for none */
    int32_t firstConvexPolygon;
    int32_t convexPolygonCount;
    KHErr status;
} KHPolygon;

/* A convex polygon owns vertexCount consecutive entries of the body's vertex index array from
 * firstVertexIndex (0-based); each entry is a body vertex number (from 1). */
typedef struct KHConvexPolygon {
    int32_t firstVertexIndex;
    int32_t vertexCount;
    KHErr status;
} KHConvexPolygon;

/* One per body vertex. A nonzero status is a failure that the host reports when the coordinate
 * is asked for. */
typedef struct KHTextureCoordinate {
    double u, v;
    KHErr status;
    int32_t reserved;
} KHTextureCoordinate;

/* The lent forms of the records above: a lent array has no failures of single items. */
typedef struct KHPolygonRecord {
    int32_t materialIndex;
    int32_t firstConvexPolygon;
    int32_t convexPolygonCount;
} KHPolygonRecord;

typedef struct KHConvexPolygonRecord {
    int32_t firstVertexIndex;
    int32_t vertexCount;
} KHConvexPolygonRecord;

typedef struct KHTexturePair {
    double u, v;
} KHTexturePair;

/* The three arrays that getBodyPolygons copies, lent together. */
typedef struct KHBodyPolygonViews {
    const KHPolygonRecord* polygons;
    int32_t polygonCount;
    const KHConvexPolygonRecord* convexPolygons;
    int32_t convexPolygonCount;
    const int32_t* vertexIndices;
    int32_t vertexIndexCount;
} KHBodyPolygonViews;

typedef struct KHMaterial {
    int32_t externalReference; /* a host material attribute index when positive */
    int32_t textureIndex;      /* the model's texture number, 0 for none */
    double surfaceColor[3];    /* red, green, blue, 0 to 1 */
} KHMaterial;

typedef struct KHModelFunctions {
    uint32_t size;
    /* Whether the host can give the model of this 3D sight (0: its 3D window); the other calls
     * read that model. */
    KHErr (*openModel)(struct KHHost* host, int64_t sight);
    KHErr (*getCounts)(struct KHHost* host, KHModelCounts* counts);
    KHErr (*getElement)(struct KHHost* host, int32_t element, KHElementInfo* info);
    KHErr (*getBody)(struct KHHost* host, int32_t element, int32_t body, KHBodyInfo* info);
    KHErr (*getBodyVertices)(struct KHHost* host, int32_t element, int32_t body, KHVertex* vertices,
                             int32_t capacity);
    KHErr (*getBodyPolygons)(struct KHHost* host, int32_t element, int32_t body, KHPolygon* polygons,
                             int32_t polygonCapacity, KHConvexPolygon* convexPolygons, int32_t convexCapacity,
                             int32_t* vertexIndices, int32_t indexCapacity);
    KHErr (*getBodyTextureCoordinates)(struct KHHost* host, int32_t element, int32_t body,
                                       KHTextureCoordinate* coordinates, int32_t capacity);
    KHErr (*getMaterial)(struct KHHost* host, int32_t material, KHMaterial* record);
    /* UTF-8 into the buffer, cut at a character boundary and NUL-terminated; *length is the full
     * length in bytes, so that a caller can ask again with a larger buffer. */
    KHErr (*getMaterialName)(struct KHHost* host, int32_t material, char* buffer, int32_t capacity,
                             int32_t* length);
    /* Equal when every property but the name is the same. */
    KHErr (*compareMaterials)(struct KHHost* host, int32_t first, int32_t second, uint8_t* equal);
    /* Makes the 3D sight current; *previous gets the sight that was. */
    KHErr (*selectSight)(struct KHHost* host, int64_t sight, int64_t* previous);
    /* The lights of an element, numbered from 1. */
    KHErr (*getLightCount)(struct KHHost* host, int32_t element, int32_t* count);
    KHErr (*getLight)(struct KHHost* host, int32_t element, int32_t light, KHLight* record);
    /* *available becomes 1 when the host gives an attribute reader for the model, else 0. */
    KHErr (*getAttributeReader)(struct KHHost* host, uint8_t* available);
    /* Lent views (see the top); counts equal those of getBody. */
    KHErr (*lendBodyVertices)(struct KHHost* host, int32_t element, int32_t body, const KHVertex** vertices,
                              int32_t* count);
    KHErr (*lendBodyPolygons)(struct KHHost* host, int32_t element, int32_t body, KHBodyPolygonViews* views);
    /* *count is the body's vertex count, or 0 (and *coordinates null) for a body without texture
     * coordinates, every one of which is (0, 0). */
    KHErr (*lendBodyTextureCoordinates)(struct KHHost* host, int32_t element, int32_t body,
                                        const KHTexturePair** coordinates, int32_t* count);
} KHModelFunctions;

#ifdef __cplusplus
}
#endif

#endif
