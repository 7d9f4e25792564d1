// The host's progress window keeps one event for a run of values, so that a walk over a large model
// does not grow it by an event for every element.
#include <gtest/gtest.h>

#include "ProgressWindow.h"

namespace {

using simhost::ProgressEvent;
using Kind = simhost::ProgressEvent::Kind;

TEST(ProgressWindowTest, ValuesInARowAreOneEventWithTheLastValueAndTheirCount) {
    simhost::ProgressWindow window;
    std::vector<int32_t> observed;
    window.observer = [&](const ProgressEvent& event) {
        if (event.kind == Kind::Value)
            observed.push_back(event.number);
    };
    window.NextPhase("Writing Points", 2000);
    for (int32_t value = 1; value <= 1000; ++value)
        window.SetValue(value);
    window.PollCancel();
    window.SetValue(1001);

    ASSERT_EQ(window.Events().size(), 4u);
    EXPECT_EQ(window.Events()[1], (ProgressEvent{Kind::Value, "", 1000, false, 1000}));
    EXPECT_EQ(window.Events()[2].kind, Kind::CancelPoll);
    EXPECT_EQ(window.Events()[3], (ProgressEvent{Kind::Value, "", 1001, false, 1}));
    EXPECT_EQ(observed.size(), 1001u); // the host program still draws every value
    EXPECT_EQ(observed.back(), 1001);
}

// A Ctrl-C that no poll answered came after the last one: the work ran to its end.
TEST(ProgressWindowTest, ACancelThatNoPollAnsweredIsUnseen) {
    simhost::ProgressWindow before, after;
    before.PollCancel();
    before.RequestCancel();
    EXPECT_TRUE(before.CancelUnseen());
    after.RequestCancel();
    EXPECT_TRUE(after.PollCancel());
    EXPECT_FALSE(after.CancelUnseen());
    EXPECT_FALSE(simhost::ProgressWindow().CancelUnseen());
}

} // namespace
