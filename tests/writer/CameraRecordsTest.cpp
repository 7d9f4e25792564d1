/*
 * Checks the bytes of camera and camera set records written to one stream. A set goes out as its
 * name alone, while its guid is kept for lookup by later cameras, which carry the set's zero-based
 * place. The order of calls therefore matters: a camera is matched against the sets written before
 * it.
 */
#include "GS/UniString.h"
#include "StreamBytes.h"
#include "WriterFixture.h"

namespace {

using testsupport::StreamBytes;

API_Guid Guid(UInt8 first, UInt8 last) {
    API_Guid guid;
    guid.bytes[0] = first;
    guid.bytes[15] = last;
    return guid;
}

class CameraRecordsTest : public testsupport::WriterFixture {};

TEST_F(CameraRecordsTest, SetsAreNamesAloneAndCamerasNameTheFirstSetWithTheirGuid) {
    const CameraView view{100.0, 200.0, 150.0, 300.0, 400.0, 50.0, 45.0, -2.0};
    {
        auto writer = OpenWriter();
        writer->WriteCamera("ACCamera", 0, view, API_Guid(), API_Guid()); // the table is empty
        writer->WriteCameraSet(Guid(0xC5, 1), GS::UniString("Street"));
        writer->WriteCameraSet(Guid(0xC5, 2), GS::UniString("Garden"));
        writer->WriteCameraSet(Guid(0xC5, 1), GS::UniString("Street again"));
        writer->WriteCamera("Camera", 1, view, Guid(0xC5, 2), Guid(0xCA, 0x1F));
        // This guid was written twice, at places 0 and 2, and the camera gets 0, the first match.
        writer->WriteCamera("Camera", 2, view, Guid(0xC5, 1), Guid(0xCA, 2));
        // No set has this guid, so the number is -1, as for the camera written before the sets.
        writer->WriteCamera("Camera", 3, view, Guid(0xC5, 9), Guid(0xCA, 3));
        writer->Finish();
    }
    const auto camera = [&](StreamBytes& bytes, const char* type, Int32 number, const char* guid, Int32 set) {
        bytes.Str(type).Long(number).CStr(guid);
        // Both points go out as x, z, y: the view's 100, 200, 150 becomes 100, 150, 200.
        bytes.Double(100.0).Double(150.0).Double(200.0).Double(300.0).Double(50.0).Double(400.0);
        bytes.Double(45.0).Double(-2.0).Long(set);
    };
    StreamBytes expected;
    camera(expected, "ACCamera", 0, "", -1);
    expected.Str("Street").Str("Garden").Str("Street again");
    camera(expected, "Camera", 1, "{CA000000-0000-0000-0000-00000000001F}", 1);
    camera(expected, "Camera", 2, "{CA000000-0000-0000-0000-000000000002}", 0);
    camera(expected, "Camera", 3, "{CA000000-0000-0000-0000-000000000003}", -1);
    EXPECT_EQ(Written(), expected.Bytes());
}

} // namespace
