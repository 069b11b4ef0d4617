/*
 * Turns the reply of "footprints" into the texts, icons and counts that graph states work with.
 * FootStanpProcess fetches the shared static lists or counts one of them, and FootStanpSetting
 * picks one entry by index and hands out a single piece of it. The request has to come first,
 * since counts and rows are both read from what the last reply left. Texts are written on entry,
 * while icons arrive later through bundle callbacks.
 */
#include "app/profile/footprints/foot_actions.h"

#include "app/backend/api/api_connect_manager.h"
#include "app/frame/state/status_keeper.h"
#include "app/profile/roster/icons.h"
#include "common/roster.h"
#include "engine/ui/image.h"

namespace app {
namespace {

// Must equal the name that an instance of the "pop_can3" template carries, as the icon callbacks
// find the pop-up by it.
constexpr std::string_view kProfile = "pop_can3(Clone)";

constexpr std::pair<std::string_view, std::string_view> kButtonsByRelation[] = {
    {"friend", "flbt_view"}, {"noFriend", "shbt_view"}, {"beApplied", "rebt_view"}};

Sprite mascotIcon(const std::shared_ptr<Bundle>& bundle, const std::string& mascotId, bool official) {
    if (!official) return icons::mascot(bundle, mascotId);
    // The shared mascot is sold under its unit's code.
    return icons::mascotOfTalent(bundle, mascotId == "1300" ? common::kPomulTalent : mascotId);
}

void showIcon(const Object& profile, std::string_view name, Sprite icon) {
    profile.child("friend_profile/Image_view").child(name).get<Image>().sprite = std::move(icon);
}

}  // namespace

void FootStanpProcess::Set() {
    // Only this kind needs the server. The other two count what is already in `footStanpList`.
    if (footProcessKind == FootKind::GET_DATA) return post("footprints");
    const bool visitors = footProcessKind == FootKind::FOOT_PRINTS;
    *frindNum = static_cast<int>(visitors ? footStanpList.visitors.size() : footStanpList.outings.size());
}

void FootStanpProcess::getJson(const std::string& text) {
    footStanpList = json::read<FootStanpList>(text);
    APIConnectManager::Instance().LoadingAnimeEnd();
}

void FootStanpSetting::onEnter() {
    cleaFlag = false;
    // With no footprint at `i` nothing is written, and the next update still ends the action, so
    // the graph moves on.
    if (const auto found = row()) apply(*found);
}

void FootStanpSetting::onUpdate() {
    if (!cleaFlag) finish();
}

std::optional<FootStanpSetting::Row> FootStanpSetting::row() const {
    const FootStanpList& lists = FootStanpProcess::footStanpList;
    // With three visitors, 0 to 2 pass and 3 gives nullopt, before either vector is indexed.
    if (*i < 0 || *i >= (*isOutings ? std::ssize(lists.outings) : std::ssize(lists.visitors))) return std::nullopt;
    if (*isOutings) {
        const auto& outing = lists.outings[*i];
        return Row{outing, outing.friendName, outing.birthdayMonth};
    }
    // A visitor's month is a number and becomes text here, while an outing's is text already.
    // Outings leave `official` false.
    const auto& visitor = lists.visitors[*i];
    return Row{visitor, visitor.visitorName, std::to_string(visitor.birthdayMonth), visitor.kind == "official"};
}

void FootStanpSetting::apply(const Row& row) {
    const auto write = [this](std::string text) {
        if (takeText()) uiText->text = std::move(text);
    };
    switch (settingText) {
        using enum FootSettingText;
        case NAME: return write(row.name);
        case LOGIN_TIME: return write("20" + row.visitorDate);
        case ID: return write(std::to_string(row.friendId));
        case KIND: *kind = row.official ? kOfficial : kUser; return;
        case BIRTH_MONTH: return write(row.month + "月");
        case USER_ERIA: return write(row.area);
        case HITOKOTO: return write(row.greeting);
        case IMAGE_SET: return loadProfileIcons(row);
        case IMAGE_PLOFILE_SET: return loadRowIcon(row);
    }
}

void FootStanpSetting::loadProfileIcons(const Row& row) {
    // The row is captured by value, because the one in onEnter is gone once a bundle arrives late.
    // Each callback looks the pop-up up again, as it may have been closed meanwhile.
    const auto onTalents = [this, row](const std::shared_ptr<Bundle>& talents) {
        if (const auto profile = Object::find(kProfile))
            showIcon(*profile, "osimen_Image", icons::talent(talents, row.charaId));
        if (row.mascotId == StatusKeeper::kNoneChosen) return;
        icons::loadMascotBundle(
            {this, [this, row](const std::shared_ptr<Bundle>& mascots) { finishProfile(row, mascots); }});
    };
    icons::loadTalentBundle(row.charaId, {this, onTalents});
}

void FootStanpSetting::finishProfile(const Row& row, const std::shared_ptr<Bundle>& mascots) {
    const auto profile = Object::find(kProfile);
    if (!profile) return;
    showIcon(*profile, "mascot_Image", mascotIcon(mascots, row.mascotId, *kind == kOfficial));
    // At most one group is switched on. An unlisted relation switches on none.
    for (const auto& [relation, buttons] : kButtonsByRelation) {
        if (relation == row.friendKind) profile->child("friend_profile").child(buttons).setActive(true);
    }
    profile->child("ID").get<Text>().text = std::to_string(row.friendId);
}

void FootStanpSetting::loadRowIcon(const Row& row) {
    // Set before the load starts, so that even a callback that runs at once has the last word. The
    // new Trackable replaces any earlier one.
    cleaFlag = true;
    icons::loadMascotBundle({&iconLoad_.emplace(), [this, row](const std::shared_ptr<Bundle>& mascots) {
                                 *Image = mascotIcon(mascots, row.mascotId, row.official);
                                 cleaFlag = false;
                             }});
}

}  // namespace app
