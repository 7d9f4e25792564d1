// The skip test's answers of one run, by element number. The host's element list does not change
// while an export runs, so the first walk asks the host and every later walk reuses its answers.
#pragma once

#include <vector>

#include "GS/Types.h"

class ElementSkips {
public:
    enum class Answer : UInt8 { Unknown, Kept, Skipped };

    // The answer recorded for element `number` (from 1); Unknown before any walk has tested it.
    Answer Of(Int32 number) const {
        const auto at = static_cast<std::size_t>(number - 1);
        return at < answers.size() ? answers[at] : Answer::Unknown;
    }

    // Records whether element `number` (from 1) is skipped and gives that back.
    bool Record(Int32 number, bool skipped) {
        const auto at = static_cast<std::size_t>(number - 1);
        if (at >= answers.size())
            answers.resize(at + 1, Answer::Unknown);
        answers[at] = skipped ? Answer::Skipped : Answer::Kept;
        return skipped;
    }

private:
    std::vector<Answer> answers;
};
