/*
 * Runs the music shop: a grid of albums, a list of one album's songs, a search by title, and
 * buying, watching and sharing a song. The catalogue is read from cloud storage into CsvArray,
 * then the jackets of all its albums are loaded, and only then does the grid appear and the scene
 * report itself ready. The buttons carry their album or song data themselves, and the click
 * handlers read it back from the component that was clicked. The song list and the search results
 * share the BtnList container, while songs opened from a search result go into the list inside
 * Scroll_view. Each rebuild clears the old rows first and measures the scroll range last.
 */
#include "app/tools/music/cd.h"

#include <fmt/format.h>

#include "app/backend/api/api.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/kit/dialog.h"
#include "app/frame/kit/place.h"
#include "app/frame/scene/way_out.h"
#include "app/frame/state/save_load_manager.h"
#include "engine/ui/selectable.h"
#include "platform/opener.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace app {
namespace {

namespace music = common::music;

// The tag marks the rows that this class made, so clearRows() can tell them from other children of
// the containers.
constexpr std::string_view kRowTag = "ListButtontag";
constexpr float kJacketScale = 1.66f;
constexpr int kShownCharacters = 8;

// Four columns, 175 apart, with rows 247 apart. The integer division picks the row: slot 3 is at
// (265, 55) and slot 5 at (-85, -192).
Vec2 gridPlace(int slot) { return {(slot % 4) * 175.f - 260, 55.f - (slot / 4) * 247.f}; }

// Rows go downwards in steps of 180: index 0 is at -265 and index 2 at -625.
float rowY(int index) { return -265.f - 180.f * index; }

}  // namespace

void CD::start() {
    PopUpManager::Instance().PopUpTutorialOnce("H61", SaveLoadManager::Instance().Tutorial_h61);
    FireBaseManager::Instance().StorageRead(kCataloguePath, {this, &CD::FireBaseReadFile},
                                            {this, [this](CloudFailure) { FireBaseReadFileFaile(); }});
}

void CD::onDestroy() {
    // The loader holds the jackets that the buttons show, so it lives as long as the screen does.
    _assetBundleLoader->Destroy();
    CsvArray.clear();
    DestroyListener();
}

void CD::FireBaseReadFileFaile() {
    logs::warn("The music catalogue could not be read");
    cannotBuildScreen("楽曲リストを\n読み込めませんでした。");
}

// Index 0 is refused, so albums count from 1 up to size - 1. Callers skip an index that gives
// nothing.
std::optional<std::vector<std::string>> CD::line(int index) const {
    if (index < 1 || index >= static_cast<int>(CsvArray.size())) return std::nullopt;
    return music::fields(CsvArray[index]);
}

std::string CD::shortened(std::string_view text) {
    // Eight UTF-16 units or fewer stay whole; nine become the first eight and "...".
    if (text::utf16Length(text) <= kShownCharacters) return std::string(text);
    return text::truncateUtf16(text, kShownCharacters) + "...";
}

// Copies the fields unsplit. A field can hold one value for each song, and addTrackRows() takes
// them apart later.
void CD::fill(CdEntry& entry, const std::vector<std::string>& fields) const {
    entry.title = fields[music::Title];
    entry.soundTitle = fields[music::SoundTitle];
    entry.artist_set = fields[music::Artist];
    entry.uniqueCode = fields[music::UniqueCode];
    entry.assetBundleName = music::jacketBundle(entry.uniqueCode).value_or("");
    entry.reco = fields[music::Reco];
    entry.google = fields[music::Google];
    entry.amazone = fields[music::Amazone];
    entry.mora = fields[music::Mora];
    entry.itune = fields[music::Itune];
    entry.youtube = fields[music::Youtube];
}

void CD::showInfo(Object& button, const std::vector<std::string>& fields) {
    Object& info = button.child("cdInfo");
    // Only the first value of each field is shown, as the grid has room for one.
    info.child("Release").get<Text>().text = music::value(fields[music::Release], 0);
    info.child("Title").get<Text>().text = shortened(music::value(fields[music::Title], 0));
    info.child("Artist").get<Text>().text = shortened(music::value(fields[music::Artist], 0));
}

