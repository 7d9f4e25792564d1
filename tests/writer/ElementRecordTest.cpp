/*
 * Writes layers, classes and stories first and then elements that refer to them, and compares the
 * whole stream. An element is given layer, class and story numbers, but its record holds their
 * zero-based places among the records already written. The expected bytes are built beside the
 * calls, so both must stay in the same order.
 */
#include <array>

#include "GS/Guid.h"
#include "StreamBytes.h"
#include "WriterFixture.h"

namespace {

using testsupport::StreamBytes;

class ElementRecordTest : public testsupport::WriterFixture {
protected:
    static GS::Guid Guid(UInt8 last) {
        std::array<UInt8, 16> bytes{};
        bytes[0] = 0xAB;
        bytes[15] = last;
        return GS::Guid(bytes);
    }
};

TEST_F(ElementRecordTest, PlainAndLibraryPartRecordsFieldByField) {
    StreamBytes expected;
    {
        auto writer = OpenWriter();
        for (const Int32 layer : {1, 2, 3})
            writer->WriteLayer(layer, "L");
        for (const Int32 id : {0, 1, 6})
            writer->WriteClass(id, "C");
        // Story numbers may be negative; the places are 0, 1 and 2 for stories -1, 0 and 1.
        writer->WriteStory(-1, "B", -300.0, 300.0);
        writer->WriteStory(0, "G", 0.0, 300.0);
        writer->WriteStory(1, "F", 300.0, 300.0);
        expected.Str("L").Str("L").Str("L").Long(0).Str("C").Long(1).Str("C").Long(6).Str("C");
        expected.Long(-1).Str("-1. B").Double(-300.0).Double(300.0);
        expected.Long(0).Str("0. G").Double(0.0).Double(300.0);
        expected.Long(1).Str("1. F").Double(300.0).Double(300.0);

        // Layer 3 is at place 2, class 1 at place 1 and story 0 at place 1; without a placement
        // the record ends with false.
        writer->WriteElement(3, 1, 0, Guid(1), nullptr);
        expected.Long(2).Long(1).Long(1).CStr("{AB000000-0000-0000-0000-000000000001}").Bool(false);

        LibPartPlacement placement;
        placement.name = "Chair";
        placement.x = 1100.0;
        placement.y = -300.0;
        placement.elevation = 50.0;
        placement.angle = 90.0;
        placement.a = 100.0;
        placement.b = 200.0;
        placement.flag = 2;
        placement.libraryA = 50.0;
        placement.libraryB = 60.0;
        placement.height = 70.0;
        placement.libraryHeight = 80.0;
        placement.hasGeometry = true;
        // Layer 9 and type 20 have no records: both name the first.
        writer->WriteElement(9, 20, 1, Guid(2), &placement);
        expected.Long(0).Long(0).Long(2).CStr("{AB000000-0000-0000-0000-000000000002}").Bool(true);
        // The third number is the elevation above the story's level: 50 + 300 for story 1 gives
        // 350.
        expected.Str("Chair").Double(1100.0).Double(-300.0).Double(350.0).Double(90.0).Double(100.0).Double(
            200.0);
        // The flag goes out as a truth value, so 2 becomes true.
        expected.Bool(true).Double(50.0).Double(60.0).Double(70.0).Double(80.0).Bool(true);

        writer->WriteElement(0, 0, 0, GS::Guid(), nullptr); // the zombie record
        expected.Long(0).Long(0).Long(1).CStr("{00000000-0000-0000-0000-000000000000}").Bool(false);
        writer->Finish();
    }
    EXPECT_EQ(Written(), expected.Bytes());
}

} // namespace
