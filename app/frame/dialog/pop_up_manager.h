#pragma once

#include <map>

#include "app/prelude.h"

namespace app {

struct FriendsInfoData;
template <class T>
class Saved;

/// The dialog service: one canvas above everything, at most one dialog of each kind, and three stored callbacks
/// (close or OK, yes, no) that the `PopUpButton`s inside the dialogs call.
///
/// Opening a kind that is showing reuses its dialog. An operation replaces only the callbacks that it takes. The
/// dialog opened last is on top. Yes and no hide the canvas but destroy only the choice and share dialogs, so that
/// their callbacks can still read the others; what is left behind a hidden canvas goes when the next dialog opens.
///
/// `flagOn` chooses the template whose buttons leave the canvas shown, for a dialog over another.
class PopUpManager : public Component {
public:
    using EventCallback = Callback<>;
    using Words = std::string_view;

    static PopUpManager& Instance();

    void PopUpAlert(Words text, Words title, EventCallback close = {});
    void PopUpInfo(Words text, Words title, EventCallback close = {});
    void PopUpError(int code, Words text, Words title, EventCallback close = {});
    void PopUpMainte(Words text, Words title, EventCallback close = {});
    void PopUpStore(EventCallback close = {});
    void PopUpMessage(Words text, Words title, EventCallback close = {}, bool flagOn = false);
    void PopUpGiftMessage(Words text, Words title, EventCallback close = {});
    void PopUpChoice(Words text, Words title, EventCallback close, EventCallback yes, EventCallback no,
                     Vec3 rotation = Vec3(0), bool flagOn = false);
    void PopUpBuyItem(Words text, Words title, EventCallback close, EventCallback yes, EventCallback no,
                      Vec3 rotation = Vec3(0));
    void PopUpShare(Words text, Words title, EventCallback close, EventCallback yes, EventCallback no,
                    Vec3 rotation = Vec3(0));
    void PopUpTextField(Words title, EventCallback close, EventCallback yes);
    void PopUpPrivacyPolicy(Words text, Words title, EventCallback close, EventCallback yes, EventCallback no);
    void PopUpTutorial(Words page, EventCallback close = {}, EventCallback yes = {});
    void PopUpUranai(Words title, EventCallback yes = {});
    void PopUpLoginPresent(EventCallback close = {});
    void PopUpGift();
    void PopUpProfile(Words talentID, Words mascotID, const FriendsInfoData& data, Ref<Object> row);
    void PopUpFootStanp();
    void PopUpAgeConfirmation();

    /// Opens the tutorial page unless its saved flag is 0, and makes it 0. Says whether it opened.
    bool PopUpTutorialOnce(Words page, Saved<int>& flag, EventCallback close = {}, EventCallback yes = {});

    /// Opens the info dialog after half a second and leaves the callbacks alone.
    Routine PopUpInfoCol(std::string text, std::string title);
    void DelayMethod();

    /// Destroys every dialog but the age confirmation and the gift box, and drops the callbacks without calling them.
    void PopUpClose(bool keepCanvas = false);
    /// What a screen that goes does in place of `PopUpClose`: it destroys only the dialogs that were opened while
    /// `scene` was the active one. The next screen starts beside the old one and may have opened its own already;
    /// while one of those shows, the canvas and the callbacks stay too.
    void PopUpCloseOwn(const Scene& scene);
    /// What an OK button does: takes the close callback out, closes as `PopUpClose` does and then calls it, so that
    /// a dialog which the callback opens stays.
    void closeAllAndAnswer(bool keepCanvas);

    /// Each destroys the choice and share dialogs, takes its callback out and calls it.
    void PopUpNolmar(bool keepCanvas) { answer(eventCallback, keepCanvas); }
    void PopUpYes(bool keepCanvas) { answer(eventCallback2, keepCanvas); }
    void PopUpNo(bool keepCanvas) { answer(eventCallback3, keepCanvas); }

    /// Closes the store dialog and opens the app's store page.
    void PopUpStoreClose();

    /// Whether the user sees a dialog.
    bool showing();

    /// Calls `next` once the dialog opened last is out of sight, however that came about. For what must follow a
    /// dialog even if another one takes its callback's place.
    void whenDismissed(Callback<> next);

    static inline Ref<Object> PopUpCanvas;

    /// Close or OK, yes, and no.
    EventCallback eventCallback, eventCallback2, eventCallback3;

    Ref<Object> AgeObj, AlertObj, ErrorObj, MainteObj, StoreObj, MessageObj, GiftMessageObj, ChoiceObj, BuyItemObj,
        SrareObj, FootObj, ProfileObj, GiftObj, UranaiObj, PresentObj, TutorialObj, TextFieldsObj, InfoObj,
        PrivacyPolicy;

private:
    struct Opening;
    struct Waiter {
        Ref<Object> dialog;
        Callback<> next;
    };

    void awake() override;
    void update() override;

    /// Null when the app has no such template.
    Object* open(Ref<Object>& slot, const Opening& opening);
    /// All but those of the age confirmation and the gift box.
    std::vector<Ref<Object>*> closableSlots();
    void clearAwayLeftovers();
    void answer(EventCallback& slot, bool keepCanvas);

    Ref<Object> newest_;
    std::vector<Waiter> waiters_;
    /// By slot: the scene that was active when its dialog was opened or last reused.
    std::map<const Ref<Object>*, Ref<Scene>> openedIn_;
};

}  // namespace app
