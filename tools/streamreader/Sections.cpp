/*
 * Pairs each section name with its parser and runs the parsers in table order over one cursor and
 * one state. The order matters, as each parser starts where the last one stopped.
 */
#include "Sections.h"

namespace streamreader {

const std::vector<Section>& Sections() {
    static const std::vector<Section> sections = {
        {"header", ParseHeader},
        {"box", ParseBox},
        {"shadersRGB", ParseShadersRGB},
        {"textures", ParseTextures},
        {"shadersInternal", ParseShadersInternal},
        {"shadersCinema4D", ParseShadersCinema4D},
        {"classes", ParseClasses},
        {"stories", ParseStories},
        {"layers", ParseLayers},
        {"elements", ParseElements},
        {"points", ParsePoints},
        {"uvwcoords", ParseUVWCoords},
        {"objects", ParseObjects},
        {"lights", ParseLights},
        {"cameraSets", ParseCameraSets},
        {"cameras", ParseCameras},
    };
    return sections;
}

// `first` must point into the vector that Sections() gives. Each result goes to the sink before
// the next section is parsed, so a later failure leaves the earlier ones delivered.
void ParseSections(std::vector<Section>::const_iterator first, StreamCursor& cursor, StreamState& state,
                   const SectionSink& sink) {
    for (auto section = first; section != Sections().end(); ++section)
        sink(section->name, section->parse(cursor, state));
}

} // namespace streamreader
