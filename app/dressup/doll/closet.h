#pragma once

#include "app/dressup/items/owned_items.h"

namespace app {

/// The closet screen: one grid of the outfits that the server keeps. The dolls show only what is put on here.
class ClosetProcess : public Component {
public:
    /// The reply of "bookmark", for as long as the screen lasts.
    static inline GetClosetData bookMarkJson;

    /// The tab whose grid shows the slots.
    Ref<Object> viewObj;
    /// The first doll's tab.
    Ref<Object> tab1;

    /// Unmarks every slot.
    void CharaChange();
    /// Drops the empty slots from the list. A grid that is built already goes by the old positions.
    void BockListRemove() { std::erase_if(bookMarkJson.bookMarks, std::mem_fn(&BookMark::empty)); }

private:
    void start() override;
    void onDestroy() override { bookMarkJson = {}; }
    void getJson(const std::string& text);
};

/// The button that stores the current doll's outfit in the closet.
class FavoriteEnrollment : public Component {
public:
    /// The last kind of part that was looked up is worn and owned.
    bool flag = false;

    void PushButton();

private:
    void enroll();
    void getJson();
};

void buildClosetCanvas(Object& host);

}  // namespace app
