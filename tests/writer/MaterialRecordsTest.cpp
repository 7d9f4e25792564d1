/*
 * Checks how material records are named and numbered when several materials share a name, and
 * which record position a polygon gets for its material. The fixture fills the scene, opens a
 * context on it, writes the materials in model order and compares both the stream bytes and the
 * writer's material table. A material of kind 2 shares a record position only with one of equal
 * content; the other kinds tested share by name alone.
 */
#include <string>
#include <utility>
#include <vector>

#include "ExportFixture.h"
#include "StreamBytes.h"
#include "writer/ExportWriter.h"

namespace {

using testsupport::StreamBytes;

class MaterialRecordsTest : public testsupport::ExportFixture {
protected:
    // Materials whose content is told by their red component: equal reds, equal materials.
    void AddMaterials(const std::vector<std::pair<std::string, double>>& materials) {
        // Green and blue are the same for all materials, so red alone decides whether two of them
        // are equal. Materials have to be added before OpenContext, as the tests here do.
        for (const auto& [name, red] : materials) {
            simhost::SceneMaterial material;
            material.name = name;
            material.surfaceColor = {red, 0.5, 0.25};
            SceneModel().materials.push_back(material);
        }
    }

    // What one WriteMaterial call should give: the name in the stream, the zero-based position of
    // the record that stands for the material, and the number added to its name, where 0 means
    // none.
    struct Expected {
        std::string written;
        Int32 exportIndex;
        Int32 dupCount;
    };

