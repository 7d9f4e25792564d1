/*
 * Writes a small stream with the real writer, then changes the camera's set index and checks that
 * the reader takes valid values and rejects others at the right byte. Offsets are counted back
 * from the end, where the trailer takes 60 bytes. The counts in the trailer come from the caller,
 * so they can be made to disagree with the records.
 */
#include "StreamReader.h"
#include "WriterFixture.h"
#include "writer/ExportStatistics.h"

namespace {

class CameraAndLightSectionsReaderTest : public testsupport::WriterFixture {
protected:
    // A header, a box, one camera set and one camera in it, and a trailer with these counts.
    std::vector<unsigned char> WriteCameraStream(Int32 sets, Int32 cameras) {
        {
            // The inner scope destroys the writer and so closes the file before Written() reads
            // it.
            auto writer = OpenWriter();
            writer->WriteHeader("Tower", "");
            writer->WritePoint(0.0, 0.0, 0.0); // the box
            writer->WritePoint(1.0, 1.0, 1.0);
            API_Guid set;
            set.bytes[0] = 1;
            writer->WriteCameraSet(set, GS::UniString("Street"));
            writer->WriteCamera("Camera", 1, CameraView{}, set, API_Guid());
            ExportStatistics statistics;
            statistics.CameraSet = sets;
            statistics.Camera = cameras;
            writer->WriteStatistics(statistics);
        }
        return Written();
    }

    static void ExpectRejectedAt(const std::vector<unsigned char>& bytes, std::size_t offset,
                                 const char* what) {
        try {
            streamreader::ReadStream(bytes);
            ADD_FAILURE() << what << " was accepted";
        } catch (const streamreader::StreamError& error) {
            EXPECT_EQ(error.Offset(), offset) << what << ": " << error.what();
        }
    }
};

TEST_F(CameraAndLightSectionsReaderTest, CamerasNameASetOrNone) {
    const auto good = WriteCameraStream(1, 1);
    const auto stream = streamreader::ReadStream(good);
    EXPECT_EQ(stream["cameraSets"], nlohmann::json::parse(R"([{"name": "Street"}])"));
    EXPECT_EQ(stream["cameras"][0]["cameraSet"], 0);
    EXPECT_EQ(stream["cameras"][0]["guid"], "");

    // The trailer is 15 counts of 4 bytes, and the camera record before it ends with its set
    // index.
    const std::size_t setAt = good.size() - 60 - 4;
    // With one set, 0 and -1 are valid; these are the nearest values outside.
    for (const int32_t set : {1, -2}) {
        auto bad = good;
        for (std::size_t i = 0; i < 4; ++i)
            bad[setAt + i] = static_cast<unsigned char>(static_cast<uint32_t>(set) >> (8 * i));
        ExpectRejectedAt(bad, setAt, "camera set out of range");
    }
    auto none = good;
    for (std::size_t i = 0; i < 4; ++i)
        none[setAt + i] = 0xFF;
    EXPECT_EQ(streamreader::ReadStream(none)["cameras"][0]["cameraSet"], -1);

    // The second camera would have to start where the trailer does.
    ExpectRejectedAt(WriteCameraStream(1, 2), good.size() - 60, "a camera count past the end");
}

} // namespace
