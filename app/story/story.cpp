/*
 * Ties the name of each story scene to the function that fills its root, and registers the emotion
 * marks along with them; a new story scene needs its line here.
 */
#include "app/story/story.h"

#include "app/story/adventure/adv.h"
#include "app/story/adventure/emotion_marks.h"
#include "app/story/chat/ss.h"
#include "app/story/lists/hub.h"
#include "app/story/lists/list_scenes.h"

namespace app {

void registerStories() {
    scenes::define("BaseList", buildBaseList);
    scenes::define("SSMenu", buildSSMenu);
    scenes::define("SSList", buildSSList);
    scenes::define("EventList", buildEventList);
    scenes::define("SS", buildSS);
    scenes::define("Adv", buildAdv);
    registerEmotionMarks();
}

}  // namespace app