    // Writes material k + 1 of the model with name `names[k]` and `kind`, and checks the records and
    // the table entries.
    void Check(const std::vector<std::pair<const char*, Int32>>& names,
               const std::vector<Expected>& expected) {
        // Collects one expected record for each call, also for a material that shares an earlier
        // position: sharing changes the position in the table, not the number of records written.
        StreamBytes bytes;
        {
            auto context = OpenContext();
            ExportWriter& writer = *context->writer;
            for (std::size_t k = 0; k < names.size(); ++k) {
                // Model indices count from 1, while table entries and record positions count from
                // 0. The third argument, 10 + k, differs for each material, so a record that took
                // it from another material would not match.
                writer.WriteMaterial(static_cast<Int32>(k + 1), names[k].first, 10 + static_cast<Int32>(k),
                                     names[k].second);
                const auto& material = SceneModel().materials[k];
                bytes.Str(expected[k].written)
                    .Long(10 + static_cast<Int32>(k))
                    .Long(names[k].second)
                    .Double(material.surfaceColor.red)
                    .Double(0.5)
                    .Double(0.25);
            }
            for (std::size_t k = 0; k < expected.size(); ++k) {
                // Entry k belongs to call k, shared or not. Its name stays the one given by the
                // caller; the " :: 1" form goes only into the stream.
                const MatData& entry = writer.Materials()[static_cast<UIndex>(k)];
                EXPECT_EQ(entry.materialIndex, static_cast<Int32>(k + 1)) << k;
                EXPECT_EQ(entry.exportIndex, expected[k].exportIndex) << k;
                EXPECT_EQ(entry.dupCount, expected[k].dupCount) << k;
                EXPECT_STREQ(entry.name, names[k].first) << k;
            }
            writer.Finish();
        }
        EXPECT_EQ(Written(), bytes.Bytes());
    }
};

TEST_F(MaterialRecordsTest, GDLMDuplicatesShareOnlyWithAnEqualMaterial) {
    // Material 2 differs from material 1 and becomes number 1 at position 1. Material 3 equals
    // material 2, so it takes over both that number and that position instead of becoming number
    // 2.
    AddMaterials({{"GDLM_Oak", 0.1}, {"GDLM_Oak", 0.2}, {"GDLM_Oak", 0.2}});
    Check({{"GDLM_Oak", 2}, {"GDLM_Oak", 2}, {"GDLM_Oak", 2}},
          {{"GDLM_Oak", 0, 0}, {"GDLM_Oak :: 1", 1, 1}, {"GDLM_Oak :: 1", 1, 1}});
}

TEST_F(MaterialRecordsTest, DifferentGDLMDuplicatesAreNumberedInTurn) {
    // The names lack the GDLM prefix, so it is kind 2 that brings the numbering, not the name.
    AddMaterials({{"X", 0.1}, {"X", 0.2}, {"X", 0.3}});
    Check({{"X", 2}, {"X", 2}, {"X", 2}}, {{"X", 0, 0}, {"X :: 1", 1, 1}, {"X :: 2", 2, 2}});
}

TEST_F(MaterialRecordsTest, OtherKindsShareTheFirstRecordOfTheirName) {
    // The fourth material, of kind 3, shares position 0 although its red is 0.9 and not 0.1. "Oak"
    // and "oak" keep separate positions, since names are compared with their case. The last gets
    // number 2 because two Bricks precede it, even though these share one position.
    AddMaterials({{"Brick", 0.1}, {"Oak", 0.2}, {"oak", 0.2}, {"Brick", 0.9}, {"Brick", 0.8}});
    // The last, a GDLM material, differs from both earlier Bricks, whatever their kinds.
    Check({{"Brick", 1}, {"Oak", 0}, {"oak", 0}, {"Brick", 3}, {"Brick", 2}},
          {{"Brick", 0, 0}, {"Oak", 1, 0}, {"oak", 2, 0}, {"Brick", 0, 0}, {"Brick :: 2", 4, 2}});
}

TEST_F(MaterialRecordsTest, ANumberedLongNameKeepsItsNumber) {
    // The suffix " :: 1" takes 5 bytes, so the name is cut to 250 bytes to keep the whole within
    // 255. Cutting after adding the suffix would lose the number and give both records the same
    // name.
    const std::string name(255, 'n');
    AddMaterials({{name, 0.1}, {name, 0.2}});
    Check({{name.c_str(), 2}, {name.c_str(), 2}}, {{name, 0, 0}, {std::string(250, 'n') + " :: 1", 1, 1}});
}

TEST_F(MaterialRecordsTest, PolygonsNameTheirMaterialsRecordPosition) {
    AddMaterials({{"GDLM_Oak", 0.1}, {"GDLM_Oak", 0.2}, {"GDLM_Oak", 0.2}, {"Brick", 0.3}, {"Brick", 0.4}});
    auto context = OpenContext();
    ExportWriter& writer = *context->writer;
    for (Int32 number = 1; number <= 5; ++number)
        writer.WriteMaterial(number,
                             SceneModel().materials[static_cast<std::size_t>(number - 1)].name.c_str(), 0,
                             number <= 3 ? 2 : 1);
    // Index 3 shares the position of its equal, 2, and index 5 that of the first Brick, 4. Indices
    // 0 and 9 have no entry and simply give the index minus one.
    struct Case {
        Int64 materialIndex;
        Int32 position;
    };
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{5, 3}, Case{0, -1}, Case{9, 8}})
        EXPECT_EQ(writer.MaterialPosition(c.materialIndex), c.position) << c.materialIndex;
}

TEST_F(MaterialRecordsTest, PositionsAbove32767NameTheirOwnRecords) {
    // Enough to pass 32767, the largest signed 16-bit value. The names all differ, so no position
    // is shared and material k has to be found at k - 1.
    constexpr Int32 count = 33000;
    for (Int32 k = 1; k <= count; ++k) {
        simhost::SceneMaterial material;
        material.name = "M" + std::to_string(k);
        SceneModel().materials.push_back(material);
    }
    auto context = OpenContext();
    for (Int32 k = 1; k <= count; ++k)
        context->writer->WriteMaterial(
            k, SceneModel().materials[static_cast<std::size_t>(k - 1)].name.c_str(), 0, 0);
    EXPECT_EQ(context->writer->MaterialPosition(count), count - 1);
    // Position 32768 is the first that a signed 16-bit field cannot hold; it would come back
    // negative.
    EXPECT_EQ(context->writer->MaterialPosition(32769), 32768);
}

} // namespace
