// The host's progress window: it records every call in order, can answer a cancel poll with "yes"
// at a chosen poll or on request (Ctrl-C in the host program), and tells an observer of each call
// so that the host program can draw it. Values set one after another are recorded as one event
// with the last value: the walks over a large model set a value for every element.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace simhost {

struct ProgressEvent {
    enum class Kind { Init, Phase, Value, CancelPoll, Close };
    Kind kind = Kind::Init;
    std::string title;     // Init, Phase
    int32_t number = 0;    // Init: phase count; Phase: maximum; Value: the value
    bool canceled = false; // CancelPoll: the answer given
    int32_t settings = 1;  // Value: how many values were set in a row, the last one in `number`

    bool operator==(const ProgressEvent&) const = default;
};

class ProgressWindow {
public:
    void Init(std::string title, int32_t phaseCount);
    void NextPhase(std::string title, int32_t maximum);
    void SetValue(int32_t value);
    bool PollCancel();
    void Close();

    // Poll number `poll` (from 1, counted over the whole life of the window) and every later poll
    // answer that the user cancelled. 0 turns it off.
    void CancelAtPoll(int poll) { cancelAtPoll = poll; }
    // The user asked to cancel: the next poll and every later one answer yes. Safe to call from a
    // signal handler.
    void RequestCancel() { cancelRequested = true; }
    // The user asked to cancel, yet no poll answered so: the request came after the last poll.
    bool CancelUnseen() const { return cancelRequested && !cancelAnswered; }

    const std::vector<ProgressEvent>& Events() const { return events; }
    bool IsOpen() const { return open; }
    int Polls() const { return polls; }

    std::function<void(const ProgressEvent&)> observer;

private:
    void Record(ProgressEvent event);
    void Notify();

    std::vector<ProgressEvent> events;
    bool open = false;
    int polls = 0;
    int cancelAtPoll = 0;
    bool cancelAnswered = false; // a poll has answered yes
    std::atomic<bool> cancelRequested = false;
};

} // namespace simhost
