/*
 * Shows the stored outfits as one grid of numbered slots, and stores the outfit of the current
 * doll as a new one. The reply of "bookmark" is kept in the static bookMarkJson, from which the
 * grid's icons read their outfits, so the grid is made only after it has arrived. Storing is a
 * separate path that starts at the favourite button and does not touch that list.
 */
#include "app/dressup/doll/closet.h"

#include "app/backend/api/api.h"
#include "app/dressup/doll/character_change.h"
#include "app/dressup/doll/doll_dress_up.h"
#include "app/dressup/items/item_sheet.h"
#include "app/dressup/items/touch_icon_process.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/scene/way_out.h"

namespace app {

void ClosetProcess::start() { api::postJson("bookmark", "{ }", {this, &ClosetProcess::getJson}); }

void ClosetProcess::getJson(const std::string& text) {
    const auto reply = json::tryRead<GetClosetData>(text);
    // A reply that cannot be read ends here, before a grid is made or the scene is told that it is
    // ready.
    if (!reply) return cannotBuildScreen();
    bookMarkJson = *reply;

    auto& slots = viewObj->get<TouchIconProcess>();
    slots.CreateView(0, ItemIconCreate::kTemplate);
    slots.ClosetItemIcon();
    // Choosing the first doll comes back to ClosetProcess::CharaChange, which resets the marks of
    // grid 0, so the grid has to be there by now.
    tab1->get<CharacterChange>().CharaChange();
    DollDressUp::of(object()).FadeIn();
}

void ClosetProcess::CharaChange() { viewObj->get<TouchIconProcess>().CharaChangeIconReset(0); }

void FavoriteEnrollment::PushButton() {
    PopUpManager::Instance().PopUpChoice("お気に入りに登録しますか？", "確認", {}, {this, &FavoriteEnrollment::enroll},
                                         {});
}

void FavoriteEnrollment::enroll() {
    BookMarka outfit;
    for (const common::PartFields& part : common::kParts) {
        const OwnedList& list = DollDressUp::items.*part.owned;
        const int index = owned::indexOf(list, DollDressUp::currentDoll().*part.worn);
        // A worn name that is not in the owned list gives an index below 0, and the part then
        // keeps the default id of the new outfit. Index 0 counts as found.
        flag = index >= 0;
        if (flag) outfit.*part.id = owned::idOf(list[index]);
    }
    api::post("bookmarkentry", BookMarks{{outfit}}, {this, &FavoriteEnrollment::getJson});
}

void FavoriteEnrollment::getJson() {
    logs::debug("The outfit is in the closet");
    // The component is on the button itself, so the pop-in plays there as the sign that the reply
    // is in.
    kit::popIn(object());
}

void buildClosetCanvas(Object& host) {
    constexpr float kBandHeight = 120;
    auto& screen = host.add<ClosetProcess>();
    screen.tab1 = buildDollStage(host, "CLOSET", "番号をタップすると\nお気に入りのコーデに\nきがえます").child("Tab1");

    Object& sheet = buildItemSheet(host.child("Canvas"), kBandHeight);
    Object& band = kit::group(sheet, "Tabs", at::top(0, kBandHeight, kit::kMargin));
    Object& tab = kit::group(band, "Outfits", at::left(0, 400));
    kit::icon(tab, "Icon", at::midLeft(0, Vec2(52)), "star", kit::kWhite);
    kit::label(tab, "Text", at::fill(64, 0, 0, 0), "お気に入りコーデ", kit::kHeading.left().onPicture());
    tab.add<TouchIconProcess>();
    screen.viewObj = tab;

    Button& expand =
        kit::button(band, "Expansion", at::midRight(0, {200, 76}), "拡張", {}, kit::Style::Secondary, "add");
    expand.onClick.add({&expand.object().add<IconTap>(), &IconTap::ClosetExpansion});
}

}  // namespace app
