#pragma once

#include "app/prelude.h"
#include "engine/ui/text.h"

namespace app {

/// What a practice game shows in place of a count.
inline constexpr std::string_view kEndless = "∞";

/// "12,450".
std::string withCommas(int64_t number);

/// Shows the moves that are left.
class PlayerStep : public Component {
public:
    Ref<Text> text;
    /// Follows a spent move only when the board refills.
    int step = 0;
    bool practiceFlag = false;

private:
    void update() override { text->text = practiceFlag ? std::string(kEndless) : std::to_string(step); }
};

/// Keeps and shows the game's score.
class Score : public Component {
public:
    Ref<Text> text;
    int scoreCounter = 0;

private:
    void update() override;
};

}  // namespace app
