// The music screen and the music-list screen.

#include <fmt/format.h>

#include "app/frame/kit/kit.h"
#include "app/tools/music/cd.h"
#include "engine/physics/contact_box.h"

namespace app {
namespace {

using kit::kMargin;

constexpr float kToolbarHeight = 96;
constexpr float kListHeaderHeight = 180;
constexpr Vec2 kRowSize{690, 164};

/// A jacket of the grid before it is scaled by the screen: the picture over its release, title and artist.
void buildJacket(Object& button) {
    at::centre({100, 146}).applyTo(button);
    kit::addCard(button, kit::kWhite, 10);
    kit::picture(button, "jacket", at::topCentre(4, {80, 80}));
    // The picture ends at 84, so this group starts at 86 and is 59 high (146 - 86 - 1). Its labels
    // end at 13, 43.5 and 57.5, so a taller line has to take its room from another.
    Object& info = kit::group(button, "cdInfo", at::fill(3, 86, 3, 1));
    constexpr kit::Type kInfo = kit::kSmall.sized(13.5f);
    kit::label(info, "Release", at::top(0, 13), "", kInfo);
    // Eight characters of a title take two lines at the least size that is read.
    Text& title = kit::label(info, "Title", at::top(14.5f, 29), "", kInfo.bold().in(kit::kInk));
    title.overflow = Text::Overflow::Wrap;
    title.style.lineSpacing = 1.05f;
    kit::label(info, "Artist", at::top(44.5f, 13), "", kInfo.in(kit::kAccentDeep));
    button.add<ButtonCD>();
}

// The disc's right edge lies `right` units inside the row's. The caller gets the disc back to add
// the cell component that holds that button's data.
Object& rowButton(Object& row, std::string name, float right, std::string_view symbol) {
    Object& disc = kit::panel(row, std::move(name), at::midRight(right, {84, 84}), kit::kAccentSoft, kit::kPill);
    disc.add<TouchArea>().margin = 4;
    kit::icon(disc, "Icon", at::centre({48, 48}), symbol);
    return disc;
}

/// A song of a track list, or an album among the search's results.
void buildRow(Object& row) {
    at::centre(kRowSize).applyTo(row);
    kit::addCard(row, kit::kWhite, 28);
    row.add<TouchArea>();
    row.add<List_ButtonCD>();
    kit::picture(row, "list_Image", at::midLeft(18, {128, 128})).cornerRadius = 14;
    // The texts fit between the picture, which ends at 146, and the Buy disc, which begins 288
    // from the right edge. That leaves 228 of the row's 690 (690 - 166 - 296), and the mask cuts a
    // longer title there.
    Object& mask = kit::group(row, "Mask", at::fill(166, 28, 296, 76));
    mask.add<Mask>();
    kit::label(mask, "list_title", at::fill(), "", kit::kHeading.left());
    kit::label(row, "list_title2", at::fill(166, 92, 296, 30), "", kit::kSmall.left());
    rowButton(row, "Buy", 204, "shopping_cart").add<Store_BtCD>();
    rowButton(row, "View", 112, "play_circle").add<Video_BtCD>();
    rowButton(row, "Share", 20, "share").add<Share_BtCD>();
}

Object& toolButton(Object& bar, std::string name, std::string_view symbol, std::string caption, Callback<> onClick) {
    Button& button = kit::button(bar, std::move(name), at::inRow(), std::move(caption), std::move(onClick),
                                 kit::Style::Secondary, symbol);
    return button.object();
}

void buildToolbar(Object& body, CD& cd) {
    Object& bar =
        kit::row(body, "Toolbar", at::top(24, kToolbarHeight, kMargin), {.spacing = 16, .shareEqually = true});
    toolButton(bar, "New", "fiber_new", "新着", {&cd, &CD::New_button});
    toolButton(bar, "Random", "shuffle", "ランダム", {&cd, &CD::Fav_button});
    toolButton(bar, "Search", "search", "検索", {&cd, &CD::OpenSearch});
}

/// The title over a track list, which runs to show all of itself when tapped.
Text_BtCD& buildListTitle(Object& header, CD& cd) {
    Object& window = kit::panel(header, "TitleWindow", at::bottom(20, 64, kMargin), kit::kAccentSoft, kit::kPill);
    Object& inner = kit::group(window, "Window", at::centre({434, 56}));
    inner.add<Mask>();
    // The strip reaches from 120 to 20 units left of the window, so the small box at the title's
    // end meets it only once the whole title has run out of sight.
    kit::group(inner, "Edge", at::left(-120, 100)).add<ContactBox>().isTrigger = true;
    Text& text = kit::label(inner, "Title", at::midLeft(0, {0, 41}), "", kit::kHeading.left());
    text.overflow = Text::Overflow::None;
    // With the pivot at the left end, the title grows to the right when Text_BtCD::fit widens it,
    // and a local x equal to the width is its right end, where fit puts the child.
    text.object().pivot = {0, 0.5f};
    text.object().anchorMin = text.object().anchorMax = {0.5f, 0.5f};
    // Half of the window's width of 434, left of its centre. Text_BtCD::onTrigger sends the title
    // back to kTitleStartX, so both values and the window's width have to change together.
    text.object().anchoredPosition = {-217, 0};
    auto& title = text.object().add<Text_BtCD>();
    // Travels with the title as its child. Meeting Edge calls onTrigger, which stops and rewinds
    // the title; without that call update would keep moving it left.
    kit::group(text.object(), "child", at::centre({10, 10}))
        .add<ContactBox>()
        .triggerBegan.add({&title, &Text_BtCD::onTrigger});
    kit::addButton(window, {&title, &Text_BtCD::Start_bt}, kit::Click::Silent);
    kit::icon(window, "Icon", at::midLeft(24, {40, 40}), "queue_music");
    (void)cd;
    return title;
}

// Builds two bodies under one header: BtnList, whose rows ListBackPanel scrolls, and Scroll_view,
// a scrolling column. Both bodies and their parent start inactive, so switching on List_view alone
// shows just the header.
void buildList(Object& body, CD& cd) {
    Object& view = kit::panel(body, "List_view", at::fill(), kit::kPage, 0);
    view.add<TouchArea>();
    view.setActive(false);
    cd.List_view = view;

    Object& back = kit::group(view, "List_view_back", at::fill(0, kListHeaderHeight, 0, 0));
    back.add<TouchArea>();
    back.add<Mask>();
    back.setActive(false);
    cd.List_view_back = back;
    // The origin is 160 above the top of `back`, which begins 180 below the view's top, so it lies
    // 20 below the view's top. ListBackPanel::start takes the resulting y as the position of an
    // unscrolled list.
    Object& rows = kit::group(back, "BtnList", at::top(-kListHeaderHeight + 20, 0));
    rows.setActive(false);
    cd.BtnList = rows;
    back.add<ListBackPanel>().BtnListObj = rows;

    Object& songs = kit::scrollColumn(back, "Scroll_view", at::fill(), {.spacing = 16, .padding = 20, .margin = 0});
    songs.name = "lis_But";
    // scrollColumn returns the column that takes the rows. The scroll view is two levels above it,
    // and that is the object to switch to hide the whole.
    cd.Scroll_view = songs.parent()->parent();
    cd.Scroll_view->setActive(false);

    // A child of the view and not of `back`, so it lies outside the mask and stays when the rows
    // are switched off.
    Object& header = kit::group(view, "ListHeader", at::top(0, kListHeaderHeight));
    kit::label(header, "Caption", at::top(24, 48, kMargin), "収録曲", kit::kHeading.in(kit::kAccentDeep));
    cd.listTitle = buildListTitle(header, cd);
}

void buildSearch(Object& root, CD& cd) {
    Object& view = kit::dialog(root, "Search_view", "作品をさがす", {kit::kDialogWidth, 440});
    kit::closeButton(view, {&cd, &CD::BackSearch});
    kit::inputField(view, "search_text", at::top(kit::kDialogHeadHeight + 48, kit::kTouch, 40), "タイトルの一部");
    kit::label(view, "copy_f", at::top(0, 0), "").object().setActive(false);
    kit::button(view, "SearchMain", kit::dialogButton(), "検索", {&cd, &CD::SearchMain}, kit::Style::Primary, "search");
    // Both names refer to one object, so switching either switches the dialog.
    cd.SearchObj = cd.Search_view = view;
}

void buildStore(Object& root, CD& cd) {
    Object& view = kit::dialog(root, "Store_view", "購入するストア", {kit::kDialogWidth, 760});
    kit::closeButton(view, {&cd, &CD::Back_Store});
    auto& store = view.add<Store_mainCD>();
    Object& list = kit::column(view, "Stores", at::fill(50, kit::kDialogHeadHeight + 36, 50, 40), {.spacing = 20});
    // Pairs each button with a Store_mainCD method. The method reads its link at the tap, so
    // setting the fields of `store` is enough to make this one pop-up serve another song.
    const struct {
        const char* name;
        const char* caption;
        void (Store_mainCD::*open)();
    } kStores[] = {{"dow_reco", "レコメロ", &Store_mainCD::Shop_reco},
                   {"dow_ama", "ミュージックモール", &Store_mainCD::Shop_amazone},
                   {"dow_goog", "ソングプレイ", &Store_mainCD::Shop_os},
                   {"dow_mora", "モーラン", &Store_mainCD::Shop_mora},
                   {"dow_itune", "チューンズ", &Store_mainCD::Shop_iTune}};
    for (const auto& each : kStores) {
        kit::button(list, each.name, at::inColumn(kit::kTouch + 12), each.caption, {&store, each.open},
                    kit::Style::Secondary, "open_in_new");
    }
    cd.StoreObj = cd.Store_view = view;
}

void buildMusicListBanner(Object& body, CD& cd) {
    Object& banner = kit::card(body, "MusicList", at::bottom(30, 120, kMargin), kit::kAccentShade, 36);
    kit::icon(banner, "Icon", at::midLeft(36, {64, 64}), "library_music", kit::kWhite);
    kit::label(banner, "Text", at::fill(120, 0, 80, 0), "ミュージックリスト", kit::kTitle.onPicture().left());
    kit::icon(banner, "Arrow", at::midRight(30, {48, 48}), "chevron_right", kit::kWhite);
    kit::addButton(banner, {&cd, &CD::MusicList}, kit::Click::MoveScene);
}

}  // namespace

void buildCD(Object& root) {
    auto& cd = root.add<CD>();
    cd.ButtonObj = {"ButtonObj", buildJacket};
    cd.List_btObj = {"List_btObj", buildRow};

    Object& body = kit::page(root, "MUSIC", {&cd, &CD::BackButton}, {.backdrop = "Kit/sky"});
    buildToolbar(body, cd);
    cd.grid = kit::group(body, "Buttons", at::topCentre(170 + 171, {0, 0}));
    buildMusicListBanner(body, cd);
    buildList(body, cd);
    buildSearch(root, cd);
    buildStore(root, cd);
}

void buildMusicList(Object& root) {
    auto& list = root.add<MusicList>();
    Object& body = kit::page(root, "MUSIC LIST", {&list, &MusicList::Return}, {.backdrop = "Kit/sky"});
    Object& column = kit::column(body, "Menu", at::fill(kMargin, 40, kMargin, 40), {.spacing = 24});
    kit::sectionTitle(column, "アルバムを聴く");
    kit::menuRow(column, "AppleMusic", "music_note", "ミュージックモールで聴く", {&list, &MusicList::AppleMusic});
    kit::menuRow(column, "GooglePlay", "play_circle", "ソングプレイで聴く", {&list, &MusicList::GooglePlay});
    kit::sectionTitle(column, "準備中のストア");
    // A braced list needs a single element type. std::tuple deduces const char* for texts of
    // different lengths, and the three actions share a signature, so one with another signature
    // would not compile here.
    for (const auto& [name, caption, action] :
         {std::tuple{"AmazoneMusic", "ミュージックマーケット", &MusicList::AmazoneMusic},
          std::tuple{"Mora", "モーラン", &MusicList::Mora}, std::tuple{"Rec", "レコメロ", &MusicList::Rec}}) {
        // These actions have empty bodies in MusicList, so the rows are shown but can't be used.
        // Give an action its body before enabling its row.
        kit::menuRow(column, name, "schedule", caption, {&list, action}).interactable = false;
    }
}

}  // namespace app
