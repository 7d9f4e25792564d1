// The element database over the table: records by GUID with their object part, element type
// names, stories, parameter lists, the location offset.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ACAPI/Database.h"
#include "BM/BM.h"
#include "HostFixture.h"
#include "SceneBuilder.h"

namespace {

using testsupport::SceneBuilder;

// Handed to the fault injector and compared with what the call returns, so a test proves that this
// very code comes through and not just some error.
constexpr KHErr kFault = static_cast<KHErr>(0x81060123);

// Each test starts with three elements: a wall, a lamp with an object part and one parameter, and
// a second wall that the database does not hold.
class ElementDatabaseTest : public testsupport::HostFixture {
protected:
    // The base's SetUp runs first, because the scene that the builder fills belongs to its host.
    void SetUp() override {
        HostFixture::SetUp();
        SceneBuilder build(Host().GetScene());
        build.Element(simhost::kWallType, 3, -1);
        simhost::SceneElement& lamp = build.Element(simhost::kLampType, 2, 1);
        // In this order: position x and y, level, angle, a, b, library index, mirrored. The first
        // test reads each of them back under its field name.
        lamp.object = simhost::SceneObjectPart{1.5, -2.0, 0.4, 0.5, 0.3, 0.2, 4, true};
        simhost::SceneParameter item;
        item.type = KH_PARAMTYPE_TEXT;
        item.name = "TAVO_item_no";
        item.text = "L-12";
        lamp.parameters = {item};
        // The third element stays in the model's list, so its GUID is a real one, yet looking it
        // up must fail.
        build.Element(simhost::kWallType).inDatabase = false;
    }

    // Looks element `element` up into `record`, which may hold an earlier lookup's values.
    API_Element Lookup(int element, API_Element record = {}) {
        // Elements count from 1 and the vector from 0: Lookup(2) reads elements[1], the lamp.
        return LookUpGuid(Host().GetScene().model.elements[element - 1].guid, record);
    }

    // The record comes in by value, so the caller's own copy stays as it was and can be compared
    // later. The call's result goes into lastError because the return value is taken by the
    // record; check it before using the record.
    API_Element LookUpGuid(const simhost::SceneGuid& guid, API_Element record = {}) {
        std::memcpy(record.header.guid.bytes, guid.data(), 16);
        lastError = ACAPI_GetElement(&record, 0);
        return record;
    }

