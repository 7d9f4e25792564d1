// The model stand-in reads the host's model over the table: what the scene holds comes back,
// bodies come over one call per array, and host failures reach the add-on as exceptions.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ACAPI/HostConnection.h"
#include "GS/Exceptions.h"
#include "HostFixture.h"
#include "ModelerAPI/CheckedPolygons.h"
#include "ModelerAPI/EXPGetModel.h"
#include "SceneBuilder.h"

namespace {

using simhost::SceneVertex;
using testsupport::SceneBuilder;

constexpr KHErr kFault = static_cast<KHErr>(0x81060123);

class ModelReaderTest : public testsupport::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        SceneBuilder build(Host().GetScene());
        oak = build.Material("Oak", {0.6, 0.4, 0.2}, 3);
        build.Material("Oak copy", {0.6, 0.4, 0.2}, 3);
        build.Material("Pine", {0.8, 0.7, 0.5});
        Host().GetScene().model.materials[0].texture = 2;
        simhost::SceneElement& wall = build.Element(simhost::kWallType);
        wall.bodies.push_back(SceneBuilder::Box({0, 0, 0}, {1, 2, 3}, oak));
        wall.bodies.push_back(SceneBuilder::Polygon({{0, 0, 5}, {1, 0, 5}, {1, 1, 5}}, 2));
        build.Element(simhost::kSlabType).invalid = true;
        testsupport::OpenHostModel(model);
    }

    // The faults that the host reports for single items travel in the arrays of the first read.
    void ReadBody(Int32 element, Int32 body) {
        model.GetElement(element, &elem);
        elem.GetTessellatedBody(body, &meshBody);
    }

    // Connects a host built before it could lend arrays: its model table ends before the lend calls.
    void ConnectCopyingHost() {
        lendingHost = ACAPI::HostFunctions();
        copyingModel = *lendingHost->model;
        copyingModel.size = offsetof(KHModelFunctions, lendBodyVertices);
        copyingHost = *lendingHost;
        copyingHost.model = &copyingModel;
        ACAPI::Connect(&copyingHost);
    }
    void ConnectLendingHost() { ACAPI::Connect(lendingHost); }

    const KHHostFunctions* lendingHost = nullptr;
    KHModelFunctions copyingModel{};
    KHHostFunctions copyingHost{};
    ModelerAPI::Model model;
    ModelerAPI::Element elem;
    ModelerAPI::MeshBody meshBody;
    int32_t oak = 0;
};

TEST_F(ModelReaderTest, GivesTheScenesElementsBodiesAndPolygons) {
    ASSERT_EQ(model.GetElementCount(), 2);
    model.GetElement(1, &elem);
    EXPECT_EQ(elem.GetElemGuid().ToUniString(), GS::UniString("54455354-0000-0000-0000-000000000001"));
    EXPECT_FALSE(elem.IsInvalid());
    ASSERT_EQ(elem.GetTessellatedBodyCount(), 2);

    elem.GetTessellatedBody(1, &meshBody);
    ASSERT_EQ(meshBody.GetVertexCount(), 8);
    ASSERT_EQ(meshBody.GetPolygonCount(), 6);
    ModelerAPI::Vertex vertex;
    meshBody.GetVertex(8, &vertex, ModelerAPI::CoordinateSystem::World);
    EXPECT_EQ(vertex.x, 1.0);
    EXPECT_EQ(vertex.y, 2.0);
    EXPECT_EQ(vertex.z, 3.0);

    ModelerAPI::Polygon polygon;
    meshBody.GetPolygon(2, &polygon); // the top face, in two triangles
    ModelerAPI::AttributeIndex material;
    polygon.GetMaterialIndex(material);
    EXPECT_EQ(material.GetIndex(), oak);
    ASSERT_EQ(polygon.GetConvexPolygonCount(), 2);
    ModelerAPI::ConvexPolygon convex;
    polygon.GetConvexPolygon(2, &convex);
    ASSERT_EQ(convex.GetVertexCount(), 3);
    EXPECT_EQ(convex.GetVertexIndex(1), 5);
    EXPECT_EQ(convex.GetVertexIndex(2), 8);
    EXPECT_EQ(convex.GetVertexIndex(3), 7);

    model.GetElement(2, &elem);
    EXPECT_TRUE(elem.IsInvalid());
    EXPECT_EQ(elem.GetTessellatedBodyCount(), 0);
}

