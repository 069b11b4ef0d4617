#pragma once

#include "app/frame/events/event_dispatcher.h"

// The 28 small pictures that show a character's feelings beside their head. Emotions are named in lower case here.
namespace app {

/// On the moving part of a mark, which it sets off from the mark's place when it starts.
class AnimationScript : public EventDispatcher {
public:
    float X = 0, Y = 0;
    /// "left", "center" or "right"; only a note.
    std::string position = "center";

    /// Called when the mark's animation ends.
    void AnimeEnd() { DispatchEvent(VelmorEvent::EMOTION_END); }

private:
    void start() override { object().setLocalPosition({X, Y, 0}); }
};

/// Where a mark lies in the slot of a character of that height pattern, 0 to 2; the origin for an unknown emotion.
Vec3 emotionPosition(std::string_view emotion, int pattern);

/// The path of a mark's template.
std::string emotionTemplate(std::string_view emotion);

void registerEmotionMarks();

}  // namespace app
