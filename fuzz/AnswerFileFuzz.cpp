// Any text either gives a script of answers or is refused with an AnswerError; nothing else may
// happen, however deep, long or odd its values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ScriptAnswers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    try {
        const simhost::ScriptAnswers answers = simhost::ScriptAnswers::FromText(
            std::string_view(reinterpret_cast<const char*>(data), size), "answers.json");
        (void)answers.LeftOver();
    } catch (const simhost::AnswerError&) {
    }
    return 0;
}
