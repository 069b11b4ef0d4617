#pragma once

#include "app/frame/kit/kit.h"

// How another user is shown, wherever that is: in a dialog, and in a row of a list.
namespace app {

/// The parts of a profile dialog, all within `body`, "friend_profile".
struct ProfileCard {
    Object& body;
    Image& talent;
    Image& mascot;
    Text& name;
    Text& month;
    Text& area;
    Text& greeting;
    /// Empty; it stands where the buttons do, to say what they did.
    Text& note;
};

inline constexpr Vec2 kProfileCardSize{kit::kDialogWidth, 950};

/// Fills in a dialog of `kProfileCardSize`.
ProfileCard buildProfileCard(Object& dialog);

/// Says in a card's body that more friend places were bought, and leaves its buttons for the approval to be repeated.
void showPlacesBought(Object& body);

/// What a user can do about another.
struct RelationActions {
    Callback<> request, approve, decline, remove;
};

/// Adds three hidden groups of buttons to a card's body: "shbt_view" for a stranger, "rebt_view" for a user who has
/// sent a request and "flbt_view" for a friend.
void addRelationButtons(Object& body, const RelationActions& actions);

/// Adds round "Approve" and "Decline" buttons to a list row that leaves `kAnswerButtonsWidth` free.
void addAnswerButtons(Object& row, Callback<> approve, Callback<> decline);
inline constexpr float kAnswerButtonsWidth = 224;

/// The card "my_id" with the user's own id, "my_idtx", for the top of a search tab.
Object& buildOwnIdCard(Object& tab);

/// The card "search_id" below it, with an "InputField" for an id and a button "Go". Gives the field's text, "sh_Text".
Text& buildIdEntry(Object& tab, std::string caption, std::string_view symbolName, Callback<> onGo);

/// One line of at most 17 characters, and "..." if there are more.
std::string shortGreeting(std::string_view greeting);

inline std::string monthText(int month) { return fmt::format("{0}月", month); }

/// A mascot with a speech bubble, which fills the foot of a page that has room to spare.
void addMascotTip(Object& parent, const Place& place, std::string text);

}  // namespace app
