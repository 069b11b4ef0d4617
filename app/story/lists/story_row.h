#pragma once

#include "app/backend/bundles/pictures.h"
#include "app/prelude.h"
#include "common/stories.h"

// The card that stands for a story, in the lists and in the shops.
namespace app {

inline constexpr float kStoryRowHeight = 208;

/// Makes `row` a card with the children "Button" (the tap target), "Image" (the kind's tile), "Text" (the title),
/// "Icons" (hidden places for the cast), and the hidden marks "Lock" and "badge".
void buildStoryRow(Object& row);

/// The tile for "Image", drawn in the accent.
Sprite storyTile(common::StoryKind kind);

/// Writes the title, and shows and names one of the "Icons" for each of the cast that there is room for.
void fillStoryRow(Object& row, std::string_view title, const std::vector<std::string>& charas);

/// Where the picture for a name of the cast lies: a mascot for a chat story, the talent for an adventure.
PictureName castPicture(common::StoryKind kind, const std::string& iconName);

/// Puts `picture` on one of the "Icons", or the placeholder if it is empty.
void showCastPicture(Object& icon, const Sprite& picture);

}  // namespace app
