#include "export/ExportStories.h"

#include <algorithm>

#include "ACAPI/Database.h"
#include "export/CoordinateTransform.h"
#include "export/ExportContext.h"
#include "export/SectionProgress.h"
#include "host/ExportSettings.h"
#include "resources/ResourceIds.h"
#include "writer/ExportWriter.h"

// A story's height is the distance to the next story's level. The highest story has no level above
// it: it takes the height that the host gives for it.
void ExportStories(ExportContext& context) {
    API_StorySettings settings;
    if (ACAPI_GetStorySettings(&settings, 0) != NoError)
        return;
    const auto storyCount = static_cast<Int16>(settings.lastStory - settings.firstStory + 1);
    OpenSectionPhase(context, Resources::StoryTitle, storyCount);
    // Never past the host's array, whatever its numbers of the lowest and highest story say.
    const Int32 written =
        std::min<Int32>(std::max<Int32>(storyCount, 0), static_cast<Int32>(settings.stories.GetSize()));
    const CoordinateTransform transform(context);
    for (Int32 k = 0; k < written; ++k) {
        const API_StoryType& story = settings.stories[static_cast<UIndex>(k)];
        const GS::UniString name = story.uName.IsEmpty() ? GS::UniString("Story") : story.uName;
        const double height =
            k + 1 < written ? settings.stories[static_cast<UIndex>(k + 1)].level - story.level : story.height;
        context.writer->WriteStory(story.index, name.ToCStr().Get(), transform.Length(story.level),
                                   transform.Length(height));
        ++context.statistics.Story;
        SetSectionValue(context.statistics.Story);
        ThrowIfCanceled();
    }
}
