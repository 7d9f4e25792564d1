/*
 * Turns a model file into a Scene. ReadAssimpScene starts the watchdog, lets assimp parse the file
 * and hands the result to a Reader, which fills one Scene in a fixed sequence: materials with
 * their textures, a default layer and story, the node tree, then lights and cameras. ReadNode
 * carries the accumulated transform and path down the tree, and ReadMesh applies the transform to
 * the vertices, so the bodies are in model coordinates. Faults in the geometry end the read
 * through Fail, whose messages count vertices and faces from 1.
 */
#include "scene/AssimpSceneReader.h"

#include <cmath>
#include <string>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "scene/AssimpLightsAndCameras.h"
#include "scene/AssimpTextures.h"
#include "scene/GuidText.h"
#include "scene/ImportWatchdog.h"
#include "scene/SceneError.h"
#include "scene/VertexWeld.h"

namespace simhost {

namespace {

// Elements of a model file have GUIDs of this family, numbered in node order.
constexpr uint32_t kImportedFamily = 0x41535349; // "ASSI"
// Imported meshes are the host's free mesh elements.
constexpr int32_t kMeshType = 10;

// Assimp's scenes are right-handed with y up; the host's z is up.
SceneVertex ToHost(const aiVector3D& point) {
    // The point (1, 2, 3) becomes (1, -3, 2). This is a quarter turn about x and not a mirroring,
    // so it keeps the winding order of the faces.
    return SceneVertex{point.x, -point.z, point.y};
}

class Reader {
public:
    // The source and the file path are held by reference and must outlive the Reader.
    Reader(const aiScene& source, const std::filesystem::path& file)
        : source(source), file(file), textures(source, file, scene.model) {}

    Scene Read() {
        ReadMaterials();
        scene.attributes.layers.push_back(SceneAttribute{1, "ArchiCAD Layer"});
        scene.model.stories.push_back(SceneStory{0, "Ground Floor", 0.0, 3.0});
        ReadNode(*source.mRootNode, aiMatrix4x4(), "");
        ReadAssimpLightsAndCameras(source, file, scene);
        // The scene is a member, so a plain return would copy it. The move leaves the Reader
        // spent: Read is good for one call.
        return std::move(scene);
    }

private:
    [[noreturn]] void Fail(const std::string& place, const std::string& message) const {
        throw SceneError(file.string() + ": " + place + ": " + message);
    }

    // Each material is a host material attribute too, which the model material refers to.
    void ReadMaterials() {
        for (unsigned i = 0; i < source.mNumMaterials; ++i) {
            const aiMaterial& material = *source.mMaterials[i];
            SceneMaterial read;
            aiString name;
            read.name = material.Get(AI_MATKEY_NAME, name) == AI_SUCCESS ? name.C_Str() : "";
            // An unnamed material is named by its number from 1, so the third one becomes
            // "Material 3".
            if (read.name.empty())
                read.name = "Material " + std::to_string(i + 1);
            aiColor3D diffuse(0.8f, 0.8f, 0.8f);
            material.Get(AI_MATKEY_COLOR_DIFFUSE, diffuse);
            read.surfaceColor = SceneColor{diffuse.r, diffuse.g, diffuse.b};
            read.texture = textures.Of(material);
            // The attribute and the model material share the number i + 1, which is also the
            // number that ReadMesh gives to polygons.
            read.externalReference = static_cast<int32_t>(i + 1);
            scene.attributes.materials.push_back(SceneAttribute{read.externalReference, read.name});
            scene.model.materials.push_back(std::move(read));
        }
    }

    // Handles a node before its children, which sets the numbering of the elements. A node without
    // meshes takes no number, but its transform and name still reach its children.
    void ReadNode(const aiNode& node, const aiMatrix4x4& parent, const std::string& parentPath) {
        // The parent's matrix stands on the left, so a point goes through the node's own transform
        // first and then through those of its ancestors.
        const aiMatrix4x4 transform = parent * node.mTransformation;
        const std::string path = parentPath + "/" + node.mName.C_Str();
        if (node.mNumMeshes > 0) {
            SceneElement element;
            element.guid = NumberedGuid(kImportedFamily, scene.model.elements.size() + 1);
            element.typeId = kMeshType;
            // A mesh that two nodes name is read once for each of them, because a body holds its
            // vertices already transformed.
            for (unsigned i = 0; i < node.mNumMeshes; ++i)
                element.bodies.push_back(ReadMesh(*source.mMeshes[node.mMeshes[i]], transform, path));
            scene.model.elements.push_back(std::move(element));
        }
        for (unsigned i = 0; i < node.mNumChildren; ++i)
            ReadNode(*node.mChildren[i], transform, path);
    }