Sprite CD::jacketOf(const CdEntry& entry) const {
    // The album's code names the sprite inside its bundle. The bundles must be loaded by now, so
    // nothing calls this before LoadComp().
    return _assetBundleLoader->asset<Sprite>(entry.assetBundleName, entry.uniqueCode);
}

void CD::showJacket(Object& button, const CdEntry& entry) {
    button.child("jacket").get<Image>().sprite = jacketOf(entry);
}

void CD::FireBaseReadFile(const std::string& data) {
    CsvArray = music::lines(data);
    int slot = 0;
    for (int index = 1; index <= kGridSize; ++index) {
        const auto fields = line(index);
        if (!fields) continue;
        Object& button = ButtonObj.instantiate(&*grid);
        button.name = fmt::format("bt_{}", index);
        // The button stays hidden until its jacket has arrived; LoadComp() shows it and uses the
        // place stored below.
        button.setActive(false);
        Buttons.push_back(button);
        auto& cell = button.get<ButtonCD>();
        fill(cell, *fields);
        const Vec2 place = gridPlace(slot++);
        cell._x = place.x;
        cell._y = place.y;
        showInfo(button, *fields);
    }

    // Jackets are needed for the whole catalogue and not just the grid, because the favourites and
    // the search can show other albums. Albums may share a bundle, so each name is listed once.
    std::vector<std::string> bundles;
    for (int index = 1; index < static_cast<int>(CsvArray.size()); ++index) {
        const auto fields = line(index);
        if (!fields) continue;
        const std::string bundle = *music::jacketBundle((*fields)[music::UniqueCode]);
        if (std::ranges::find(bundles, bundle) == bundles.end()) bundles.push_back(bundle);
    }
    // With nothing to load, LoadComp() could not be relied on to finish the screen, so it ends
    // here with the message.
    if (bundles.empty()) {
        logs::warn("The music catalogue has no album");
        return cannotBuildScreen("楽曲リストを\n読み込めませんでした。");
    }
    _assetBundleLoader->Loads(bundles, {this, &CD::LoadComp}, false, "cdshop");
}

void CD::LoadComp(int total, int loaded) {
    logs::debug("jackets {}/{}", loaded, total);
    // This is called as loading progresses; only the call where loaded has reached total goes on.
    if (loaded < total) return;
    for (const Ref<Object>& button : Buttons) {
        auto& cell = button->get<ButtonCD>();
        button->setActive(true);
        button->setLocalPosition({cell._x, cell._y, 0});
        button->localScale = {kJacketScale, kJacketScale, 1};
        showJacket(*button, cell);
        // The listener stays with the button. Later refills change only its data, so it must not
        // be added again there.
        cell.AddEventListener(VelmorEvent::BUTTON_CLICK, {this, &CD::ButtonClick});
    }
    DispatchEvent(VelmorEvent::SCENE_READY);
}

// Gives null for a number without a button, which happens when its catalogue line was unusable.
Object* CD::gridButton(int index) const {
    const auto found = grid->findChild(fmt::format("bt_{}", index));
    return found ? &*found : nullptr;
}

void CD::refill(Object& button, int index) {
    // If the line cannot be used, the button keeps the album it has.
    const auto fields = line(index);
    if (!fields) return;
    auto& cell = button.get<ButtonCD>();
    fill(cell, *fields);
    showJacket(button, cell);
    showInfo(button, *fields);
}

// Puts the first albums of the catalogue back into the grid, undoing Fav_button().
void CD::New_button() {
    for (int index = 1; index <= kGridSize; ++index) {
        if (Object* button = gridButton(index)) refill(*button, index);
    }
}

