#include "Sections.h"

namespace streamreader {

const std::vector<Section>& Sections() {
    static const std::vector<Section> sections = {
        {"header", ParseHeader},
    };
    return sections;
}

} // namespace streamreader