    // Each lookup overwrites it, so it must be checked before the next one.
    GSErrCode lastError = NoError;
};

// First two plain lookups into fresh records, then one into a record that already carries the
// values of other kinds.
TEST_F(ElementDatabaseTest, GivesRecordsByGuid) {
    const API_Element wall = Lookup(1);
    ASSERT_EQ(lastError, NoError);
    EXPECT_EQ(wall.header.type.typeID, simhost::kWallType);
    EXPECT_EQ(wall.header.layer, 3);
    EXPECT_EQ(wall.header.floorInd, -1);
    EXPECT_EQ(wall.object.libInd, 0); // only objects and lamps have an object part

    const API_Element lamp = Lookup(2);
    ASSERT_EQ(lastError, NoError);
    EXPECT_EQ(lamp.header.type.typeID, API_LampID);
    EXPECT_EQ(lamp.object.posX, 1.5);
    EXPECT_EQ(lamp.object.posY, -2.0);
    EXPECT_EQ(lamp.object.level, 0.4);
    EXPECT_EQ(lamp.object.angle, 0.5);
    EXPECT_EQ(lamp.object.a, 0.3);
    EXPECT_EQ(lamp.object.b, 0.2);
    EXPECT_EQ(lamp.object.libInd, 4);
    EXPECT_EQ(lamp.object.mirrored, 1);

    // A record that held the lamp keeps nothing of it: the walks reuse one record for every element.
    API_Element held = lamp;
    // The lamp lookup leaves these three at their defaults, so they are set by hand: the wall's
    // lookup has to clear camera and classification fields too, not only the object part.
    held.header.type.classificationGuid.bytes[0] = 1;
    held.cameraSet.name[0] = u'S';
    held.camera.perspective.eyeX = 2.0;
    const API_Element wallAfterLamp = Lookup(1, held);
    ASSERT_EQ(lastError, NoError);
    EXPECT_EQ(wallAfterLamp.header.type.typeID, simhost::kWallType);
    EXPECT_EQ(wallAfterLamp.header.type.classificationGuid, API_Guid());
    EXPECT_EQ(wallAfterLamp.header.guid, wall.header.guid);
    EXPECT_EQ(wallAfterLamp.header.floorInd, -1);
    EXPECT_EQ(wallAfterLamp.object.posX, 0.0);
    EXPECT_EQ(wallAfterLamp.object.libInd, 0);
    EXPECT_EQ(wallAfterLamp.object.mirrored, 0);
    EXPECT_EQ(wallAfterLamp.cameraSet.name[0], u'\0');
    EXPECT_EQ(wallAfterLamp.camera.perspective.eyeX, 0.0);
}

// Checks the parts that differ between kinds of record. A reused record passes only when nothing
// of its earlier contents shows through.
void ExpectSameRecord(const API_Element& reused, const API_Element& fresh) {
    EXPECT_EQ(reused.header.type.typeID, fresh.header.type.typeID);
    EXPECT_EQ(reused.header.guid, fresh.header.guid);
    EXPECT_EQ(reused.header.layer, fresh.header.layer);
    // The comparison ends with the first byte of mirrored, so that padding behind the last field
    // cannot make equal records differ.
    EXPECT_EQ(std::memcmp(&reused.object, &fresh.object, offsetof(API_ObjectType, mirrored) + 1), 0);
    // The whole array counts, not only the text up to its terminator: remains of a long name
    // behind a short one would show here.
    EXPECT_EQ(std::memcmp(reused.cameraSet.name, fresh.cameraSet.name, sizeof fresh.cameraSet.name), 0);
    EXPECT_EQ(reused.camera.cameraSetGuid, fresh.camera.cameraSetGuid);
    EXPECT_EQ(
        std::memcmp(&reused.camera.perspective, &fresh.camera.perspective, sizeof fresh.camera.perspective),
        0);
}

// Walks one record through walls, a lamp, camera sets and a camera, and compares it at each step
// with a lookup into an empty record.
TEST_F(ElementDatabaseTest, ARecordReusedAcrossKindsIsAsAFreshOne) {
    simhost::SceneCameras& cameras = Host().GetScene().cameras;
    const simhost::SceneGuid longSet{0xC5, 1}, shortSet{0xC5, 2}, camera{0xC6, 1};
    // The first name is 300 characters long and the second has one, so a name that was only partly
    // overwritten is noticed.
    cameras.sets = {{longSet, std::string(300, 'L')}, {shortSet, "S"}};
    cameras.cameras = {{camera, longSet, simhost::ScenePerspective{}}};
    cameras.cameras[0].perspective.eyeX = 3.0;
    const simhost::SceneModel& model = Host().GetScene().model;
    const simhost::SceneGuid& wall = model.elements[0].guid;
    // No two neighbours are of the same kind, and the wall follows both a camera and a camera set.
    // It also comes last, for the type check after the loop.
    const std::vector<simhost::SceneGuid> order = {wall,   longSet, camera,  shortSet, model.elements[1].guid,
                                                   camera, wall,    longSet, wall};

    API_Element reused; // a caller's own values are overwritten too
    // Fills the name to its last character and leaves no terminator, which no lookup of a shorter
    // name would do.
    std::fill(std::begin(reused.cameraSet.name), std::end(reused.cameraSet.name), u'x');
    reused.camera.cameraSetGuid.bytes[3] = 1;
    reused.camera.perspective.targetY = 2.0;
    for (const simhost::SceneGuid& guid : order) {
        reused = LookUpGuid(guid, reused);
        ASSERT_EQ(lastError, NoError);
        const API_Element fresh = LookUpGuid(guid);
        ASSERT_EQ(lastError, NoError);
        ExpectSameRecord(reused, fresh);
    }
    EXPECT_EQ(reused.header.type.typeID, simhost::kWallType);
    // One character, then the terminator: the short name is complete and not merely equal in both
    // records.
    EXPECT_EQ(LookUpGuid(shortSet).cameraSet.name[1], u'\0');
    EXPECT_EQ(LookUpGuid(camera).camera.perspective.eyeX, 3.0);
}

TEST_F(ElementDatabaseTest, MissingRecordsAndFailuresAreErrors) {
    Lookup(3); // in the model, not in the database
    EXPECT_NE(lastError, NoError);
    API_Element unknown; // the null GUID
    EXPECT_NE(ACAPI_GetElement(&unknown), NoError);

    // The last two numbers let one lookup of this element pass and then fail one, so the three
    // lookups below give success, kFault, success.
    Host().Faults().Fail("database.getElementRecord", kFault, "54455354-0000-0000-0000-000000000001", 1, 1);
    Lookup(1);
    EXPECT_EQ(lastError, NoError);
    Lookup(1);
    EXPECT_EQ(lastError, kFault); // the second lookup fails, as a zombie's does
    Lookup(1);
    EXPECT_EQ(lastError, NoError);
}

// The lamp's single parameter comes back in a handle that the caller must dispose of.
TEST_F(ElementDatabaseTest, GivesTheElementsOwnParameters) {
    API_Element lamp = Lookup(2);
    API_ElementExtraData extra;
    ASSERT_EQ(ACAPI_GetElementExtraData(lamp.header.guid, 0x3fffffffbfffffffull, &extra), NoError);
    // The handle carries no count of its own; its size gives it, and the size of one record means
    // exactly one parameter.
    ASSERT_EQ(BMGetHandleSize(reinterpret_cast<GSHandle>(extra.params)), GSSize(sizeof(API_AddParType)));
    const API_AddParType& parameter = (*extra.params)[0];
    EXPECT_STREQ(parameter.name, "TAVO_item_no");
    EXPECT_EQ(parameter.typeID, KH_PARAMTYPE_TEXT);
    EXPECT_EQ(std::u16string(parameter.value.uStr), u"L-12");
    ACAPI_DisposeElementExtraData(&extra);
    EXPECT_EQ(extra.params, nullptr);

    Host().Faults().Fail("database.getElementParameters", kFault);
    EXPECT_EQ(ACAPI_GetElementExtraData(lamp.header.guid, 0, &extra), kFault);
    // After a failure there is nothing to dispose of.
    EXPECT_EQ(extra.params, nullptr);
}

TEST_F(ElementDatabaseTest, GivesStoriesFromTheLowestUp) {
    API_StorySettings settings;
    ASSERT_EQ(ACAPI_GetStorySettings(&settings), NoError);
    EXPECT_EQ(settings.stories.GetSize(), 0u);
    // With no stories the last index lies below the first, so a loop from first to last does not
    // run.
    EXPECT_LT(settings.lastStory, settings.firstStory);

    SceneBuilder build(Host().GetScene());
    build.Story(-1, "Basement", -3.0);
    build.Story(0, "", 0.0, 2.5);
    // 300 characters, more than the host's name field takes; the check below expects 255 of them.
    build.Story(1, std::string(300, 's'), 2.5);
    ASSERT_EQ(ACAPI_GetStorySettings(&settings, 0), NoError);
    EXPECT_EQ(settings.firstStory, -1);
    EXPECT_EQ(settings.lastStory, 1);
    ASSERT_EQ(settings.stories.GetSize(), 3u);
    EXPECT_EQ(settings.stories[0].index, -1);
    EXPECT_EQ(settings.stories[0].uName, GS::UniString("Basement"));
    EXPECT_EQ(settings.stories[0].level, -3.0);
    EXPECT_TRUE(settings.stories[1].uName.IsEmpty());
    EXPECT_EQ(settings.stories[1].height, 2.5);
    EXPECT_EQ(settings.stories[2].uName.GetLength(), 255u); // the host's name field is cut

    // The settings already hold three stories here, and the failure must still be reported.
    Host().Faults().Fail("database.getStories", kFault);
    EXPECT_EQ(ACAPI_GetStorySettings(&settings), kFault);
}

TEST_F(ElementDatabaseTest, NamesElementTypes) {
    GS::UniString name;
    ASSERT_EQ(ACAPI_GetElementTypeName(API_ElemType{5, 0, {}}, name), NoError);
    EXPECT_EQ(name, GS::UniString("Door"));
    EXPECT_NE(ACAPI_GetElementTypeName(API_ElemType{46, 0, {}}, name), NoError);
    // Type 46 has no name until the scene gives it one, whereas type 5 is known without the
    // scene's help.
    Host().GetScene().model.elementTypeNames[46] = "Curtain Wall";
    ASSERT_EQ(ACAPI_GetElementTypeName(API_ElemType{46, 0, {}}, name), NoError);
    EXPECT_EQ(name, GS::UniString("Curtain Wall"));
}

TEST_F(ElementDatabaseTest, GivesTheLocationOffsetAndSelectsTheSight) {
    Host().GetScene().model.locationOffset = simhost::SceneOffset{10.0, -5.0};
    double x = 0, y = 0;
    ASSERT_EQ(HostGetLocationOffset(&x, &y), NoError);
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(y, -5.0);
    // The same call succeeded just before, so the error can only come from the injected fault.
    Host().Faults().Fail("database.getLocationOffset", kFault);
    EXPECT_EQ(HostGetLocationOffset(&x, &y), kFault);

    Int64 previous = -1;
    EXPECT_EQ(ACAPI_SelectSight(0, &previous), NoError);
    Host().Faults().Fail("model.selectSight", kFault);
    EXPECT_EQ(ACAPI_SelectSight(0, &previous), kFault);
}

} // namespace
