// Makes chosen host calls fail with chosen error codes, so that every failure path can be driven.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "HostErrors.h"

namespace simhost {

class FaultInjector {
public:
    // Fails the call named `call` (for example "preferences.writeInt"). With a `detail`, only the calls
    // with that detail fail (for preferences, the value name). `skip` lets that many matching calls pass
    // first; `times` is how many fail after that (-1: all).
    void Fail(std::string call, KHErr code, std::string detail = {}, int skip = 0, int times = -1);
    // Runs `action` each time the call is checked, which then goes on: a test looks at the state that
    // the call is in at that point, or does there what a signal would do.
    void Run(std::string call, std::function<void()> action);
    void Clear() { rules.clear(); }

    // The code with which this call fails, or KH_NOERROR. Without rules, as outside the tests, this
    // is a single test: the progress and model calls of an export ask for every element.
    KHErr Check(std::string_view call, std::string_view detail = {}) {
        return rules.empty() ? KH_NOERROR : Match(call, detail);
    }
    // The same, with the detail spelt out by spell() only when a rule names the call: the calls that
    // the walks of an export make for every element and body then build no text.
    template <typename Spell> KHErr CheckLazily(std::string_view call, Spell&& spell) {
        return Names(call) ? Check(call, std::string_view(spell())) : KH_NOERROR;
    }
    // Whether any rule names this call: lets bulk calls skip the per-item checks.
    bool Names(std::string_view call) const { return !rules.empty() && AnyRuleNames(call); }

private:
    KHErr Match(std::string_view call, std::string_view detail);
    bool AnyRuleNames(std::string_view call) const;

    struct Rule {
        std::string call;
        std::string detail;
        KHErr code;
        int skip;
        int times;
        std::function<void()> action;
    };
    std::vector<Rule> rules;
};

} // namespace simhost
