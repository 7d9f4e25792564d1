#include "FaultInjector.h"

namespace simhost {

void FaultInjector::Fail(std::string call, KHErr code, std::string detail, int skip, int times) {
    rules.push_back(Rule{std::move(call), std::move(detail), code, skip, times, nullptr});
}

void FaultInjector::Run(std::string call, std::function<void()> action) {
    rules.push_back(Rule{std::move(call), {}, KH_NOERROR, 0, -1, std::move(action)});
}

KHErr FaultInjector::Match(std::string_view call, std::string_view detail) {
    for (Rule& rule : rules) {
        if (rule.call != call || (!rule.detail.empty() && rule.detail != detail))
            continue;
        if (rule.skip > 0) {
            --rule.skip;
            continue;
        }
        if (rule.times == 0)
            continue;
        if (rule.times > 0)
            --rule.times;
        if (rule.action) {
            rule.action();
            continue;
        }
        return rule.code;
    }
    return KH_NOERROR;
}

bool FaultInjector::AnyRuleNames(std::string_view call) const {
    for (const Rule& rule : rules)
        if (rule.call == call)
            return true;
    return false;
}

} // namespace simhost
