#include "Sections.h"

namespace streamreader {

const std::vector<Section>& Sections() {
    static const std::vector<Section> sections = {
        {"header", ParseHeader},
        {"box", ParseBox},
        {"shadersRGB", ParseShadersRGB},
        {"textures", ParseUnknownSection<Counter::Tex>},
        {"shadersInternal", ParseUnknownSection<Counter::ShInt>},
        {"shadersCinema4D", ParseUnknownSection<Counter::ShC4D>},
        {"classes", ParseClasses},
        {"stories", ParseStories},
        {"layers", ParseLayers},
        {"elements", ParseElements},
        {"points", ParsePoints},
        {"uvwcoords", ParseUVWCoords},
        {"objects", ParseObjects},
        {"lights", ParseUnknownSection<Counter::Lights>},
        {"cameraSets", ParseCameraSets},
        {"cameras", ParseCameras},
    };
    return sections;
}

} // namespace streamreader
