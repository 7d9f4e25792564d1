/*
 * Calls become events in one list, and the observer is handed the list's last event by reference,
 * good only until the list grows.
 */
#include "ProgressWindow.h"

namespace simhost {

void ProgressWindow::Record(ProgressEvent event) {
    events.push_back(std::move(event));
    Notify();
}

void ProgressWindow::Notify() {
    if (observer)
        observer(events.back());
}

void ProgressWindow::Init(std::string title, int32_t phaseCount) {
    open = true;
    Record({ProgressEvent::Kind::Init, std::move(title), phaseCount, false});
}

void ProgressWindow::NextPhase(std::string title, int32_t maximum) {
    Record({ProgressEvent::Kind::Phase, std::move(title), maximum, false});
}

// Setting 1, 2, 3 in a row leaves one event with number 3 and settings 3, though the observer is
// told three times; another event in between starts a new one.
void ProgressWindow::SetValue(int32_t value) {
    if (!events.empty() && events.back().kind == ProgressEvent::Kind::Value) {
        events.back().number = value;
        ++events.back().settings;
        Notify();
        return;
    }
    Record({ProgressEvent::Kind::Value, {}, value, false});
}

bool ProgressWindow::PollCancel() {
    ++polls;
    // Counted first, so with cancelAtPoll 3 polls 1 and 2 pass.
    const bool canceled = cancelRequested || (cancelAtPoll > 0 && polls >= cancelAtPoll);
    cancelAnswered = cancelAnswered || canceled;
    Record({ProgressEvent::Kind::CancelPoll, {}, 0, canceled});
    return canceled;
}

void ProgressWindow::Close() {
    open = false;
    Record({ProgressEvent::Kind::Close, {}, 0, false});
}

} // namespace simhost
