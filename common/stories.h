#pragma once

#include <span>
#include <string_view>
#include <vector>

/// The catalogue of stories, which the server lists and sells. Their scripts lie in content/storage.
namespace common {

enum class StoryKind { Chat = 1, Adventure = 2 };

struct Story {
    StoryKind kind;
    /// Unique within its kind. Users' records hold it, so it never changes.
    int id;
    /// The script's name, without folder and extension.
    std::string_view file;
    /// "<br>" breaks its line.
    std::string_view title;
    /// Talent codes.
    std::vector<std::string_view> cast;
    /// Either price buys it.
    int coin = 0;
    int dia = 0;

    /// Everyone owns it.
    bool free() const { return coin == 0 && dia == 0; }
};

/// In the order of the lists.
std::span<const Story> stories();

/// Null when there is none.
const Story* storyById(StoryKind kind, int id);

}  // namespace common