    SceneBody ReadMesh(const aiMesh& mesh, const aiMatrix4x4& transform, const std::string& nodePath) {
        const std::string place = "node " + nodePath + ", mesh \"" + mesh.mName.C_Str() + "\"";
        SceneBody body;
        body.vertices.reserve(mesh.mNumVertices);
        for (unsigned v = 0; v < mesh.mNumVertices; ++v) {
            const aiVector3D point = transform * mesh.mVertices[v];
            // Checked after the transform, so that a bad matrix is caught as well as a bad vertex.
            if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
                Fail(place,
                     "vertex " + std::to_string(v + 1) + " has a coordinate that is not a finite number");
            body.vertices.push_back(ToHost(point));
        }
        if (mesh.HasTextureCoords(0)) {
            body.textureCoordinates.reserve(mesh.mNumVertices);
            for (unsigned v = 0; v < mesh.mNumVertices; ++v) {
                const aiVector3D& uv = mesh.mTextureCoords[0][v];
                // Unlike a bad position, a bad texture coordinate does not end the import. It is
                // replaced and not dropped, so that the coordinates stay one per vertex.
                const bool finite = std::isfinite(uv.x) && std::isfinite(uv.y);
                body.textureCoordinates.push_back(finite ? SceneTextureCoordinate{uv.x, uv.y}
                                                         : SceneTextureCoordinate{});
            }
        }
        // Host numbers count from 1, so assimp's material 0 becomes 1. An index out of range gives
        // 0, no material.
        const int32_t material =
            mesh.mMaterialIndex < source.mNumMaterials ? static_cast<int32_t>(mesh.mMaterialIndex) + 1 : 0;
        VertexWeld weld(body);
        // A pass of its own over the faces: each index is checked and passed to Use before Apply
        // runs, and the second loop asks for Number only after it. That loop can therefore rely on
        // the indices being in range.
        for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
            const aiFace& face = mesh.mFaces[f];
            for (unsigned k = 0; k < face.mNumIndices; ++k) {
                if (face.mIndices[k] >= mesh.mNumVertices)
                    Fail(place, "face " + std::to_string(f + 1) + " names vertex " +
                                    std::to_string(face.mIndices[k] + 1) + ", which does not exist");
                weld.Use(face.mIndices[k]);
            }
        }
        weld.Apply(body);
        body.polygons.reserve(mesh.mNumFaces);
        body.convexPolygons.reserve(mesh.mNumFaces);
        // Three per face fits triangles; points and lines, which triangulation leaves as they are,
        // need less.
        body.vertexIndices.reserve(static_cast<std::size_t>(mesh.mNumFaces) * 3);
        std::vector<int32_t> numbers;
        for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
            const aiFace& face = mesh.mFaces[f];
            // Skipped before BeginPolygon, so that an empty face leaves no empty polygon behind.
            if (face.mNumIndices == 0)
                continue;
            numbers.clear();
            for (unsigned k = 0; k < face.mNumIndices; ++k)
                numbers.push_back(weld.Number(face.mIndices[k]));
            body.BeginPolygon(material);
            body.AddConvexPolygon(numbers.data(), static_cast<int32_t>(numbers.size()));
        }
        return body;
    }

    const aiScene& source;
    const std::filesystem::path& file;
    Scene scene;
    AssimpTextures textures; // after the scene, whose model it fills
};

} // namespace

unsigned AssimpImportSteps() {
    // Faces become triangles, which are convex. Identical vertices are shared by VertexWeld, on what
    // the host keeps of a vertex; assimp's own joining compares normals too and costs several times
    // the import.
    return aiProcess_Triangulate | aiProcess_ValidateDataStructure;
}

Scene ReadAssimpScene(const std::filesystem::path& file) {
    // Declared before the importer and so destroyed after it: the time limit covers the parsing,
    // the conversion and the release of assimp's data.
    const ImportWatchdog watchdog(file);
    Assimp::Importer importer;
    const aiScene* source = importer.ReadFile(file.string(), AssimpImportSteps());
    if (source == nullptr || source->mRootNode == nullptr)
        throw SceneError(file.string() + ": cannot be read as a model: " + importer.GetErrorString());
    // The importer owns the source and frees it on return, so the Scene must keep no pointer into
    // it.
    return Reader(*source, file).Read();
}

} // namespace simhost
