/*
 * Checks that the stream reader accepts well-formed camera and light records and rejects damaged
 * ones at the exact byte offset of the fault. Each test first makes a good stream, the camera test
 * with the writer directly and the light test through an export, and reads it back. It then
 * overwrites single fields in copies and passes these to ExpectRejectedAt. Offsets are counted
 * back from the end, where a 60-byte trailer follows the last record, so a change in a record's
 * size shifts them.
 */
#include <algorithm>

#include "ExportFixture.h"
#include "StreamReader.h"
#include "StreamRejection.h"
#include "WriterFixture.h"
#include "writer/ExportStatistics.h"

namespace {

using testsupport::ExpectRejectedAt;

// Overwrites four bytes in little-endian order: -2 becomes FE FF FF FF. The range at..at + 3 must
// lie inside `bytes`.
void Put(std::vector<unsigned char>& bytes, std::size_t at, int32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<unsigned char>(static_cast<uint32_t>(value) >> (8 * i));
}

class CameraSectionsReaderTest : public testsupport::WriterFixture {
protected:
    // A header, a box, one camera set and one camera in it, and a trailer with these counts.
    std::vector<unsigned char> WriteCameraStream(Int32 sets, Int32 cameras,
                                                 const API_Guid& camera = API_Guid()) {
        {
            // The inner scope destroys the writer, which closes the file before Written reads it.
            auto writer = OpenWriter();
            writer->WriteHeader("Tower", "");
            writer->WritePoint(0.0, 0.0, 0.0); // the box
            writer->WritePoint(1.0, 1.0, 1.0);
            API_Guid set;
            set.bytes[0] = 1;
            writer->WriteCameraSet(set, GS::UniString("Street"));
            writer->WriteCamera("Camera", 1, CameraView{}, set, camera);
            ExportStatistics statistics;
            statistics.CameraSet = sets;
            statistics.Camera = cameras;
            writer->WriteStatistics(statistics);
            writer->Finish();
        }
        return Written();
    }
};

TEST_F(CameraSectionsReaderTest, CamerasNameASetOrNone) {
    const auto good = WriteCameraStream(1, 1);
    const auto stream = streamreader::ReadStream(good);
    EXPECT_EQ(stream["cameraSets"], nlohmann::json::parse(R"([{"name": "Street"}])"));
    EXPECT_EQ(stream["cameras"][0]["cameraSet"], 0);
    EXPECT_EQ(stream["cameras"][0]["guid"], "");

    // The camera's set index is the last field of its record, right before the trailer.
    const std::size_t setAt = good.size() - 60 - 4;
    // The only set has index 0, so 1 is just past the end, and -2 is just below the -1 that means
    // no set.
    for (const int32_t set : {1, -2}) {
        auto bad = good;
        Put(bad, setAt, set);
        ExpectRejectedAt(bad, setAt, "camera set out of range");
    }
    auto none = good;
    Put(none, setAt, -1);
    EXPECT_EQ(streamreader::ReadStream(none)["cameras"][0]["cameraSet"], -1);

    // The counts are in the trailer, so the stream keeps its length; the second camera is looked
    // for where the trailer begins.
    ExpectRejectedAt(WriteCameraStream(1, 2), good.size() - 60, "a camera count past the end");

    // One byte other than zero is enough for the guid to be written as text; the default guid
    // above reads back as an empty one.
    API_Guid cameraGuid;
    cameraGuid.bytes[15] = 0xCA;
    auto notHex = WriteCameraStream(1, 1, cameraGuid);
    const std::size_t braceAt =
        static_cast<std::size_t>(std::find(notHex.begin() + 300, notHex.end(), '{') - notHex.begin());
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(streamreader::ReadStream(notHex)["cameras"][0]["guid"].get<std::string>().size(), 38u);
    notHex[braceAt + 3] = 'z';
    // The fault is reported four bytes before the brace, not at the changed digit.
    ExpectRejectedAt(notHex, braceAt - 4, "a camera guid that is not hexadecimal");
}

class LightSectionReaderTest : public testsupport::ExportFixture {};

TEST_F(LightSectionReaderTest, LightsNameAnElementAndAKind) {
    // A material makes the SHADERS_RGB head certain, so that a fault is found where it is.
    SceneModel().materials.emplace_back().name = "Shade";
    simhost::SceneElement& lamp = AddElement(simhost::kLampType, 1);
    lamp.lights.emplace_back().type = KH_LIGHT_SPOT;
    const auto stream = ExportStream([](ExportSettings& settings) { settings.exportLights = true; });
    ASSERT_EQ(stream["lights"].size(), 1u);
    EXPECT_EQ(stream["lights"][0]["kind"], 1);
    const auto good = Written();

    // The light is the last record before the trailer: 165 bytes without parameters.
    const std::size_t lightAt = good.size() - 60 - 165;
    // `at` is where the value is written and `failsAt` where the reader must stop; they differ
    // when a wrong count shows only later.
    struct Case {
        const char* what;
        std::size_t at;
        int32_t value;
        std::size_t failsAt;
    };
    // Within the light record the element is at 0, the kind at 4 and the light number at 17. The
    // parameter count is its last four bytes, from 161, which is 64 from the end of the stream.
    // The last case changes the light count in the trailer, so the missing light is looked for at
    // the trailer's start.
    const Case cases[] = {
        {"an element beyond ELEMENTS", lightAt, 1, lightAt},
        {"a negative element", lightAt, -1, lightAt},
        {"an unknown kind", lightAt + 4, 3, lightAt + 4},
        {"light number 0", lightAt + 17, 0, lightAt + 17},
        {"a parameter count past the end", good.size() - 64, 1, good.size() - 64},
        {"two lights counted, one written", good.size() - 60 + 48, 2, good.size() - 60},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the faults from adding up.
        auto bad = good;
        Put(bad, c.at, c.value);
        ExpectRejectedAt(bad, c.failsAt, c.what);
    }
}

} // namespace
