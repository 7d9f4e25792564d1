/*
 * Checks the bytes of extra parameter records: the name in upper case, a type, and the value or
 * the array's dimensions and elements. Most tests go through Record, which puts one parameter on a
 * host material, reads it back through the ModelerAPI, writes it and returns only its own bytes.
 * Files embedded beforehand let the tests check when a text naming a file is replaced by the name
 * under which that file was embedded. The last test writes whole materials and compares the entire
 * stream.
 */
#include <string>
#include <vector>

#include "ModelerAPI/Parameter.h"
#include "SceneBuilder.h"
#include "StreamBytes.h"
#include "WriterFixture.h"

namespace {

using simhost::SceneExtraParameter;
using testsupport::StreamBytes;

class ParameterRecordsTest : public testsupport::WriterFixture {
protected:
    // Material 1 gets the parameters; the model is opened on them.
    void Parameters(std::vector<SceneExtraParameter> parameters) {
        // Cleared first, because tests call Record in a loop: the new parameter must again belong
        // to material 1, the one that First reads.
        auto& materials = Host().GetScene().model.materials;
        materials.clear();
        materials.emplace_back().parameters = std::move(parameters);
        testsupport::OpenHostModel(model);
    }

    // Takes the parameter from the opened model rather than from the scene, so Parameters has to
    // run before it. Material and parameter numbers count from 1.
    ModelerAPI::Parameter First() {
        ModelerAPI::Material material;
        model.GetMaterial(ModelerAPI::AttributeIndex(ModelerAPI::AttributeIndex::MaterialIndex, 1),
                          &material);
        ModelerAPI::ParameterList list;
        material.GetExtraParameters(list);
        ModelerAPI::Parameter parameter;
        EXPECT_TRUE(list.GetParameter(1, parameter));
        return parameter;
    }