void CD::Fav_button() {
    std::vector<int> pool;
    for (int index = 1; index <= static_cast<int>(CsvArray.size()) - 2; ++index) pool.push_back(index);
    // Thirteen candidates are needed, one to put aside and twelve to show; with fewer the grid
    // stays as it is.
    if (pool.size() < kGridSize + 1) return;
    // The first draw is put aside; the next twelve fill the grid in order.
    std::vector<int> drawn;
    for (int draw = 0; draw <= kGridSize; ++draw) {
        const int at = Random::range(0, static_cast<int>(pool.size()));
        drawn.push_back(pool[at]);
        // A drawn number leaves the pool, so no catalogue line appears twice in the grid.
        pool.erase(pool.begin() + at);
    }
    // drawn[0] is the one put aside, so slots 1 to 12 index the list directly.
    for (int slot = 1; slot <= kGridSize; ++slot) {
        if (Object* button = gridButton(slot)) refill(*button, drawn[slot]);
    }
}

void CD::openList() {
    List_view->setActive(true);
    List_view_back->setActive(true);
    BtnList->setActive(true);
}

Object& CD::addRow(Object& parent, int number, const CdEntry& entry, std::string_view title) {
    Object& row = List_btObj.instantiate(&parent);
    row.name = fmt::format("ls_{}", number);
    row.tag = kRowTag;
    // The cast assigns only the CdEntry part of the component and leaves the rest of it alone.
    static_cast<CdEntry&>(row.get<List_ButtonCD>()) = entry;
    row.child("list_Image").get<Image>().sprite = jacketOf(entry);
    row.child("Mask/list_title").get<Text>().text = std::string(title);
    // setListEnd() takes the first and last of these as top and bottom, so rows must be added from
    // the top down.
    lis_But.push_back(row);
    return row;
}

// Makes one row for each song of the album. Value i of every link field belongs to song i. With
// placed set, rows get their position and a second line for the artist; otherwise the container is
// left to arrange them.
void CD::addTrackRows(Object& parent, const CdEntry& album, const CdEntry& links, bool placed) {
    const auto songs = music::values(album.soundTitle);
    for (int i = 0; i < static_cast<int>(songs.size()); ++i) {
        CdEntry entry;
        // Each row gets an entry of its own: code, bundle and title are the album's, song and
        // artist its own.
        entry.uniqueCode = album.uniqueCode;
        entry.assetBundleName = album.assetBundleName;
        entry.title = album.title;
        entry.soundTitle = songs[i];
        entry.artist_set = music::value(links.artist_set, i);
        entry._y = rowY(i);
        const std::string artist = entry.artist_set;
        Object& row = addRow(parent, i + 1, entry, songs[i] + " " + artist);
        if (placed) {
            row.setLocalPosition({0, entry._y, 0});
            row.child("list_title2").get<Text>().text = artist;
        }

        auto& buy = row.child("Buy").get<Store_BtCD>();
        buy.reco = music::value(links.reco, i);
        buy.amazone = music::value(links.amazone, i);
        buy.google = music::value(links.google, i);
        buy.mora = music::value(links.mora, i);
        buy.itune = music::value(links.itune, i);
        // One link in any shop is enough to keep the button; StoreClick() then disables the shops
        // that have none.
        if ((buy.reco + buy.amazone + buy.google + buy.mora + buy.itune).empty()) {
            buy.object().setActive(false);
            logs::debug("購入なし");
        } else {
            buy.AddEventListener(VelmorEvent::BUTTON_CLICK, {this, &CD::StoreClick});
        }

        auto& video = row.child("View").get<Video_BtCD>();
        video.video_url = music::value(links.youtube, i);
        if (video.video_url.empty()) {
            video.object().setActive(false);
            logs::debug("動画なし");
        } else {
            video.AddEventListener(VelmorEvent::BUTTON_CLICK, {this, &CD::ButtonVideo});
        }

        auto& share = row.child("Share").get<Share_BtCD>();
        share.uniqueCode = album.uniqueCode;
        share.title = album.title;
        share.soundTitle = songs[i];
        // Songs count from 1 here, as in the row's name, while i counts from 0.
        share.soundNumber = i + 1;
        share.AddEventListener(VelmorEvent::BUTTON_CLICK, {this, &CD::ButtonShare});
    }
}

void CD::ButtonClick(Object& jacket, const std::string&) {
    const auto& album = jacket.get<ButtonCD>();
    // Without this the new rows would be added below those of the album opened before.
    clearRows();
    openList();
    showListTitle(album.title);
    addTrackRows(*BtnList, album, album, true);
    // Comes last, because it measures the rows that have just been placed.
    setListEnd();
}

