// Model files that assimp reads become scenes: nodes with meshes become elements, meshes bodies,
// materials model materials backed by host material attributes.
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "SceneChecks.h"
#include "TemporaryFolder.h"
#include "scene/ImportWatchdog.h"
#include "scene/SceneError.h"
#include "scene/SceneSources.h"

namespace {

using namespace simhost;

// Loads model files through LoadSceneFile and checks the scenes that come back. Some files are
// assimp's own samples under this folder, others are small ones written into a temporary folder,
// where the expected vertices can be worked out by hand. Files that cannot be used must end in a
// SceneError. An import that never returns is tried in a child process, because the watchdog ends
// the whole program.
const std::filesystem::path kModels = "/usr/share/assimp/models";

TEST(AssimpSceneTest, ReadsAnObjModelWithItsMaterials) {
    const Scene scene = LoadSceneFile(kModels / "OBJ" / "box.obj");
    ASSERT_FALSE(scene.model.elements.empty());
    std::size_t polygons = 0;
    for (const SceneElement& element : scene.model.elements) {
        EXPECT_EQ(element.typeId, 10);
        for (const SceneBody& body : element.bodies)
            polygons += body.polygons.size();
    }
    EXPECT_EQ(polygons, 12u); // six faces in two triangles each
    ASSERT_FALSE(scene.model.materials.empty());
    ASSERT_EQ(scene.attributes.materials.size(), scene.model.materials.size());
    // Model materials and host attributes are paired by position: entry i of one list must carry
    // the index and name of entry i of the other.
    for (std::size_t i = 0; i < scene.model.materials.size(); ++i) {
        EXPECT_EQ(scene.model.materials[i].externalReference, scene.attributes.materials[i].index);
        EXPECT_EQ(scene.model.materials[i].name, scene.attributes.materials[i].name);
    }
    EXPECT_EQ(scene.attributes.layers.size(), 1u);
    EXPECT_EQ(scene.model.stories.size(), 1u);
    testsupport::ExpectConsistentScene(scene);
}

TEST(AssimpSceneTest, ReadsTextureCoordinatesOfAGltfModel) {
    const Scene scene = LoadSceneFile(kModels / "glTF2" / "BoxTextured-glTF" / "BoxTextured.gltf");
    ASSERT_FALSE(scene.model.elements.empty());
    const SceneBody& body = scene.model.elements[0].bodies.at(0);
    // Texture coordinates run parallel to the vertices, one for each, so a single index serves
    // both lists.
    EXPECT_EQ(body.textureCoordinates.size(), body.vertices.size());
    testsupport::ExpectConsistentScene(scene);
}

TEST(AssimpSceneTest, TurnsYUpIntoZUpAndKeepsDistinctElements) {
    testsupport::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "two.obj";
    // OBJ numbers vertices through the whole file, so the second object starts at vertex 4. Its
    // face goes 4 5 7 6 to walk round the square; 4 5 6 7 would cross itself.
    std::ofstream(file) << "o first\nv 0 0 0\nv 1 0 0\nv 0 2 3\nf 1 2 3\n"
                           "o second\nv 5 0 0\nv 6 0 0\nv 5 1 0\nv 6 1 0\nf 4 5 7 6\n";
    const Scene scene = LoadSceneFile(file);
    ASSERT_EQ(scene.model.elements.size(), 2u);
    EXPECT_NE(scene.model.elements[0].guid, scene.model.elements[1].guid);
    const SceneBody& triangle = scene.model.elements[0].bodies.at(0);
    ASSERT_EQ(triangle.vertices.size(), 3u);
    // The file's (x, y, z) becomes (x, -z, y): its third vertex (0, 2, 3) arrives as (0, -3, 2).
    EXPECT_EQ(triangle.vertices[2], (SceneVertex{0, -3, 2}));
    EXPECT_EQ(scene.model.elements[1].bodies.at(0).polygons.size(), 2u); // the quad as two triangles
}

TEST(AssimpSceneTest, RefusesFilesThatAreNoModels) {
    for (const char* name : {"empty.obj", "malformed.obj", "empty.ply"})
        EXPECT_THROW(LoadSceneFile(kModels / "invalid" / name), SceneError) << name;
    EXPECT_THROW(LoadSceneFile(kModels / "OBJ" / "no such file.obj"), SceneError);
}

TEST(AssimpSceneTest, RefusesCoordinatesThatAreNotNumbers) {
    testsupport::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "nan.obj";
    std::ofstream(file) << "o broken\nv 0 0 0\nv nan 0 0\nv 0 1 0\nf 1 2 3\n";
    try {
        LoadSceneFile(file);
        FAIL() << "the model was accepted";
    } catch (const SceneError& error) {
        // The message counts vertices from 1, so the nan on the second v line is vertex 2.
        EXPECT_NE(std::string(error.what()).find("vertex 2 has a coordinate that is not a finite number"),
                  std::string::npos)
            << error.what();
    }
}

// assimp spins for ever on a binary PLY cut short: the watchdog ends the program, naming the file.
TEST(AssimpSceneTest, AnImportThatDoesNotEndEndsTheProgramWithTheFileNamed) {
    testsupport::TemporaryFolder folder;
    const std::filesystem::path cut = folder.Path() / "cut.ply";
    {
        // Keeps only the first 100 bytes of a good binary file. The inner block closes the streams
        // before the child process reads the result.
        std::ifstream whole(kModels / "PLY" / "cube_binary.ply", std::ios::binary);
        std::string head(100, '\0');
        whole.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(cut, std::ios::binary) << head;
    }
    int errors[2];
    ASSERT_EQ(::pipe(errors), 0);
    // The import runs in a child so that the watchdog ends that process and not the test run. The
    // pipe carries the child's error output back.
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errors[1], STDERR_FILENO);
        ::setenv("KUBRO_IMPORT_SECONDS", "1", 1);
        // Returning and throwing are both wrong here. Either way the child leaves without the
        // watchdog's message, and the comparison of the message below fails.
        try {
            LoadSceneFile(cut);
        } catch (...) {
        }
        ::_exit(0);
    }
    ::close(errors[1]);
    std::string message;
    char buffer[256];
    // The read ends only when no process holds the write end any more, which is why the parent has
    // closed its own copy first. Reading before waitpid also keeps the child from blocking on a
    // full pipe.
    for (ssize_t got; (got = ::read(errors[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(got));
    ::close(errors[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == ImportTimedOutStatus) << status;
    // The message must be all that the child wrote, and its 1 s is the KUBRO_IMPORT_SECONDS set in
    // the child.
    EXPECT_EQ(message, "kubro: " + cut.string() +
                           ": the model import did not end within 1 s: the file is damaged or too large\n");
}

} // namespace
