#pragma once

#include "app/tools/tap_cell.h"
#include "engine/ui/events.h"
#include "engine/ui/text.h"

// The small parts of the music screen's lists.
namespace app {

/// What a jacket or a row knows of its catalogue line.
struct CdEntry {
    std::string title, soundTitle, artist_set, uniqueCode, assetBundleName;
    float _x = 0, _y = 0;
    std::string reco, amazone, google, mora, itune, youtube;
};

/// A cell that stands for an album, which forgets it when it is destroyed.
class AlbumCell : public TapCell, public CdEntry {
    void onDestroy() override;
};

/// A jacket of the grid.
class ButtonCD : public AlbumCell {};

/// A row of a track list or of the search's results.
class List_ButtonCD : public AlbumCell {};

/// A row's "Buy".
class Store_BtCD : public TapCell {
public:
    std::string reco, amazone, google, mora, itune;
};

/// A row's "View".
class Video_BtCD : public TapCell {
public:
    std::string video_url;
};

/// A row's "Share".
class Share_BtCD : public TapCell {
public:
    std::string title, soundTitle, uniqueCode;
    int soundNumber = 0;
};

/// The store pop-up: the links of one song, one button for each store.
class Store_mainCD : public EventDispatcher {
public:
    std::string reco, amazone, google, mora, itune;

    void Shop_reco();
    void Shop_amazone();
    void Shop_os();
    void Shop_mora();
    void Shop_iTune();
};

/// Scrolls the rows of `BtnListObj` upright under the finger and lets them coast on, slowing by half a unit each
/// frame; a touch stops them. Their y stays from `startY` up to `EndY`.
class ListBackPanel : public Component, public PointerHandler {
public:
    Ref<Object> BtnListObj;
    float preY = 0;
    float startY = 0;
    float EndY = 0;
    float incInertia = 0;
    float g = 0;
    Routine routine;

    /// Stops, goes back to the top and destroys the rows.
    void Reset();
    /// Moves the rows by `amount`, within the limits.
    void move(float amount);

    bool handles(PointerAction action) const override;
    void onPointer(PointerAction action, const PointerData& event) override;

private:
    void start() override;
    void onDestroy() override;
    void stopInertia();
    Routine coast();
};

/// A title that runs to the left once it is started, and goes back to its place when its end "child" meets a
/// trigger.
class Text_BtCD : public Component {
public:
    Ref<Object> child;
    Ref<Text> text;
    /// Units a frame.
    float speed = 3;
    int move = 0;

    void Start_bt();
    /// Fits the size and the end to the text, as at the start.
    void fit();
    void onTrigger();

private:
    void start() override;
    void update() override;
};

}  // namespace app
