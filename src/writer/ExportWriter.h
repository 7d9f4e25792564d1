// Owns the output file of one export run and writes the export stream into it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "ACAPI/Guid.h"
#include "ACAPI/HostSaveParams.h"
#include "BM/BM.h"
#include "GS/Array.h"
#include "GS/Types.h"
#include "IO/File.h"
#include "writer/CameraView.h"
#include "writer/GeometryRecords.h"
#include "writer/GeometryValues.h"
#include "writer/LibPartPlacement.h"
#include "writer/LightValues.h"
#include "writer/PlacedRecords.h"
#include "writer/RecordBuffer.h"
#include "writer/RecordTable.h"
#include "writer/RecordTables.h"
#include "writer/TextureData.h"
#include "writer/TextureTable.h"

class ExportSettings;
struct ExportStatistics;

namespace GS {
class Guid;
class UniString;
} // namespace GS

namespace ModelerAPI {
class Model;
class Parameter;
class ParameterList;
} // namespace ModelerAPI

class ExportWriter {
public:
    // Opens a new temporary file beside the target of the save parameters; the target stays as it was
    // until the stream is complete. A null model throws GS::NullPointerException; a file that cannot
    // be made, or a target that is not a regular file, GS::OutOfMemoryException (ErrorCodes::OutOfMemory),
    // with the reason in the host's debug output.
    ExportWriter(const HostSaveParams& saveParams, ExportSettings* settings, ModelerAPI::Model* model);
    ExportWriter(const ExportWriter&) = delete;
    ExportWriter& operator=(const ExportWriter&) = delete;
    // Without Finish the run did not finish, however the writer goes: the file is dropped and the target
    // keeps what it had.
    ~ExportWriter();

    void WriteCString(const char* text);
    void WriteString(const char* text);

    void WriteHeader(const char* exportName, const char* projectName);
    void WriteStatistics(const ExportStatistics& statistics);

    // SHADERS_RGB: the head's fields, then one record per material of the model, material 1 first.
    void WriteInteger(Int32 value);
    void WriteMaterial(Int32 materialNumber, const char* name, Int32 reference, Int32 kind);

    // CLASS, STORY, LAYERS; elevation and height come scaled.
    void WriteClass(Int32 id, const char* name);
    void WriteStory(Int32 index, const char* name, double elevation, double height);
    void WriteLayer(Int32 index, const char* name);

    // Points are taken as x, y, z and written x, z, y; POINTS writes a body's points in blocks.
    void WritePoint(double x, double y, double z);
    void WritePoints(const PointXYZ* points, Int32 count);
    // A UVWCOORD record: the pairs of a convex polygon's vertices, in its vertex order.
    void WriteUVPolygon(const PairUV* pairs, Int32 vertexCount);
    // An OBJECTS record. The material number is the polygon's host material index minus 1; the
    // vertex indices are POINTS positions.
    void WritePolygon(Int32 materialNumber, Int32 object, const Int32* vertexIndices, Int32 vertexCount);

    // The bytes of that many records: the sizes that place the sections.
    static UInt64 PointsBytes(UInt64 pointCount);
    static UInt64 UVPolygonsBytes(UInt64 polygonCount, UInt64 vertexCount);
    static UInt64 PolygonsBytes(UInt64 polygonCount, UInt64 vertexCount);

    // The offset in the file of the next record written in order.
    UInt64 StreamPosition() const;
    // Records of `sectionBytes` in all that land at `offset`, apart from those written in order;
    // they reach the file when flushed.
    PlacedRecords PlaceRecords(UInt64 offset, UInt64 sectionBytes);
    // Point triples over bytes written earlier (the BOX corners, known only after the mesh walk).
    void WritePointsAt(UInt64 offset, const PointXYZ* points, Int32 count);
    // The records written in order go on at `offset`, past the placed sections.
    void ContinueAt(UInt64 offset);

