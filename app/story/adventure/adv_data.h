#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace app {

/// One row of an adventure's script; docs/stories.md describes the fields.
struct AdvData {
    /// One of the row's three characters.
    struct Part {
        const std::string &chara, &position, &emotion, &action;
    };

    /// Nothing for a line with too few fields.
    static std::optional<AdvData> parse(std::string_view line);

    std::array<Part, 3> parts() const {
        return {{{chara1, position1, Emotion1, Action1},
                 {chara2, position2, Emotion2, Action2},
                 {chara3, position3, Emotion3, Action3}}};
    }

    /// Whether `speech` puts that character in the light.
    bool lights(std::string_view chara) const;

    std::string bg;
    std::string chara1, position1, Emotion1, Action1;
    std::string chara2, position2, Emotion2, Action2;
    std::string chara3, position3, Emotion3, Action3;
    std::string name, voice, speech, word;
};

}  // namespace app
