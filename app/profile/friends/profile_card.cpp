/*
 * Builds the parts that the friend screens and the footprint pop-up have in common: the profile
 * card, the relation and answer buttons, the two ID cards and the mascot's tip. The builders only
 * lay things out and return the controls that callers fill or listen to, while the actions come in
 * as callbacks. Several children are found again by name from other code, so their names are part
 * of the interface.
 */
#include "app/profile/friends/profile_card.h"

#include "app/frame/state/status_keeper.h"
#include "app/frame/state/user_labels.h"
#include "app/profile/friends/friend_places.h"
#include "app/profile/roster/icons.h"
#include "platform/text.h"

namespace app {
namespace {

constexpr float kInset = 40;
constexpr float kIdCardHeight = 220;

// The view is 222 high, so the picture's 180 and the caption's 36 leave 6 between them. With `x`
// at -120 and 120 the two pictures stand 60 apart.
Image& addFavourite(Object& view, std::string name, float x, std::string caption) {
    // Has to come before the picture, which moves `name` away.
    kit::label(view, name + "_Caption", at::bottomCentre(0, {220, 36}).movedBy({x, 0}), std::move(caption),
               kit::kSmall);
    return kit::picture(view, std::move(name), at::topCentre(0, {180, 180}).movedBy({x, 0}));
}

Text& addFact(Object& body, std::string name, const Place& place, std::string_view symbolName) {
    Object& pill = kit::panel(body, std::move(name), place, kit::kAccentSoft, kit::kPill);
    kit::icon(pill, "Icon", at::midLeft(22, {36, 36}), symbolName);
    // The left inset of 62 clears the icon, which starts at 22 and is 36 wide, by 4. The text is
    // empty until the caller fills it.
    return kit::label(pill, "Text", at::fill(62, 0, 20, 0), "", kit::kBody.sized(28).bold());
}

Object& addGroup(Object& body, std::string name) {
    Object& buttons = kit::group(body, std::move(name));
    // Hidden until the relation is known, when the matching group is switched on.
    buttons.setActive(false);
    return buttons;
}

Object& addIdCard(Object& tab, std::string name, float y, std::string heading) {
    Object& card = kit::card(tab, std::move(name), at::top(y, kIdCardHeight, kit::kMargin));
    kit::sectionTitle(card, std::move(heading), at::top(24, 48, kit::kMargin));
    return card;
}

}  // namespace

ProfileCard buildProfileCard(Object& dialog) {
    // "friend_profile", "Image_view" and the two picture names below form the paths by which the
    // footprint actions find their images, so they must be renamed together.
    Object& body = kit::group(dialog, "friend_profile");
    Object& view = kit::group(body, "Image_view", at::top(124, 222));
    Object& bubble = kit::panel(body, "Greeting", at::top(540, 250, kInset), kit::kPage);
    kit::addOutline(bubble);
    return {
        .body = body,
        .talent = addFavourite(view, "osimen_Image", -120, "推しメン"),
        .mascot = addFavourite(view, "mascot_Image", 120, "推しマスコット"),
        .name = kit::label(body, "Name", at::top(358, 60, kInset), "", kit::kTitle),
        .month = addFact(body, "Month", at::topLeft({kInset, 460}, {265, 60}), "favorite"),
        .area = addFact(body, "Area", at::topRight({kInset, 460}, {265, 60}), "place"),
        .greeting = kit::label(bubble, "Text", at::fill(22, 12, 22, 12), "", kit::kBody.sized(28)),
        .note =
            kit::label(body, "Note", at::bottom(40, kit::kTouch, kInset), "", kit::kBody.bold().in(kit::kAccentDeep)),
    };
}

void showPlacesBought(Object& body) {
    // The greeting's bubble is reused for the message. The answer buttons are left alone, because
    // the user still has to press approve once more.
    auto& text = body.child("Greeting/Text").get<Text>();
    text.text = fmt::format("{}\nもう一度承認してください。", friendPlaces::kBoughtText);
    kit::setColor(text, kit::kAccentDeep);
}

void addRelationButtons(Object& body, const RelationActions& actions) {
    // Two groups can use the same place, since the card shows the buttons of one relation at a
    // time.
    const Place alone = at::bottomCentre(40, {380, kit::kTouch});
    kit::button(addGroup(body, "shbt_view"), "Request", alone, "フレンド申請", actions.request, kit::Style::Primary,
                "person_add");
    Object& answers = addGroup(body, "rebt_view");
    kit::button(answers, "Decline", kit::dialogButtonLeft(), "ことわる", actions.decline, kit::Style::Secondary);
    kit::button(answers, "Approve", kit::dialogButtonRight(), "承認する", actions.approve);
    kit::button(addGroup(body, "flbt_view"), "Remove", alone, "フレンド解除", actions.remove, kit::Style::Danger,
                "person_remove");
}

void addAnswerButtons(Object& row, Callback<> approve, Callback<> decline) {
    // Approve lies 20 from the right edge and decline 124, so the caller has to keep
    // `kAnswerButtonsWidth` free in the row.
    kit::roundButton(row, "Approve", at::midRight(20, Vec2(kit::kTouch)), "check", std::move(approve),
                     kit::Style::Primary);
    Button& no = kit::roundButton(row, "Decline", at::midRight(124, Vec2(kit::kTouch)), "close", std::move(decline));
    kit::addOutline(no.object(), kit::kLine, kit::kPill);
}

Object& buildOwnIdCard(Object& tab) {
    Object& card = addIdCard(tab, "my_id", kit::kGap, "あなたのID");
    // The name lets a caller find the label and place it anew, as the search panel does.
    Text& id = kit::label(card, "my_idtx", at::top(96, kit::kTouch, kit::kMargin, 270), "",
                          kit::kTitle.sized(52).in(kit::kAccentDeep));
    id.object().add<GetMyID>();
    return card;
}

Text& buildIdEntry(Object& tab, std::string caption, std::string_view symbolName, Callback<> onGo) {
    // Nine digits reach 999999999 at most, which still fits the `int` that the id is sent as.
    constexpr int kIdDigits = 9;
    // Starts one gap below the user's own card, which itself begins one gap down and is
    // `kIdCardHeight` high.
    constexpr float kTop = kIdCardHeight + 2 * kit::kGap;
    Object& card = addIdCard(tab, "search_id", kTop, "IDでさがす");
    InputField& field =
        kit::inputField(card, "InputField", at::top(96, kit::kTouch, kit::kMargin, 270), "9けたのID", kIdDigits);
    field.digitsOnly = true;
    // Renamed before the lookup at the end, which finds the typed text by this name. The caller
    // gets that Text and reads the id from it.
    field.object().child("TextArea/Text").name = "sh_Text";
    kit::button(card, "Go", at::topRight({kit::kMargin, 96}, {220, kit::kTouch}), std::move(caption), std::move(onGo),
                kit::Style::Primary, symbolName);
    addMascotTip(tab, at::top(kTop + kIdCardHeight + 70, 260, kit::kMargin),
                 "お友だちとIDを教えあって\nフレンドになろう！\nマスコットがお部屋に\n遊びに来てくれるよ♪");
    return card.descendant("sh_Text").get<Text>();
}

std::string shortGreeting(std::string_view greeting) {
    // Counted in code points, which is why the text is decoded first: cutting the encoded bytes
    // could split a Japanese character. 17 characters stay whole, while 18 become the first 17 and
    // "...".
    constexpr size_t kLongest = 17;
    // Line breaks become spaces, so that the result fits a row's single line.
    const std::u32string line = text::decode(text::replaceAll(greeting, "\n", " "));
    return text::encode(line.substr(0, kLongest)) + (line.size() > kLongest ? "..." : "");
}

void addMascotTip(Object& parent, const Place& place, std::string text) {
    Object& tip = kit::group(parent, "Tip", place);
    // The mascot is read once, while the tip is being built. A later choice does not change this
    // picture.
    kit::picture(tip, "Mascot", at::midLeft(0, {180, 180}), icons::builtInMascot(StatusKeeper::MascotId));
    // The bubble's left inset of 204 is the picture's width of 180 and a space of 24.
    Object& bubble = kit::panel(tip, "Bubble", at::fill(204, 0, 0, 0), kit::kAccentSoft, kit::kDialogRadius);
    kit::label(bubble, "Text", at::fill(kit::kMargin, 12, 16, 12), std::move(text), kit::kBody.sized(28).left());
}

}  // namespace app