void CD::showListTitle(std::string title, std::string_view caption) {
    List_view->child("ListHeader/Caption").get<Text>().text = std::string(caption);
    listTitle->object().get<Text>().text = std::move(title);
    // The fit depends on the text, so the text is set first.
    listTitle->fit();
}

void CD::setListEnd() {
    auto& panel = List_view_back->get<ListBackPanel>();
    // A list is built at its start, which the panel learns only when it first shows: the container's y now.
    const float start = BtnList->localPosition().y;
    // The value for a list that does not scroll. It stands when BtnList has no rows, as when the
    // songs are in Scroll_view.
    panel.EndY = start;
    std::vector<Object*> placed;
    for (const Ref<Object>& row : lis_But) {
        if (row->parent() == &*BtnList) placed.push_back(&*row);
    }
    if (placed.empty()) return;
    // The last row stops as far above the panel's foot as the first one starts below its head.
    const Rect view = List_view_back->worldRect();
    const float head = std::max(0.f, view.max.y - placed.front()->worldRect().max.y);
    // With the view from y 100 to 900, the first row's top at 860 and the last row's foot at -300,
    // head is 40 and the list may move up by 100 + 40 + 300 = 440. A list that already fits gives
    // a negative number, which becomes 0.
    panel.EndY = start + std::max(0.f, view.min.y + head - placed.back()->worldRect().min.y);
}

void CD::clearRows() {
    // The rows of both lists, shown or not.
    for (Object* container : {&*BtnList, &Scroll_view->descendant("lis_But")}) {
        for (Object* row : container->children()) {
            if (row->tag == kRowTag) row->destroy();
        }
    }
    // Dropped together with the rows, so that setListEnd() does not measure any that are gone.
    lis_But.clear();
}

void CD::OpenSearch() {
    SearchObj->setActive(true);
    kit::popIn(*Search_view);
}

void CD::BackSearch() {
    Search_view->setActive(false);
    SearchObj->setActive(false);
}

void CD::SearchMain() {
    const std::string query = Search_view->descendant("search_text").get<InputField>().text();
    // The query is copied into a second text, "copy_f", before it is tested, so an empty one
    // clears that text too.
    Search_view->descendant("copy_f").get<Text>().text = query;
    logs::info("{}で検索", query);
    // An empty query would be found in every title, so it only closes the search and leaves the
    // list as it was.
    if (query.empty()) {
        Search_view->setActive(false);
        logs::info("なんもなし閉じる");
    } else {
        clearRows();
        Scroll_view->setActive(false);
        showListTitle(fmt::format("「{}」を含む作品", query), "検索結果");
        int found = 0;
        for (int index = 1; index < static_cast<int>(CsvArray.size()); ++index) {
            const auto fields = line(index);
            // Looks for the query as an exact run of bytes anywhere in the title, so upper and
            // lower case count as different.
            if (!fields || (*fields)[music::Title].find(query) == std::string::npos) continue;
            // Opened only on a match; if nothing is found, the alert below answers instead.
            openList();
            CdEntry entry;
            fill(entry, *fields);
            // Placed by the count of matches and not by the catalogue line: the second match is at
            // rowY(1) = -445 wherever its album stands.
            entry._y = rowY(found);
            Object& row = addRow(*BtnList, found + 1, entry, entry.title);
            row.setLocalPosition({0, entry._y, 0});
            row.get<List_ButtonCD>().AddEventListener(VelmorEvent::BUTTON_CLICK, {this, &CD::ListBtClick});
            // A result stands for a whole album, so the buttons for a single song are hidden.
            for (const char* part : {"Buy", "View", "Share"}) row.child(part).setActive(false);
            // Without the buttons the title has the row's width.
            at::fill(166, 28, 30, 76).applyTo(row.child("Mask"));
            ++found;
        }
        logs::info("{}件見つかりました", found);
        if (found == 0)
            PopUpManager::Instance().PopUpAlert(fmt::format("「{}」を含む作品は\nありませんでした。", query), "検索");
        Search_view->setActive(false);
    }
    SearchObj->setActive(false);
    setListEnd();
}