TEST_F(ModelReaderTest, GivesTheScenesMaterials) {
    ASSERT_EQ(model.GetMaterialCount(), 3);
    ModelerAPI::Material first, second, third;
    model.GetMaterial(ModelerAPI::AttributeIndex(ModelerAPI::AttributeIndex::MaterialIndex, 1, -2), &first);
    model.GetMaterial(ModelerAPI::AttributeIndex(ModelerAPI::AttributeIndex::MaterialIndex, 2, -2), &second);
    model.GetMaterial(ModelerAPI::AttributeIndex(ModelerAPI::AttributeIndex::MaterialIndex, 3, -2), &third);
    EXPECT_EQ(first.GetName(), GS::UniString("Oak"));
    EXPECT_EQ(first.GetExternalReference(), 3);
    EXPECT_EQ(first.GetSurfaceColor().green, 0.4);

    ModelerAPI::AttributeIndex texture(ModelerAPI::AttributeIndex::TextureIndex);
    first.GetTextureIndex(texture);
    EXPECT_TRUE(texture.IsValid());
    EXPECT_EQ(texture.GetIndex(), 2);
    second.GetTextureIndex(texture);
    EXPECT_FALSE(texture.IsValid());

    // The host's equality looks at everything but the name.
    EXPECT_FALSE(first == second); // the texture differs
    Host().GetScene().model.materials[0].texture = 0;
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first == third);
}

TEST_F(ModelReaderTest, LongMaterialNamesComeWhole) {
    const std::string name(700, 'x');
    Host().GetScene().model.materials[2].name = name;
    ModelerAPI::Material material;
    model.GetMaterial(ModelerAPI::AttributeIndex(ModelerAPI::AttributeIndex::MaterialIndex, 3), &material);
    EXPECT_EQ(std::string(material.GetName().ToCStr().Get()), name);
}

// A second call for the same array would fail: reading a whole body takes one call per array.
TEST_F(ModelReaderTest, ReadsEachArrayOfABodyOnce) {
    for (const char* call :
         {"model.getBodyVertices", "model.getBodyPolygons", "model.getBodyTextureCoordinates"})
        Host().Faults().Fail(call, kFault, "1/1", 1);
    ReadBody(1, 1);
    ModelerAPI::Polygon polygon;
    ModelerAPI::ConvexPolygon convex;
    ModelerAPI::Vertex vertex;
    ModelerAPI::TextureCoordinate uv;
    for (Int32 p = 1; p <= meshBody.GetPolygonCount(); ++p) {
        meshBody.GetPolygon(p, &polygon);
        for (Int32 c = 1; c <= polygon.GetConvexPolygonCount(); ++c) {
            polygon.GetConvexPolygon(c, &convex);
            for (Int32 k = 1; k <= convex.GetVertexCount(); ++k) {
                meshBody.GetVertex(convex.GetVertexIndex(k), &vertex);
                polygon.GetTextureCoordinate(&vertex, &uv);
                EXPECT_EQ(uv.u, vertex.x + vertex.z); // the box's own coordinates
                EXPECT_EQ(uv.v, vertex.y + vertex.z);
            }
        }
    }
    // Refilled, the body reads afresh: now the second calls fail.
    ReadBody(1, 1);
    EXPECT_THROW(meshBody.GetVertex(1, &vertex), GS::GSException);
}