    // ELEMENTS: a plain record without a placement, an object or lamp record with one.
    void WriteElement(Int32 layerIndex, Int16 typeId, Int16 storyIndex, const GS::Guid& guid,
                      const LibPartPlacement* placement);

    // LIGHTS: the light's element as its ELEMENTS position, its kind and its number among the
    // element's lights; the extra parameters are written as they are, with no file names replaced.
    void WriteLight(Int32 object, Int32 kind, const char* name, Int32 number, const LightValues& values,
                    const ModelerAPI::ParameterList& parameters);

    // CAMERASETS: the set's name; its GUID goes into the camera-set table alone.
    void WriteCameraSet(const API_Guid& guid, const GS::UniString& name);
    // CAMERAS: the camera names its set by the set's CAMERASETS position, -1 for none.
    void WriteCamera(const char* typeName, Int32 number, const CameraView& view,
                     const API_Guid& cameraSetGuid, const API_Guid& cameraGuid);

    Int32 LayerPosition(Int32 layerIndex) const;
    Int32 ClassPosition(Int16 classId) const;
    Int32 StoryPosition(Int16 storyIndex) const;
    double StoryElevation(Int32 position) const;
    // The SHADERS_RGB position that a polygon of host material index m names.
    Int32 MaterialPosition(Int64 materialIndex) const;
    // The position of the first CAMERASETS record with this GUID, or -1.
    Int32 CameraSetPosition(const API_Guid& guid) const;

    // TEXTURES: records the file in the embedded-file table, numbering a repeated model texture's base
    // name (texture index 0 or more), and writes its record. The data handle stays the caller's.
    void AddTextureFile(const char* mimeType, Int32 textureIndex, const char* fileName, GSHandle data);
    void WriteTextureFileRecord(const char* mimeType, const char* outputName, GSHandle data);
    // Lookups in the embedded-file table, names compared ignoring case; the first match counts.
    bool IsTextureExported(const char* baseName) const;
    const TextureData* FindTextureByIndex(Int32 textureIndex) const;
    // By base name, or else by file name; null when no file has the name.
    const TextureData* FindTextureByName(const char* name) const;
    const GS::Array<TextureData>& Textures() const { return textures.Entries(); }

    // SHADERS_INTERNAL: the file name is the texture's from the TEXTURES section, or empty.
    void WriteInternalShader(Int32 materialNumber, const char* textureFileName);

    // A parameter record. A text parameter whose upper-cased name holds a non-empty key and whose
    // value names an embedded file is written with the file's name in the stream.
    void WriteParameter(const ModelerAPI::Parameter& parameter, const char* key);
    // SHADERS_CINEMA4D: the extra parameters of material `materialPosition` (from 1).
    void WriteMaterialParameters(Int32 materialPosition);

    const RecordTable<LayerData, Int32>& Layers() const { return layers; }
    const RecordTable<ClassData, Int16>& Classes() const { return classes; }
    const RecordTable<StoryData, Int16>& Stories() const { return stories; }
    const RecordTable<MatData, Int32>& Materials() const { return materials; }

    // Writes every byte out, closes the file and puts it in place of the target. Throws
    // GS::GeneralException, with the file's failure as its message, when any write, the close or the
    // replacement failed, and the target then keeps what it had: a truncated stream never passes for
    // a complete one.
    void Finish();

private:
    HostSaveParams saveParams;
    ExportSettings* settings;
    ModelerAPI::Model* model;
    IO::File* file = nullptr;
    bool finished = false;
    RecordTable<LayerData, Int32> layers;
    RecordTable<ClassData, Int16> classes;
    RecordTable<StoryData, Int16> stories;
    RecordTable<MatData, Int32> materials;
    // The positions of the SHADERS_RGB records of each name, in record order.
    std::unordered_map<std::string, std::vector<Int32>> materialsByName;
    // One per embedded file, in embedding order. A run embeds few files: walks find them.
    TextureTable textures;
    // The GUID of each CAMERASETS record, in record order. Sets are few: a walk finds them.
    GS::Array<API_Guid> cameraSets;
    RecordBuffer record;
};
