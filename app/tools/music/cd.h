#pragma once

#include "app/backend/bundles/asset_bundle_loader.h"
#include "app/frame/events/velmor_behaviour.h"
#include "app/tools/music/music_cells.h"
#include "common/music.h"

namespace app {

using common::music::R_CdShareJson;
using common::music::S_CdShareJson;

/// The music screen: a grid of twelve jackets from the catalogue in storage, refilled with the newest or with a
/// random twelve; a tapped jacket lists its songs, whose rows lead to the stores, the video and a share with friends.
/// A search lists the albums whose title holds a text.
class CD : public VelmorBehaviour {
public:
    static constexpr std::string_view kCataloguePath = "/cdcsv/cdshop.csv";
    static constexpr int kGridSize = 12;

    Template ButtonObj, List_btObj;
    Ref<Object> SearchObj, Search_view;
    Ref<Object> StoreObj, Store_view;
    Ref<Object> Scroll_view;
    Ref<Object> List_view, List_view_back;
    Ref<Object> BtnList;
    /// The grid that the jackets are placed in.
    Ref<Object> grid;
    /// The album's title over a track list.
    Ref<Text_BtCD> listTitle;
    std::vector<std::string> CsvArray;
    std::vector<Ref<Object>> Buttons;
    std::vector<Ref<Object>> lis_But;
    std::unique_ptr<AssetBundleLoader> _assetBundleLoader = std::make_unique<AssetBundleLoader>();

    void BackButton();
    void MusicList() { DispatchEvent(VelmorEvent::MUSIC_LIST); }
    void New_button();
    void Fav_button();
    void OpenSearch();
    void BackSearch();
    void SearchMain();
    void Backlist() { logs::info("Backlist"); }
    void Back_Store();

    void FireBaseReadFile(const std::string& data);
    void FireBaseReadFileFaile();
    void LoadComp(int total, int loaded);
    void ButtonClick(Object& jacket, const std::string& eventName);
    void ListBtClick(Object& result, const std::string& eventName);
    void StoreClick(Object& buy, const std::string& eventName);
    void ButtonVideo(Object& view, const std::string& eventName);
    void ButtonShare(Object& share, const std::string& eventName);
    void share_go();
    void share_no() { logs::info("シェアしない"); }
    void getJson(const std::string& json);

    /// The fields of a usable line, or nothing.
    std::optional<std::vector<std::string>> line(int index) const;
    /// The title as a jacket shows it: eight characters, and "..." after a longer one.
    static std::string shortened(std::string_view text);

private:
    void start() override;
    void onDestroy() override;

    Object* gridButton(int line) const;
    void fill(CdEntry& entry, const std::vector<std::string>& fields) const;
    void showJacket(Object& button, const CdEntry& entry);
    void showInfo(Object& button, const std::vector<std::string>& fields);
    Sprite jacketOf(const CdEntry& entry) const;
    /// Rewrites the jacket of line `index` from that line.
    void refill(Object& button, int index);
    void openList();
    /// A row of a list, named "ls_" and `number`.
    Object& addRow(Object& parent, int number, const CdEntry& entry, std::string_view title);
    void addTrackRows(Object& parent, const CdEntry& album, const CdEntry& links, bool placed);
    /// Lets the rows placed in `BtnList` scroll until the last one shows whole, and not at all when they fit.
    void setListEnd();
    /// The list's title, and the caption above it.
    void showListTitle(std::string title, std::string_view caption = "収録曲");
    void clearRows();

    S_CdShareJson share_;
};

/// The music-list screen: fixed links to the album pages of two stores.
class MusicList : public VelmorBehaviour {
public:
    void Return() { DispatchEvent(VelmorEvent::MUSICLIST_END); }
    void AppleMusic();
    void GooglePlay();
    void AmazoneMusic() {}
    void Mora() {}
    void Rec() {}

private:
    void start() override { DispatchEvent(VelmorEvent::SCENE_READY); }
    void onDestroy() override { DestroyListener(); }
};

void buildCD(Object& root);
void buildMusicList(Object& root);

}  // namespace app