// Every corner of the body as the readers give it: vertex number, point and texture coordinate.
std::vector<double> CornersOf(const ModelerAPI::MeshBody& body) {
    std::vector<double> corners;
    ModelerAPI::Polygon polygon;
    ModelerAPI::ConvexPolygon convex;
    ModelerAPI::Vertex vertex;
    ModelerAPI::TextureCoordinate uv;
    ModelerAPI::AttributeIndex material;
    for (Int32 p = 1; p <= body.GetPolygonCount(); ++p) {
        body.GetPolygon(p, &polygon);
        polygon.GetMaterialIndex(material);
        corners.push_back(material.GetIndex());
        for (Int32 c = 1; c <= polygon.GetConvexPolygonCount(); ++c) {
            polygon.GetConvexPolygon(c, &convex);
            for (Int32 k = 1; k <= convex.GetVertexCount(); ++k) {
                body.GetVertex(convex.GetVertexIndex(k), &vertex);
                polygon.GetTextureCoordinate(&vertex, &uv);
                corners.insert(corners.end(), {static_cast<double>(convex.GetVertexIndex(k)), vertex.x,
                                               vertex.y, vertex.z, uv.u, uv.v});
            }
        }
    }
    return corners;
}

// The host lends its arrays where it can; a host built before it could (its model table ends
// before the lend calls) copies them, and the readers give the same body either way.
TEST_F(ModelReaderTest, AHostThatLendsNoArraysGivesTheSameBodies) {
    Host().GetScene().model.elements[0].bodies[1].textureCoordinates.clear(); // all (0, 0)
    std::vector<std::vector<double>> lent;
    for (Int32 body = 1; body <= 2; ++body) {
        ReadBody(1, body);
        lent.push_back(CornersOf(meshBody));
    }
    EXPECT_EQ(meshBody.TallyConvexPolygons(3).count, 1u);

    ConnectCopyingHost();
    for (Int32 body = 1; body <= 2; ++body) {
        ReadBody(1, body);
        EXPECT_EQ(CornersOf(meshBody), lent[static_cast<std::size_t>(body - 1)]) << body;
    }
    ReadBody(1, 1);
    const ModelerAPI::MeshBody::ConvexPolygonTally box = meshBody.TallyConvexPolygons(3);
    EXPECT_EQ(box.count, 7u); // five quads and the top face in two triangles
    EXPECT_EQ(box.vertices, 26u);
    ConnectLendingHost();

    // The tally reads every polygon, so a polygon that fails fails it.
    for (const char* call : {"model.polygon", "model.convexPolygon"}) {
        Host().Faults().Fail(call, kFault);
        ReadBody(1, 1);
        try {
            meshBody.TallyConvexPolygons(3);
            ADD_FAILURE() << call;
        } catch (const GS::GSException& exception) {
            EXPECT_EQ(exception.GetErrorCode(), kFault) << call;
        }
        Host().Faults().Clear();
    }
}

// The tally counts the convex polygons that the polygons name, however they name them: once each
// in order, one twice, out of order or one not at all; lent or copied.
TEST_F(ModelReaderTest, TheTallyCountsTheConvexPolygonsThatThePolygonsName) {
    struct Case {
        const char* name;
        std::function<void(simhost::SceneBody&)> edit;
        UInt64 count;
        UInt64 vertices;
    };
    const std::vector<Case> cases = {
        {"in order", [](simhost::SceneBody&) {}, 3, 10},
        {"one twice", [](simhost::SceneBody& body) { body.polygons[1].firstConvexPolygon = 0; }, 3, 9},
        {"out of order", [](simhost::SceneBody& body) { std::swap(body.polygons[2], body.polygons[3]); }, 3,
         10},
        {"one not at all", [](simhost::SceneBody& body) { body.polygons[3].convexPolygonCount = 0; }, 2, 7},
    };
    for (const bool lent : {true, false}) {
        if (!lent)
            ConnectCopyingHost();
        for (const Case& c : cases) {
            simhost::SceneBody body;
            for (int32_t k = 0; k < 6; ++k)
                body.AddVertex(k, k % 2, 0);
            body.AddPolygon(0, {{1, 2, 3}, {3, 4}}); // a triangle and a part of two vertices
            body.AddPolygon(0, {{2, 3, 4, 5}});
            body.AddPolygon(0, {{5, 6}});
            body.AddPolygon(0, {{1, 3, 5}});
            c.edit(body);
            Host().GetScene().model.elements[0].bodies = {body};
            ReadBody(1, 1);
            const ModelerAPI::MeshBody::ConvexPolygonTally tally = meshBody.TallyConvexPolygons(3);
            EXPECT_EQ(tally.count, c.count) << c.name << lent;
            EXPECT_EQ(tally.vertices, c.vertices) << c.name << lent;
        }
    }
    ConnectLendingHost();
}