    // The one parameter written with `key`, after embedding files of these names (texture number 1).
    std::vector<unsigned char> Record(const SceneExtraParameter& parameter, const char* key,
                                      const std::vector<const char*>& embedded = {}) {
        // The model is reopened for each record, before the writer is opened on it.
        Parameters({parameter});
        std::size_t start = 0;
        {
            auto writer = OpenWriter();
            // One empty handle serves all embedded files, since only their names matter here. It
            // is freed once, after the last of them has been added.
            GSHandle data = BMAllocateHandle(0, 0, 0);
            for (const char* name : embedded)
                writer->AddTextureFile("image/jpeg", 1, name, data);
            BMKillHandle(&data);
            // Skips the texture records, whose length depends on the embedded names, so the result
            // starts at the parameter's name.
            start = writer->StreamPosition();
            writer->WriteParameter(First(), key);
            writer->Finish();
        }
        const auto bytes = Written();
        return {bytes.begin() + static_cast<long>(start), bytes.end()};
    }
};

TEST_F(ParameterRecordsTest, ValuesAreWrittenByTypeAndArrayFlag) {
    // Overrides the type and the array flag that the factory functions set, to build pairs of the
    // two that do not belong together.
    auto typed = [](SceneExtraParameter parameter, int32_t type, bool isArray) {
        parameter.type = type;
        parameter.isArray = isArray;
        return parameter;
    };
    const std::string thousand(1000, 't');
    struct Case {
        const char* what;
        SceneExtraParameter parameter;
        StreamBytes expected;
    };
    // Types 1 and 2 are a single number and text, 3 and 4 arrays of them. Where type and array
    // flag disagree, or the type is another one, the record has type 0 and no value. Arrays write
    // both dimensions as given, then the elements: a 3 by 0 column still has 3 elements, while 0
    // by 4 and 2 by -1 have none. A reader therefore cannot simply multiply the dimensions.
    const Case cases[] = {
        {"a whole number", SceneExtraParameter::Number("Count", 3.0),
         StreamBytes().CStr("COUNT").Long(1).Double(3.0)},
        {"a text", SceneExtraParameter::Text("Note", "ok"), StreamBytes().CStr("NOTE").Long(2).Str("ok")},
        {"a text of 1000 bytes is cut by the text field", SceneExtraParameter::Text("Long", thousand),
         StreamBytes().CStr("LONG").Long(2).Str(thousand.substr(0, 511))},
        {"a single value of another type", typed(SceneExtraParameter::Number("Flag", 1.0), 6, false),
         StreamBytes().CStr("FLAG").Long(0)},
        {"a single value of an array type", typed(SceneExtraParameter::Number("N", 1.0), 3, false),
         StreamBytes().CStr("N").Long(0)},
        {"an array of the number type", typed(SceneExtraParameter::NumberArray("A", 1, 1, {1.0}), 1, true),
         StreamBytes().CStr("A").Long(0)},
        {"an array of the text type", typed(SceneExtraParameter::TextArray("B", 1, 1, {"x"}), 2, true),
         StreamBytes().CStr("B").Long(0)},
        {"a number column", SceneExtraParameter::NumberArray("Column", 3, 0, {1.5, 2.5, 3.5}),
         StreamBytes().CStr("COLUMN").Long(3).Long(3).Long(0).Double(1.5).Double(2.5).Double(3.5)},
        {"a text table, first index outer",
         SceneExtraParameter::TextArray("Grid", 2, 3, {"11", "12", "13", "21", "22", "23"}),
         StreamBytes()
             .CStr("GRID")
             .Long(4)
             .Long(2)
             .Long(3)
             .Str("11")
             .Str("12")
             .Str("13")
             .Str("21")
             .Str("22")
             .Str("23")},
        {"an empty array", SceneExtraParameter::NumberArray("Empty", 0, 4, {}),
         StreamBytes().CStr("EMPTY").Long(3).Long(0).Long(4)},
        {"a negative second dimension", SceneExtraParameter::NumberArray("Odd", 2, -1, {1.0, 2.0}),
         StreamBytes().CStr("ODD").Long(3).Long(2).Long(-1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Record(c.parameter, ""), c.expected.Bytes()) << c.what;
}

TEST_F(ParameterRecordsTest, ALongNameIsCutAtACharacterBoundaryBeforeUpperCasing) {
    // A cut that counted bytes alone could leave half a character at the end, which upper-casing
    // would then meet as invalid text.
    std::string name;
    for (int i = 0; i < 150; ++i)
        name += "ä"; // 300 bytes of two-byte characters
    std::string upper;
    // The 127 characters kept take 254 bytes; a 128th would end at byte 256. Upper-casing has to
    // work beyond ASCII, and the lower and upper case forms used here are both two bytes long.
    for (int i = 0; i < 127; ++i)
        upper += "Ä";
    EXPECT_EQ(Record(SceneExtraParameter::Number(name, 1.0), ""),
              StreamBytes().CStr(upper).Long(1).Double(1.0).Bytes());
}

TEST_F(ParameterRecordsTest, FileNamesInKeyedTextsBecomeTheEmbeddedNames) {
    const char* key = "C4D_SHIMAGE_FILE";
    // Both files get texture number 1 in Record, yet they count as repeated base names, as the
    // base is compared without the extension.
    const std::vector<const char*> bricks = {"brick.png", "brick.jpg"}; // the second becomes brick_1.jpg
    struct Case {
        const char* name;
        const char* value;
        std::vector<const char*> embedded;
        const char* written;
    };
    // A full file name decides between files of one base: "brick.JPG" finds the second file
    // although the first has the same base. Without such a match the base alone is enough, so
    // "wood.png" gives "Wood.jpg". The text written is the output name, with its number and, for a
    // file without extension, its closing dot: "bark" becomes "bark.". A text that matches no file
    // is written unchanged.
    const Case cases[] = {
        {"c4d_shimage_file", "Brick", bricks, "brick.png"},       // by base name: the first file of it
        {"C4D_SHIMAGE_FILE", "brick.JPG", bricks, "brick_1.jpg"}, // by file name
        {"my_C4D_ShImage_File_2", "BRICK", bricks, "brick.png"},  // the key anywhere in the name
        // The file that TEXTURES embedded in its place: it embeds no second file of a base name.
        {"C4D_SHIMAGE_FILE", "wood.png", {"Wood.jpg"}, "Wood.jpg"},
        {"C4D_SHIMAGE_FILE", "bark", {"bark"}, "bark."},
        {"C4D_SHIMAGE", "Brick", bricks, "Brick"}, // no key in the name
        {"C4D_SHIMAGE_FILE", "Stone", bricks, "Stone"},
        {"C4D_SHIMAGE_FILE", "Brick", {}, "Brick"},
    };
    // Handles ASCII only, which is enough for the names in these cases. The cast to unsigned char
    // is needed because toupper is undefined for negative values other than EOF.
    auto upper = [](std::string text) {
        for (char& ch : text)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return text;
    };
    for (const Case& c : cases) {
        const auto record = Record(SceneExtraParameter::Text(c.name, c.value), key, c.embedded);
        EXPECT_EQ(record, StreamBytes().CStr(upper(c.name)).Long(2).Str(c.written).Bytes()) << c.value;
    }
    // Lights give no key: their texts stay as they are.
    EXPECT_EQ(Record(SceneExtraParameter::Text(key, "Brick"), "", bricks),
              StreamBytes().CStr(key).Long(2).Str("Brick").Bytes());
}

TEST_F(ParameterRecordsTest, TheCinema4DRecordCountsAndWritesEveryParameterWithTheShaderImageKey) {
    auto& materials = Host().GetScene().model.materials;
    // Has no parameters, so its record is nothing but a count of 0. A count left out here would
    // shift everything that follows.
    materials.emplace_back().name = "Bare";
    materials.emplace_back().parameters = {SceneExtraParameter::Number("Gloss", 0.5),
                                           SceneExtraParameter::Text("C4D_ShImage_File", "bark")};
    testsupport::OpenHostModel(model);
    {
        auto writer = OpenWriter();
        GSHandle data = BMAllocateHandle(0, 0, 0);
        writer->AddTextureFile("image/jpeg", 1, "bark.jpg", data);
        BMKillHandle(&data);
        // Materials are given by their number, from 1. Nothing but the count separates one
        // material's parameters from the next.
        writer->WriteMaterialParameters(1);
        writer->WriteMaterialParameters(2);
        writer->Finish();
    }
    // First comes the record of the empty file, with data length 0, then the count 0 of the first
    // material and the count 2 of the second. The text "bark" turns into "bark.jpg" although no
    // key is passed here, so the call itself has to supply it.
    const auto expected = StreamBytes()
                              .Fixed("image/jpeg", 32)
                              .Str("bark.jpg")
                              .ULong(0)
                              .Long(0)
                              .Long(2)
                              .CStr("GLOSS")
                              .Long(1)
                              .Double(0.5)
                              .CStr("C4D_SHIMAGE_FILE")
                              .Long(2)
                              .Str("bark.jpg");
    EXPECT_EQ(Written(), expected.Bytes());
}

} // namespace
