/*
 * Turns the events of a progress window into output on stderr. An observer set on the window keeps
 * the title, phase and maximum from one event to the next, and on a terminal hands each value to
 * DrawBar, which skips those that would hardly change the bar.
 */
#include "ProgressDisplay.h"

#include <cstdio>
#include <memory>
#include <string>

#include "Printable.h"

namespace simhost {

namespace {

constexpr int BarWidth = 30;

struct ProgressState {
    std::string title;
    std::string phase;
    int32_t maximum = 0;
    bool drawn = false;
    int32_t lastStep = -1; // the walks set a value per element: the bar is redrawn per thousandth
};

void DrawBar(ProgressState& state, int32_t value) {
    // Widened to 64 bits because the product can exceed 32: at 3,000,000 of 4,000,000 it is
    // 3,000,000,000, and the step is 750.
    const int32_t step =
        state.maximum > 0 ? static_cast<int32_t>(static_cast<int64_t>(value) * 1000 / state.maximum) : 0;
    // The final value is drawn even within the same step, so that a finished phase shows its full
    // count.
    if (step == state.lastStep && value != state.maximum)
        return;
    state.lastStep = step;
    // A value past the maximum fills the bar and no more, which keeps the count of dots below from
    // going negative; the printed number is not clamped.
    const int32_t shown = state.maximum > 0 ? std::min(value, state.maximum) : 0;
    const int filled =
        state.maximum > 0 ? static_cast<int>(static_cast<int64_t>(shown) * BarWidth / state.maximum) : 0;
    std::fprintf(stderr, "\r\033[K%s: %s [%s%s] %d/%d", state.title.c_str(), state.phase.c_str(),
                 std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(BarWidth - filled), '.').c_str(), value, state.maximum);
    std::fflush(stderr);
    state.drawn = true;
}

} // namespace

void ShowProgress(ProgressWindow& window, bool onTerminal) {
    // Owned by the observer, so it outlives this call.
    auto state = std::make_shared<ProgressState>();
    window.observer = [state, onTerminal](const ProgressEvent& event) {
        switch (event.kind) {
        case ProgressEvent::Kind::Init:
            state->title = Printable(event.title);
            break;
        case ProgressEvent::Kind::Phase:
            state->phase = Printable(event.title);
            state->maximum = event.number;
            // No step is -1, so the new phase's bar is drawn at 0 even if the last one ended
            // there.
            state->lastStep = -1;
            if (onTerminal)
                DrawBar(*state, 0);
            else
                std::fprintf(stderr, "%s: %s (%d)\n", state->title.c_str(), state->phase.c_str(),
                             event.number);
            break;
        case ProgressEvent::Kind::Value:
            if (onTerminal)
                DrawBar(*state, event.number);
            break;
        case ProgressEvent::Kind::Close:
            // The bar leaves the cursor on its line; the newline keeps later messages off it.
            if (state->drawn)
                std::fputc('\n', stderr);
            state->drawn = false;
            break;
        case ProgressEvent::Kind::CancelPoll:
            break;
        }
    };
}

} // namespace simhost