TEST_F(ModelReaderTest, TextureCoordinatesAreFoundByTheirPoint) {
    ReadBody(1, 1);
    ModelerAPI::Polygon polygon;
    meshBody.GetPolygon(1, &polygon); // bottom: vertices 1, 3, 4, 2 at z = 0
    ModelerAPI::Vertex vertex;
    meshBody.GetVertex(5, &vertex); // read last, but not the point asked for
    ModelerAPI::TextureCoordinate uv;
    const ModelerAPI::Vertex corner{1, 2, 0}; // vertex 4
    polygon.GetTextureCoordinate(&corner, &uv);
    EXPECT_EQ(uv.u, 1.0);
    EXPECT_EQ(uv.v, 2.0);
    const ModelerAPI::Vertex nearCorner{0.9, 1.9, 0.1};
    polygon.GetTextureCoordinate(&nearCorner, &uv);
    EXPECT_EQ(uv.u, 1.0);
    EXPECT_EQ(uv.v, 2.0);

    // A point that shares one or two of its coordinates with the vertex read last is another corner.
    const struct {
        Int32 polygon;
        Int32 readVertex;
        ModelerAPI::Vertex point;
        double u, v;
    } cases[] = {
        {6, 4, {1, 0, 0}, 1, 0}, // right: vertex 4 is (1, 2, 0), vertex 2 has only y other
        {6, 4, {1, 2, 3}, 4, 5}, // vertex 8 has only z other
        {3, 2, {0, 0, 0}, 0, 0}, // front: vertex 2 is (1, 0, 0), vertex 1 has only x other
    };
    for (const auto& c : cases) {
        meshBody.GetPolygon(c.polygon, &polygon);
        meshBody.GetVertex(c.readVertex, &vertex);
        polygon.GetTextureCoordinate(&c.point, &uv);
        EXPECT_EQ(uv.u, c.u) << c.point.x << " " << c.point.y << " " << c.point.z;
        EXPECT_EQ(uv.v, c.v) << c.point.x << " " << c.point.y << " " << c.point.z;
    }
}

TEST_F(ModelReaderTest, APolygonKeepsItsBodyWhenTheBodyObjectIsRefilled) {
    ReadBody(1, 2);
    ModelerAPI::Polygon polygon;
    meshBody.GetPolygon(1, &polygon);
    ReadBody(1, 1);
    ModelerAPI::ConvexPolygon convex;
    polygon.GetConvexPolygon(1, &convex);
    EXPECT_EQ(convex.GetVertexCount(), 3);
    ModelerAPI::AttributeIndex material;
    polygon.GetMaterialIndex(material);
    EXPECT_EQ(material.GetIndex(), 2);
}

// A walk refills its body object again and again while polygons of earlier bodies are still held:
// the body never refills arrays that a polygon holds.
TEST_F(ModelReaderTest, APolygonKeepsItsArraysThroughManyRefills) {
    ReadBody(1, 2);
    ModelerAPI::Polygon triangle;
    meshBody.GetPolygon(1, &triangle);
    ModelerAPI::Polygon boxFace;
    ModelerAPI::Vertex vertex;
    for (Int32 round = 0; round < 3; ++round) {
        ReadBody(1, 1);
        meshBody.GetPolygon(2, &boxFace);
        meshBody.GetVertex(8, &vertex);
        EXPECT_EQ(vertex.z, 3.0);
    }
    ModelerAPI::ConvexPolygon convex;
    triangle.GetConvexPolygon(1, &convex);
    EXPECT_EQ(convex.GetVertexCount(), 3);
    EXPECT_EQ(convex.GetVertexIndex(3), 3);
    boxFace.GetConvexPolygon(2, &convex);
    EXPECT_EQ(convex.GetVertexIndex(2), 8);
}

