/*
 * Checks the material table that opens the shader data: its head, and the name, reference, kind
 * and color of its records. Scene materials are matched against the host's own material
 * attributes, by reference number or by name, and the tests vary both lists. Polygons refer to a
 * material by position, which has to work even when the host cannot list its attributes.
 */
#include <algorithm>

#include "ExportFixture.h"
#include "TestGeneration.h"

namespace {

class ShadersRGBTest : public testsupport::ExportFixture {
protected:
    void AddMaterial(const char* name, int32_t externalReference = 0) {
        simhost::SceneMaterial material;
        material.name = name;
        material.externalReference = externalReference;
        // The red part is 0.1 times the number of materials already there, so a color tells the
        // position of its material.
        material.surfaceColor = {0.1 * static_cast<double>(SceneModel().materials.size()), 0.5, 1.0};
        SceneModel().materials.push_back(material);
    }
};

TEST_F(ShadersRGBTest, NamesReferencesAndKindsFollowTheNameRules) {
    SceneAttributes().materials = {{9, "GDLM_Beech"}, {7, "Glass"}};
    // 254 bytes and a two-byte character cross the 255 bytes of the name: the character goes whole.
    const std::string longName = std::string(254, 'a') + "\u00e9tail";
    // Both long names are named strings because the cases below keep nothing but pointers to their
    // characters.
    const std::string longNameCut(254, 'a');
    struct Case {
        const char* name;
        int32_t externalReference;
        const char* written;
        int32_t reference;
        int32_t kind;
    };
    // A reference other than 0 is kept as it is; a positive one takes the host's name. Without
    // one, a written name equal to a host material gives that material's index. Kind 1 marks host
    // materials, 2 names with the GDLM prefix, 3 the PEN_MATERIAL prefix and 0 the rest. The
    // number between GDLM and the underscore is dropped, and the number right after PEN_MATERIAL
    // becomes the reference with its sign turned: 5 gives -5, -3 gives 3.
    const Case cases[] = {
        {"GDLM12_Oak", 0, "GDLM_Oak", 0, 2},
        {"GDLM3_Beech", 0, "GDLM_Beech", 9, 1}, // a host material has the rewritten name
        {"GDLM12_Oak_Dark", 0, "GDLM_Oak_Dark", 0, 2},
        {longName.c_str(), 0, longNameCut.c_str(), 0, 0},
        {"GDLMOak", -4, "GDLMOak", -4, 2},
        {"gdlm_oak", 0, "gdlm_oak", 0, 0},
        {"PEN_MATERIAL5", 0, "PEN_MATERIAL5", -5, 3},
        {"PEN_MATERIAL", 0, "PEN_MATERIAL", 0, 3},
        {"PEN_MATERIAL_5", 0, "PEN_MATERIAL_5", 0, 3},
        {"PEN_MATERIAL-3", 0, "PEN_MATERIAL-3", 3, 3},
        {"PEN_MATERIAL6", -2, "PEN_MATERIAL6", -2, 3},
        {"ignored", 7, "Glass", 7, 1},
        {"ignored too", 8, "Unknown material", 8, 1}, // the host cannot read attribute 8
        {"", 0, "Unknown material", 0, 0},
        {"Glass", 0, "Glass", 7, 1},
    };
    for (const Case& c : cases)
        AddMaterial(c.name, c.externalReference);
    const auto stream = ExportStream();
    const auto& materials = stream["shadersRGB"]["materials"];
    ASSERT_EQ(materials.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(materials[k]["name"], cases[k].written) << cases[k].name;
        EXPECT_EQ(materials[k]["reference"], cases[k].reference) << cases[k].name;
        EXPECT_EQ(materials[k]["kind"], cases[k].kind) << cases[k].name;
    }
    // Written as the same product as in AddMaterial: 0.1 * 3 is not the same double as 0.3, and
    // the comparison is exact.
    EXPECT_EQ(materials[3]["color"], nlohmann::json({0.1 * 3, 0.5, 1.0}));
    EXPECT_EQ(stream["trailer"]["Sh"], std::size(cases));
}

TEST_F(ShadersRGBTest, TheHeadGivesTheLargestIndexOrInOlderGenerationsTheCount) {
    // The largest index stands in the middle and differs from the count, so neither the last entry
    // nor the count can pass for it. The change lies between generations 26 and 27.
    SceneAttributes().materials = {{2, "A"}, {11, "B"}, {3, "C"}};
    struct Case {
        int generation;
        int32_t first;
    };
    for (const Case c : {Case{29, 11}, Case{27, 11}, Case{26, 3}, Case{21, 3}}) {
        testsupport::GenerationScope generation(c.generation);
        const auto stream = ExportStream([](ExportSettings& settings) { settings.materialsType = 3; });
        EXPECT_EQ(stream["shadersRGB"]["head"],
                  nlohmann::json({{"largestMaterialIndex", c.first}, {"materialsType", 3}}))
            << c.generation;
    }
}

TEST_F(ShadersRGBTest, WithoutTheHostsMaterialListTheSectionIsEmptyAndPolygonsCarryTheirNumber) {
    AddMaterial("Stone");
    AddMaterial("Brick");
    AddElement(simhost::kWallType, 1).bodies = {Triangles({2, 0})};
    Host().Faults().Fail("attributes.getAttributesByType", KH_ERR_GENERAL);
    const auto stream = ExportStream();
    EXPECT_EQ(stream["shadersRGB"]["head"], nullptr);
    EXPECT_TRUE(stream["shadersRGB"]["materials"].empty());
    EXPECT_EQ(stream["objects"][0]["material"], 1);
    EXPECT_EQ(stream["objects"][1]["material"], -1);
    const auto titles = PhaseTitles();
    // Whole titles are compared, so the phases of the engine sections, whose titles begin alike,
    // are not counted.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Writing Materials"), 0);
}

TEST_F(ShadersRGBTest, AModelWithoutMaterialsHasTheHeadAlone) {
    const auto stream = ExportStream([](ExportSettings& settings) { settings.materialsType = 1; });
    // An empty attribute list is not a failed one: the head is written with 0 here, where the
    // failing call above gives none.
    EXPECT_EQ(stream["shadersRGB"]["head"],
              nlohmann::json({{"largestMaterialIndex", 0}, {"materialsType", 1}}));
    EXPECT_TRUE(stream["shadersRGB"]["materials"].empty());
}

} // namespace
