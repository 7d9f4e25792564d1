// Imports a model file with assimp as kubro-host does and nothing more, so that compare-peers.sh
// can set the host's whole run against assimp's own import of the same file.
//
//     kubro-assimp-import FILE
#include <cstdio>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include "StandardStreams.h"
#include "scene/AssimpSceneReader.h"

namespace {

int Run(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kubro-assimp-import FILE\n");
        return 64;
    }
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(argv[1], simhost::AssimpImportSteps());
    if (scene == nullptr) {
        std::fprintf(stderr, "kubro-assimp-import: %s: %s\n", argv[1], importer.GetErrorString());
        return 1;
    }
    unsigned long long vertices = 0, faces = 0;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        vertices += scene->mMeshes[m]->mNumVertices;
        faces += scene->mMeshes[m]->mNumFaces;
    }
    std::printf("%u meshes, %llu vertices, %llu faces\n", scene->mNumMeshes, vertices, faces);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return os::CheckedStandardOutput("kubro-assimp-import", Run(argc, argv));
}