// The readers index the body's arrays as the host's records say: a record that points outside them
// is a host failure, never a read beyond the arrays.
TEST_F(ModelReaderTest, RecordsThatPointOutsideTheirArraysAreHostFailures) {
    const auto damaged = [&](const std::function<void(simhost::SceneBody&)>& damage) {
        simhost::SceneBody& body = Host().GetScene().model.elements[0].bodies[1];
        const simhost::SceneBody intact = body;
        damage(body);
        ReadBody(1, 2);
        ModelerAPI::Polygon polygon;
        const bool thrown = [&] {
            try {
                meshBody.GetPolygon(1, &polygon);
                return false;
            } catch (const GS::GSException&) {
                return true;
            }
        }();
        body = intact;
        return thrown;
    };
    EXPECT_FALSE(damaged([](simhost::SceneBody&) {}));
    // Records that do not follow each other but lie in their arrays: two parts of one triangle.
    EXPECT_FALSE(damaged([](simhost::SceneBody& body) {
        body.convexPolygons.push_back(body.convexPolygons[0]);
        body.polygons[0].convexPolygonCount = 2;
    }));
    // Records that follow each other, but only as sums that wrap in 32 bits reach the array's end.
    EXPECT_TRUE(damaged([](simhost::SceneBody& body) {
        const int32_t material = body.polygons[0].material;
        body.polygons = {{material, 0, INT32_MAX}, {material, INT32_MAX, INT32_MAX}, {material, -2, 3}};
    }));
    EXPECT_TRUE(damaged([](simhost::SceneBody& body) {
        body.convexPolygons = {{0, INT32_MAX}, {INT32_MAX, INT32_MAX}, {-2, 5}};
        body.polygons[0].convexPolygonCount = 3;
    }));
    EXPECT_TRUE(damaged([](simhost::SceneBody& body) { body.polygons[0].firstConvexPolygon = 1; }));
    EXPECT_TRUE(damaged([](simhost::SceneBody& body) { body.polygons[0].firstConvexPolygon = INT32_MIN; }));
    EXPECT_TRUE(damaged([](simhost::SceneBody& body) { body.polygons[0].convexPolygonCount = -1; }));
    EXPECT_TRUE(damaged([](simhost::SceneBody& body) { body.convexPolygons[0].firstVertexIndex = 1; }));
    EXPECT_TRUE(damaged([](simhost::SceneBody& body) { body.convexPolygons[0].vertexCount = INT32_MAX; }));
    EXPECT_TRUE(damaged([](simhost::SceneBody& body) { body.convexPolygons[0].vertexCount = -1; }));
}

// A body whose records point outside its arrays stays failed: no later read indexes them.
TEST_F(ModelReaderTest, ABodyWhoseRecordsPointOutsideFailsEveryRead) {
    Host().GetScene().model.elements[0].bodies[1].polygons[0].firstConvexPolygon = 1;
    ReadBody(1, 2);
    ModelerAPI::Polygon polygon;
    EXPECT_THROW(meshBody.GetPolygon(1, &polygon), GS::GSException);
    EXPECT_THROW(meshBody.GetPolygon(1, &polygon), GS::GSException);
    EXPECT_THROW(meshBody.TallyConvexPolygons(3), GS::GSException);
}

