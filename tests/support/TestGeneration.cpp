/*
 * Answers Generation::Number from one program-wide variable, which tests set directly or through a
 * scope that puts the previous value back.
 */
#include "TestGeneration.h"

#include "host/Generation.h"

namespace {
int current = 29;
}

Int32 Generation::Number() {
    return current;
}

namespace testsupport {

void SetGeneration(int generation) {
    current = generation;
}

GenerationScope::GenerationScope(int generation) : previous(current) {
    current = generation;
}
GenerationScope::~GenerationScope() {
    current = previous;
}

} // namespace testsupport
