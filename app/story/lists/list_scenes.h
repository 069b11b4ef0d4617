#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "platform/json.h"

namespace app {

/// The root of the list of chat stories. It is ready once every icon is there.
class SSList : public VelmorBehaviour {
public:
    /// The body of "ssread".
    struct TestSSReadJson {
        int ssid = 1;
        RECORD(ssid)
    };

    Ref<Object> _maincontroller;

    void MoveStoryList() { DispatchEvent(VelmorEvent::SS_MENU); }
    void MoveShopSSList() { DispatchEvent(VelmorEvent::ITEM_SHOP_EVENT); }
    /// Opens the story of the button `_obj`, if the server agrees.
    void MoveToSceneSS(Object& _obj, int ssid);

private:
    void start() override { startRoutine(waitForIcons()); }
    Routine waitForIcons();
};

/// The root of the list of adventures. It is ready at once and fills up afterwards.
class EventList : public VelmorBehaviour {
public:
    /// The body of "eventread".
    struct TestEventPaymentJson {
        int eventId = 0;
        int ssid = 2;
        RECORD(eventId, ssid)
    };

    void MoveStoryList() { DispatchEvent(VelmorEvent::SS_MENU); }
    void MoveToShopADVList() { DispatchEvent(VelmorEvent::ITEM_SHOP_EVENT); }
    /// Opens the story of the button `_obj`, if the server agrees.
    void MoveToSceneADV(Object& _obj, int advid);
    void SSMenuEnd() { DispatchEvent(VelmorEvent::ADV); }

private:
    void start() override { DispatchEvent(VelmorEvent::SCENE_READY); }
};

/// Gives a story's button its action.
struct BaseList_ButtonFunction {
    /// For a story that the user owns; `_obj` is its button.
    static void PlaySS(Object& _obj, int ssid);
    static void PlayADV(Object& _obj, int advid);
    /// For a locked one: dims it and offers the shop. `_obj` is the button's child "Button".
    static void BuySS(Object& _obj);
    static void BuyEvent(Object& _obj);

    static void buySSYes();
    static void buyEventYes();
    static void buyNo() {}
};

void buildSSList(Object& root);
void buildEventList(Object& root);

}  // namespace app
