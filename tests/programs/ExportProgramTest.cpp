// The host program as users run it (scripts/run): its streams carry the add-on's resource texts.
#include <gtest/gtest.h>

#include "ProgramStreams.h"
#include "TemporaryFolder.h"

namespace {

using testsupport::ExportWithEverySection;

std::vector<std::string> Column(const nlohmann::json& records, const char* field) {
    std::vector<std::string> values;
    for (const auto& record : records)
        values.push_back(record[field].get<std::string>());
    return values;
}

TEST(ExportProgramTest, StreamsCarryTheResourceTexts) {
    const testsupport::TemporaryFolder folder;
    const auto sample = ExportWithEverySection(testsupport::SampleModel, 29, folder.Path() / "sample.kubro");
    ASSERT_FALSE(sample.is_null());
    EXPECT_EQ(Column(sample["lights"], "name"), (std::vector<std::string>{"Light", "Light"}));
    EXPECT_EQ(Column(sample["cameras"], "type"),
              (std::vector<std::string>{"ACCamera", "Camera", "Camera", "Camera"}));

    // Its embedded picture has no name: it takes the resources' prefix.
    const auto box =
        ExportWithEverySection("/usr/share/assimp/models/glTF2/BoxTextured-glTF-Binary/BoxTextured.glb", 29,
                               folder.Path() / "box.kubro");
    ASSERT_FALSE(box.is_null());
    EXPECT_EQ(Column(box["textures"]["files"], "name"), std::vector<std::string>{"texture_1.jpg"});
}

} // namespace