void CD::ListBtClick(Object& result, const std::string&) {
    // Copied, since the row is about to go.
    const CdEntry album = result.get<List_ButtonCD>();
    clearRows();
    Object& songs = Scroll_view->descendant("lis_But");
    Scroll_view->setActive(true);
    showListTitle(album.title);
    addTrackRows(songs, album, album, false);
    // The songs are in Scroll_view, so no row of BtnList is left to measure and the outer panel
    // gets no range to move in.
    setListEnd();
}

void CD::BackButton() {
    // The button has two meanings: with no list open it leaves the scene, otherwise it closes the
    // list and returns to the grid.
    if (!List_view_back->active()) return DispatchEvent(VelmorEvent::CD_END);
    List_view_back->get<ListBackPanel>().Reset();
    List_view->setActive(false);
    List_view_back->setActive(false);
    BtnList->setActive(false);
    Scroll_view->setActive(false);
    // Only the references are dropped. The row objects stay hidden in their containers until the
    // next clearRows() finds them by their tag.
    lis_But.clear();
}

void CD::StoreClick(Object& buy, const std::string&) {
    const auto& links = buy.get<Store_BtCD>();
    auto& store = Store_view->get<Store_mainCD>();
    // The links are copied into the pop-up's own component, so it no longer depends on the row
    // that was clicked.
    store.reco = links.reco;
    store.amazone = links.amazone;
    store.google = links.google;
    store.mora = links.mora;
    store.itune = links.itune;
    StoreObj->setActive(true);
    kit::popIn(*Store_view);
    const std::pair<const char*, const std::string*> buttons[] = {{"dow_reco", &store.reco},
                                                                  {"dow_ama", &store.amazone},
                                                                  {"dow_goog", &store.google},
                                                                  {"dow_mora", &store.mora},
                                                                  {"dow_itune", &store.itune}};
    // In the same order as the buttons above, since both are read with one index.
    constexpr const char* kMissing[] = {"recoなし", "amazoneなし", "googleなし", "moraなし", "iTuneなし"};
    for (int i = 0; i < 5; ++i) {
        // A shop without a link keeps its button, but it cannot be pressed.
        Store_view->descendant(buttons[i].first).get<Button>().interactable = !buttons[i].second->empty();
        if (buttons[i].second->empty()) logs::debug("{}", kMissing[i]);
    }
}

void CD::Back_Store() {
    Store_view->setActive(false);
    StoreObj->setActive(false);
}

// Only rows with a video address listen for this click, so the address is not empty here.
void CD::ButtonVideo(Object& view, const std::string&) { opener::open(view.get<Video_BtCD>().video_url); }

void CD::ButtonShare(Object& share, const std::string&) {
    const auto& song = share.get<Share_BtCD>();
    // Emptied first, so nothing of an earlier share is left. It is a member because share_go()
    // sends it only after the question has been answered.
    share_ = {};
    // Code and song number form the id: the third song of an album with the code "X" is "X_3".
    share_.id = fmt::format("{}_{}", song.uniqueCode, song.soundNumber);
    share_.title = song.title;
    share_.song = song.soundTitle;
    PopUpManager::Instance().PopUpChoice("楽曲をシェア\n\nフレンドに（" + song.title + ")をシェアしますか？", "SHARE",
                                         {}, {this, &CD::share_go}, {this, &CD::share_no});
}

void CD::share_go() { api::post("cdshop", share_, {this, &CD::getJson}); }

void CD::getJson(const std::string& json) {
    // An unreadable reply becomes a default record, so the player still gets an alert after
    // sharing.
    const auto reply = json::tryRead<R_CdShareJson>(json).value_or(R_CdShareJson{});
    logs::info("cdshop: error {} share {}", reply.error, reply.share);
    PopUpManager::Instance().PopUpAlert(reply.message, "");
}

// Both album links come from the settings, so they can change without touching this code.
void MusicList::AppleMusic() { opener::open(settings().link("links.music_album_a")); }

void MusicList::GooglePlay() { opener::open(settings().link("links.music_album_b")); }

}  // namespace app
