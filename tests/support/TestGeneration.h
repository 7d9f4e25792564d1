// Tests run the add-on code of every generation in one program: the generation is theirs to set.
#pragma once

namespace testsupport {

void SetGeneration(int generation);

// Sets a generation for the lifetime of a scope.
class GenerationScope {
public:
    explicit GenerationScope(int generation);
    ~GenerationScope();

private:
    int previous;
};

} // namespace testsupport
