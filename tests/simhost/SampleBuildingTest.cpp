// The built-in sample building: the host's default model holds together and stays the same.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "SceneChecks.h"
#include "scene/GuidText.h"
#include "scene/SampleBuilding.h"

namespace {

using namespace simhost;

TEST(SampleBuildingTest, HoldsEveryKindOfElementOnTwoStories) {
    const Scene scene = SampleBuilding();
    testsupport::ExpectConsistentScene(scene);
    ASSERT_EQ(scene.model.stories.size(), 2u);
    EXPECT_EQ(scene.model.stories[1].index, scene.model.stories[0].index + 1);

    // A multiset keeps duplicates, so count() gives the number of elements of a type; the set of
    // stories only tells which ones occur.
    std::multiset<int32_t> types;
    std::set<int16_t> stories;
    for (const SceneElement& element : scene.model.elements) {
        types.insert(element.typeId);
        stories.insert(element.story);
        EXPECT_TRUE(std::any_of(scene.attributes.layers.begin(), scene.attributes.layers.end(),
                                [&](const SceneAttribute& layer) { return layer.index == element.layer; }));
        EXPECT_FALSE(element.bodies.empty());
        if (element.typeId == kObjectType || element.typeId == kLampType) {
            // Library parts are numbered from 1: part 1 is libraryParts[0], and 0 fails here. The
            // two assertions end the test before a bad number can index the vector.
            const int32_t part = element.object.libraryPart;
            ASSERT_GE(part, 1);
            ASSERT_LE(part, static_cast<int32_t>(scene.attributes.libraryParts.size()));
            EXPECT_EQ(scene.attributes.libraryParts[static_cast<std::size_t>(part - 1)].typeID,
                      element.typeId == kLampType ? KH_LIBPART_LAMP : KH_LIBPART_OBJECT);
        }
    }
    EXPECT_EQ(stories, (std::set<int16_t>{0, 1}));
    EXPECT_GE(types.count(kWallType), 4u);
    EXPECT_GE(types.count(kSlabType), 1u);
    // Exact counts pin the single roof, door, window and lamp; the lower bounds leave room for
    // more walls, slabs and objects.
    EXPECT_EQ(types.count(kRoofType), 1u);
    EXPECT_EQ(types.count(kDoorType), 1u);
    EXPECT_EQ(types.count(kWindowType), 1u);
    EXPECT_GE(types.count(kObjectType), 1u);
    EXPECT_EQ(types.count(kLampType), 1u);
}

TEST(SampleBuildingTest, IsTheSameEveryTimeWithUniqueGuids) {
    const Scene first = SampleBuilding();
    const Scene second = SampleBuilding();
    // Must stop the test on a difference, because the loop indexes both scenes by the first one's
    // size.
    ASSERT_EQ(first.model.elements.size(), second.model.elements.size());
    std::set<SceneGuid> guids;
    for (std::size_t i = 0; i < first.model.elements.size(); ++i) {
        EXPECT_EQ(first.model.elements[i].guid, second.model.elements[i].guid);
        EXPECT_EQ(first.model.elements[i].bodies[0].vertices, second.model.elements[i].bodies[0].vertices);
        guids.insert(first.model.elements[i].guid);
    }
    // The set drops a repeated guid, so one duplicate makes it smaller than the element list.
    EXPECT_EQ(guids.size(), first.model.elements.size());
    // A fixed text for the first element: guids drawn from a clock or a random source would fail
    // here.
    EXPECT_EQ(GuidText(first.model.elements[0].guid), "4B425258-0000-0000-0000-000000000001");
}

} // namespace
