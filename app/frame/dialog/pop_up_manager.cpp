/*
 * Opens, stacks and closes the app's dialogs on one shared canvas. The opening methods pack a
 * template path, texts and callbacks into an `Opening` and pass it to `open()`, which fills that
 * kind's slot, stores the callbacks and puts the dialog on top. Buttons come back through
 * `closeAllAndAnswer()` or `answer()`, which take a stored callback out before calling it.
 * Meanwhile `update()` hides a canvas with nothing to show and runs the waiters whose dialog has
 * gone. `awake()` has to run before anything opens, because `open()` uses the canvas without a
 * null check.
 */
#include "app/frame/dialog/pop_up_manager.h"

#include <optional>
#include <utility>

#include "app/frame/dialog/dialog_content.h"
#include "app/frame/scene/way_out.h"
#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/save_load_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/clock.h"
#include "platform/opener.h"
#include "platform/settings.h"

namespace app {
namespace {

constexpr const char* kAlertTemplate = "PopUp/PopUpAlert";
constexpr const char* kInfoTemplate = "PopUp/PopUpInfo2";
constexpr float kPopInTime = 0.3f;
// Seconds. The tutorial and the login present are open during this wait and only their pop-in is
// late, while `PopUpInfoCol` opens nothing until it has passed.
constexpr float kLateEntrance = 0.5f;

void discard(Ref<Object>& slot) {
    if (slot) slot->destroy();
    slot = nullptr;
}

// Depends on the canvas too: hiding it makes every dialog on it invisible, which is enough for
// `update()` to run their waiters.
bool visible(const Ref<Object>& dialog) { return dialog && dialog->activeInHierarchy() && !dialog->doomed(); }

}  // namespace

// Holds views, not copies, so the texts must live until `open()` returns. The callbacks tell unset
// from empty: an empty one that is set still overwrites its slot.
struct PopUpManager::Opening {
    std::string_view path;
    /// By the name of the child that shows each.
    std::vector<std::pair<std::string_view, Words>> texts;
    /// An unset one leaves its slot alone.
    std::optional<EventCallback> close, yes, no;
    Vec3 rotation{0};
    float delay = 0;
    // False when the caller has already played the opening sound.
    bool click = true;
};

PopUpManager& PopUpManager::Instance() {
    static Ref<PopUpManager> mInstance;
    return persistentInstance(mInstance, "PopUpManager");
}

void PopUpManager::awake() {
    PopUpCanvas = templates::get("PopUp/PopUp").instantiate();
    // The canvas outlives the scene that opened a dialog, which is why a leaving screen has to
    // clear its own with `PopUpCloseOwn`.
    PopUpCanvas->keepAcrossScenes();
    PopUpCanvas->setActive(false);
}

void PopUpManager::update() {
    // A dialog's content may have destroyed the last one, and a bare canvas would swallow every tap.
    if (PopUpCanvas && PopUpCanvas->active() && !showing()) PopUpCanvas->setActive(false);

    // The list is taken out first because `next` may call `whenDismissed` and so add to `waiters_`
    // during the loop. A waiter added that way is first checked on the following update.
    for (Waiter& waiter : std::exchange(waiters_, {})) {
        if (visible(waiter.dialog)) {
            waiters_.push_back(std::move(waiter));
        } else {
            waiter.next();
        }
    }
}

// A new kind of dialog must be listed here. Otherwise `showing()` misses it, `update()` hides the
// canvas under it, and no close reaches it. The addresses also serve as the keys of `openedIn_`.
std::vector<Ref<Object>*> PopUpManager::closableSlots() {
    return {&AlertObj,   &ErrorObj,    &MainteObj,     &StoreObj, &MessageObj,   &GiftMessageObj,
            &ChoiceObj,  &BuyItemObj,  &SrareObj,      &FootObj,  &ProfileObj,   &UranaiObj,
            &PresentObj, &TutorialObj, &TextFieldsObj, &InfoObj,  &PrivacyPolicy};
}

bool PopUpManager::showing() {
    return visible(AgeObj) || visible(GiftObj) ||
           std::ranges::any_of(closableSlots(), [](const Ref<Object>* slot) { return visible(*slot); });
}

// Waits for the object, not the kind: if the same dialog is reused while it shows, `next` waits
// for that showing as well. With nothing opened yet, `next` runs on the next update.
void PopUpManager::whenDismissed(Callback<> next) { waiters_.push_back({newest_, std::move(next)}); }

Object* PopUpManager::open(Ref<Object>& slot, const Opening& opening) {
    // A missing template turns into an alert that inherits the close callback, so the caller still
    // gets that answer; yes and no are dropped. The alert's own path is exempt, or a missing alert
    // template would make this call itself without end.
    if (!templates::defined(opening.path) && opening.path != kAlertTemplate) {
        logs::warn("There is no dialog {}", opening.path);
        PopUpAlert(kCannotOpenText, kCannotOpenTitle, opening.close.value_or(nullptr));
        return nullptr;
    }

    if (opening.click) SoundEffecter::HeaderOpenButton();
    // Must come before the callbacks are stored, since it goes through `PopUpClose()`, which
    // empties all three.
    if (!PopUpCanvas->active()) clearAwayLeftovers();
    // `PopUpAlert(text, title)` passes an empty close callback, which clears `eventCallback`, but
    // it sets no yes or no, so those of a choice dialog still showing beneath it survive.
    eventCallback = opening.close.value_or(eventCallback);
    eventCallback2 = opening.yes.value_or(eventCallback2);
    eventCallback3 = opening.no.value_or(eventCallback3);

    PopUpCanvas->setActive(true);
    // The path matters only for an empty or doomed slot; a live dialog is reused as it was built.
    if (!slot || slot->doomed()) slot = templates::get(opening.path).instantiate(PopUpCanvas.get());
    Object& dialog = *slot;
    newest_ = dialog;
    // Reuse moves the dialog to the current scene. If scene A opened it and scene B opens the same
    // kind again, A's `PopUpCloseOwn` leaves it alone.
    openedIn_[&slot] = scenes::active();
    dialog.setActive(true);
    dialog.setAsLastSibling();
    dialog.localScale = Vec3(1);
    // A reused dialog may still be turned from an earlier opening, so the default of 0 has to be
    // written as well.
    dialog.setLocalEuler(opening.rotation);
    for (const auto& [child, words] : opening.texts) dialog.descendant(child).get<Text>().text = words;
    tween::scaleFrom(dialog, {0, 0, 1}, {.time = kPopInTime, .delay = opening.delay, .ease = Ease::Spring});
    return &dialog;
}

// The user has seen these go, and would not expect them back under the next dialog.
void PopUpManager::clearAwayLeftovers() {
    PopUpClose();
    // These two survive `PopUpClose()`, so they are switched off one by one, or they would
    // reappear with the canvas. Their slots stay filled for reuse.
    for (const auto& kept : {AgeObj, GiftObj}) {
        if (kept) kept->setActive(false);
    }
}

void PopUpManager::PopUpAlert(Words text, Words title, EventCallback close) {
    open(AlertObj, {kAlertTemplate, {{"ErrorContents", text}, {"Title", title}}, close});
}

void PopUpManager::PopUpInfo(Words text, Words title, EventCallback close) {
    open(InfoObj, {kInfoTemplate, {{"ErrorContents", text}, {"Title", title}}, close});
}

void PopUpManager::PopUpError(int code, Words text, Words title, EventCallback close) {
    // A named local, because `Opening` keeps only a view of it. Code 404 reads "ErrorCode : 404".
    const std::string codeLine = fmt::format("ErrorCode : {}", code);
    open(ErrorObj, {"PopUp/PopUpError", {{"ErrorCode", codeLine}, {"ErrorContents", text}, {"Title", title}}, close});
}

void PopUpManager::PopUpMainte(Words text, Words title, EventCallback close) {
    open(MainteObj, {"PopUp/PopUpMainte", {{"MainteContents", text}, {"Title", title}}, close});
}

void PopUpManager::PopUpStore(EventCallback close) { open(StoreObj, {"PopUp/PopUpStore", {}, close}); }

void PopUpManager::PopUpMessage(Words text, Words title, EventCallback close, bool flagOn) {
    logs::debug("{}", text);
    const char* path = flagOn ? "PopUp/PopUpMessageFlagOn" : "PopUp/PopUpMessage";
    open(MessageObj, {path, {{"MainteContents", text}, {"Title", title}}, close});
}

void PopUpManager::PopUpGiftMessage(Words text, Words title, EventCallback close) {
    logs::debug("{}", text);
    open(GiftMessageObj, {"PopUp/PopUpGiftMassage", {{"MessageContents", text}, {"Title", title}}, close});
}

void PopUpManager::PopUpChoice(Words text, Words title, EventCallback close, EventCallback yes, EventCallback no,
                               Vec3 rotation, bool flagOn) {
    const char* path = flagOn ? "PopUp/PopUpChoiceFlagOn" : "PopUp/PopUpChoice";
    open(ChoiceObj, {path, {{"mainteTitle", text}, {"Title", title}}, close, yes, no, rotation});
}

void PopUpManager::PopUpBuyItem(Words text, Words title, EventCallback close, EventCallback yes, EventCallback no,
                                Vec3 rotation) {
    open(BuyItemObj, {"PopUp/PopUpBuyItem", {{"mainteTitle", text}, {"Title", title}}, close, yes, no, rotation});
}

void PopUpManager::PopUpShare(Words text, Words title, EventCallback close, EventCallback yes, EventCallback no,
                              Vec3 rotation) {
    open(SrareObj, {"PopUp/PopUpShare", {{"mainteTitle", text}, {"Title", title}}, close, yes, no, rotation});
}

void PopUpManager::PopUpTextField(Words title, EventCallback close, EventCallback yes) {
    open(TextFieldsObj, {"PopUp/PopUpTextField", {{"Title", title}}, close, yes});
}

void PopUpManager::PopUpPrivacyPolicy(Words, Words title, EventCallback close, EventCallback yes, EventCallback no) {
    open(PrivacyPolicy, {"PopUp/PopUpPrivacyPolicy3", {{"Title", title}}, close, yes, no});
}

void PopUpManager::PopUpTutorial(Words page, EventCallback close, EventCallback yes) {
    // The page is chosen when the content starts, so an open dialog cannot show another.
    discard(TutorialObj);
    Object* dialog =
        open(TutorialObj, {.path = "PopUp/Tutorial/PopUpTutorial", .close = close, .yes = yes, .delay = kLateEntrance});
    if (!dialog) return;
    if (auto* content = dialog->tryGetInChildren<TutorialContent>()) content->Tut_name = page;
    if (auto* bar = dialog->tryGetInChildren<Scrollbar>()) bar->setValue(1);
}

bool PopUpManager::PopUpTutorialOnce(Words page, Saved<int>& flag, EventCallback close, EventCallback yes) {
    // Neither callback is stored or called in this case, so the caller has to carry on by itself
    // when it gets false.
    if (flag == 0) return false;
    PopUpTutorial(page, std::move(close), std::move(yes));
    flag = 0;
    return true;
}

void PopUpManager::PopUpUranai(Words title, EventCallback yes) {
    // Sets no close callback, so one stored by a dialog that is still showing remains in place.
    open(UranaiObj, {.path = "PopUp/PopUpUranai", .texts = {{"Title", title}}, .yes = yes});
}

void PopUpManager::PopUpLoginPresent(EventCallback close) {
    open(PresentObj, {.path = "PopUp/PopUpLoginPresent", .close = close, .delay = kLateEntrance});
}

void PopUpManager::PopUpGift() { open(GiftObj, {"PopUp/PopUpGift3"}); }

void PopUpManager::PopUpProfile(Words talentID, Words mascotID, const FriendsInfoData& data, Ref<Object> row) {
    // Its content is filled in when it starts, so an open dialog would go on showing the last friend.
    discard(ProfileObj);
    Object* dialog = open(ProfileObj, {"PopUp/pop_can"});
    if (auto* content = dialog ? dialog->tryGetInChildren<ProfileContent>() : nullptr) {
        content->setProfile(talentID, mascotID, data, std::move(row));
    }
}

void PopUpManager::PopUpFootStanp() { open(FootObj, {"PopUp/FootPopUp"}); }

void PopUpManager::PopUpAgeConfirmation() { open(AgeObj, {"PopUp/AgeConfirmation"}); }

// Takes strings by value because the coroutine is suspended before it uses them, and views could
// dangle by then. The sound answers the tap at once, so `open()` is told not to play it again.
Routine PopUpManager::PopUpInfoCol(std::string text, std::string title) {
    SoundEffecter::HeaderOpenButton();
    co_await seconds(kLateEntrance);
    open(InfoObj, {.path = kInfoTemplate, .texts = {{"ErrorContents", text}, {"Title", title}}, .click = false});
}

void PopUpManager::DelayMethod() { PopUpMessage("20時終了予定です", ""); }

void PopUpManager::PopUpClose(bool keepCanvas) {
    for (Ref<Object>* slot : closableSlots()) discard(*slot);
    // With `keepCanvas`, an open age confirmation or gift box stays in view, since only the canvas
    // would have hidden it.
    if (!keepCanvas && PopUpCanvas) PopUpCanvas->setActive(false);
    eventCallback = eventCallback2 = eventCallback3 = nullptr;
}

void PopUpManager::PopUpCloseOwn(const Scene& scene) {
    bool othersShow = false;
    for (Ref<Object>* slot : closableSlots()) {
        // For a slot that was never used, the lookup adds an empty scene, which matches no
        // `scene`.
        if (openedIn_[slot].get() == &scene) {
            discard(*slot);
        } else if (visible(*slot)) {
            othersShow = true;
        }
    }
    // The age confirmation and the gift box are kept, not destroyed, as they are when everything closes.
    for (Ref<Object>* kept : {&AgeObj, &GiftObj}) {
        if (openedIn_[kept].get() == &scene) {
            if (*kept) (*kept)->setActive(false);
        } else if (visible(*kept)) {
            othersShow = true;
        }
    }
    // Say the old scene opened a choice and the new one a message: the choice is destroyed, the
    // message is visible, and this is skipped. Without the message, this hides the canvas and
    // empties the callbacks.
    if (!othersShow) PopUpClose();
}

void PopUpManager::closeAllAndAnswer(bool keepCanvas) {
    // Taken out before `PopUpClose()` would empty it, and called last.
    const EventCallback close = std::exchange(eventCallback, {});
    PopUpClose(keepCanvas);
    close();
}

// The other two callbacks stay stored. If a yes callback opens an alert after the canvas was
// hidden, `open()` finds it inactive and clears those callbacks and the remaining dialogs first.
void PopUpManager::answer(EventCallback& slot, bool keepCanvas) {
    discard(ChoiceObj);
    discard(SrareObj);
    if (!keepCanvas) PopUpCanvas->setActive(false);
    // Emptied first, because the callback may open a dialog that needs the slot.
    std::exchange(slot, {})();
}

void PopUpManager::PopUpStoreClose() {
    discard(StoreObj);
    PopUpCanvas->setActive(false);
    // The stamp is 14 digits, year to second. It is joined with "&", so the configured link must
    // already contain a query.
    opener::open(settings().link("links.store_page") +
                 "&tmpdate=" + platform::clock::format(platform::clock::now(), "%Y%m%d%H%M%S"));
}

}  // namespace app
