/*
 * Builds and fills the card of a story. buildStoryRow makes the children, with the cast's places,
 * the lock and the badge hidden, and fillStoryRow then writes the title and names the places it
 * shows. castPicture turns such a name into the picture to fetch, and showCastPicture puts the
 * result on the place.
 */
#include "app/story/lists/story_row.h"

#include "app/frame/kit/kit.h"
#include "app/profile/roster/talent_data_conveter.h"
#include "app/story/chosen_story.h"
#include "engine/assets/resources.h"

namespace app {

void buildStoryRow(Object& row) {
    constexpr int kCastPlaces = 5;
    constexpr float kTextLeft = 190, kIcon = 72;

    at::top(0, kStoryRowHeight, kit::kMargin).applyTo(row);
    kit::addCard(row);
    kit::addButton(kit::panel(row, "Button", at::fill(), kit::kWhite)).pressedScale = 1;
    kit::picture(row, "Image", at::midLeft(24, Vec2(144)));
    kit::label(row, "Text", at::top(16, 92, kTextLeft, 24), "", kit::kHeading.sized(30).left());
    Object& icons = kit::row(row, "Icons", at::top(114, kIcon, kTextLeft, 100), {.spacing = 8});
    for (int i = 0; i < kCastPlaces; ++i) {
        Image& icon = kit::picture(icons, "Icon", at::inRow(kIcon));
        icon.cornerRadius = kIcon / 2;
        icon.object().setActive(false);
    }

    Object& lock = kit::card(row, "Lock", at::bottomRight({22, 22}, Vec2(kIcon)), kit::kGold, kit::kPill);
    lock.get<Image>().raycastTarget = false;
    kit::icon(lock, "Icon", at::centre(Vec2(42)), "lock", kit::kWhite);
    lock.setActive(false);
    kit::chip(row, "badge", at::topLeft({14, 14}, {92, 40}), "NEW", kit::kBadge);
    row.child("badge").setActive(false);
}

Sprite storyTile(common::StoryKind kind) {
    return resource<Sprite>(kind == common::StoryKind::Chat ? "Story/chat_tile" : "Story/adventure_tile");
}

void fillStoryRow(Object& row, std::string_view title, const std::vector<std::string>& charas) {
    row.child("Text").get<Text>().text = withLineBreaks(title);
    Object& icons = row.child("Icons");
    // The smaller count wins: seven names fill the five places and drop two, while two names leave
    // three places hidden. Places are shown but never hidden again here, so this expects a fresh
    // row.
    for (int i = 0; i < std::min<int>(icons.childCount(), charas.size()); ++i) {
        icons.child(i).setActive(true);
        icons.child(i).name = charas[i];
    }
}

PictureName castPicture(common::StoryKind kind, const std::string& iconName) {
    constexpr size_t kPrefix = 2;
    if (kind == common::StoryKind::Chat) return {"mascot_icons", iconName};
    // The first two characters give way to "tr": "xx0301" becomes "tr0301". The std::min keeps the
    // start inside a shorter name, for which substr would throw; "x" gives just "tr".
    return {TalentDataConveter::ConvertToGroup(iconName), "tr" + iconName.substr(std::min(kPrefix, iconName.size()))};
}

void showCastPicture(Object& icon, const Sprite& picture) {
    icon.get<Image>().sprite = picture ? picture : resource<Sprite>("Mascot_Icons/ss0000");
}

}  // namespace app