// A body object checks the host's arrays of a large body once, and a second walk over the same
// bodies reads them unchecked; the arrays of any body that it did not check in that order, and every
// copy, are checked.
TEST_F(ModelReaderTest, EveryBodyThatABodyObjectDidNotCheckIsChecked) {
    const auto strip = [] {
        simhost::SceneBody body;
        for (int32_t k = 0; k < 2 * ModelerAPI::CheckedPolygons::RememberedPolygonCount + 2; ++k)
            body.AddVertex(k, k % 2, 0);
        for (int32_t k = 1; k + 2 <= static_cast<int32_t>(body.vertices.size()); ++k)
            body.AddPolygon(0, {{k, k + 1, k + 2}});
        return body;
    };
    std::vector<simhost::SceneBody>& bodies = Host().GetScene().model.elements[0].bodies;
    bodies = {strip(), strip(), strip()};
    const auto fails = [&](Int32 body) {
        ReadBody(1, body);
        try {
            meshBody.TallyConvexPolygons(3);
            return false;
        } catch (const GS::GSException&) {
            return true;
        }
    };
    EXPECT_FALSE(fails(1));
    EXPECT_FALSE(fails(2));
    EXPECT_FALSE(fails(3));
    EXPECT_FALSE(fails(1)); // the second walk
    EXPECT_FALSE(fails(2));
    simhost::SceneBody damaged = strip(); // other arrays in the place of body 3
    damaged.convexPolygons[5].vertexCount = 1000;
    bodies[2] = std::move(damaged);
    EXPECT_TRUE(fails(3));

    ConnectCopyingHost();
    EXPECT_FALSE(fails(2));
    bodies[1].polygons[7].convexPolygonCount = 1000;
    EXPECT_TRUE(fails(2)); // copies are checked on every read
    ConnectLendingHost();
}

struct ItemFault {
    const char* call;
    const char* detail;
};

// Host failures of single items come back as exceptions, when and only when the item is reached.
class ItemFaultTest : public ModelReaderTest, public ::testing::WithParamInterface<ItemFault> {};

TEST_P(ItemFaultTest, IsThrownWhenTheItemIsRead) {
    Host().Faults().Fail(GetParam().call, kFault, GetParam().detail);
    ReadBody(1, 1);
    ModelerAPI::Polygon polygon;
    ModelerAPI::ConvexPolygon convex;
    ModelerAPI::Vertex vertex;
    ModelerAPI::TextureCoordinate uv;
    meshBody.GetPolygon(1, &polygon); // other items read as ever
    polygon.GetConvexPolygon(1, &convex);
    meshBody.GetVertex(1, &vertex);
    polygon.GetTextureCoordinate(&vertex, &uv);
    try {
        meshBody.GetPolygon(2, &polygon);
        polygon.GetConvexPolygon(2, &convex);
        meshBody.GetVertex(convex.GetVertexIndex(2), &vertex); // vertex 8
        polygon.GetTextureCoordinate(&vertex, &uv);
        FAIL() << "no exception";
    } catch (const GS::GSException& exception) {
        EXPECT_EQ(exception.GetErrorCode(), kFault);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ItemFaultTest,
                         ::testing::Values(ItemFault{"model.polygon", "1/1/2"},
                                           ItemFault{"model.convexPolygon", "1/1/2/2"},
                                           ItemFault{"model.textureCoordinate", "1/1/8"}));

TEST_F(ModelReaderTest, FailedReadsOfElementsAndCountsThrow) {
    Host().Faults().Fail("model.getElement", kFault, "2");
    model.GetElement(1, &elem);
    EXPECT_THROW(model.GetElement(2, &elem), GS::GSException);
    EXPECT_THROW(model.GetElement(3, &elem), GS::GSException); // beyond the count
    Host().Faults().Fail("model.getBody", kFault, "1/2");
    model.GetElement(1, &elem);
    EXPECT_THROW(elem.GetTessellatedBody(2, &meshBody), GS::GSException);
    Host().Faults().Fail("model.getCounts", kFault);
    EXPECT_THROW(model.GetElementCount(), GS::GSException);
}

TEST_F(ModelReaderTest, AModelThatWasNotFilledIsEmpty) {
    ModelerAPI::Model unfilled;
    EXPECT_EQ(unfilled.GetElementCount(), 0);
    EXPECT_EQ(unfilled.GetMaterialCount(), 0);

    Host().Faults().Fail("model.openModel", kFault);
    ModelerAPI::Model refused;
    EXPECT_EQ(EXPGetModel(std::make_shared<Modeler::Sight>(), &refused, nullptr), kFault);
    EXPECT_EQ(refused.GetElementCount(), 0);
    EXPECT_NE(EXPGetModel(nullptr, &refused, nullptr), NoError);
}

} // namespace
