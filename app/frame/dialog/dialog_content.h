#pragma once

#include "app/prelude.h"

// What the dialog service hands to the dialogs whose content belongs to a feature. The feature mixes one of these
// into a component anywhere in its template, and that component reads the values when it starts.
namespace app {

struct FriendsInfoData;

/// For "PopUp/Tutorial/PopUpTutorial".
class TutorialContent {
public:
    /// The page's code, such as "H2".
    std::string Tut_name;

protected:
    ~TutorialContent() = default;
};

/// For "PopUp/pop_can".
class ProfileContent {
public:
    /// `boxobj` is the row of the list from which the dialog was opened.
    virtual void setProfile(std::string_view talentID, std::string_view mascotID, const FriendsInfoData& data,
                            Ref<Object> boxobj) = 0;

protected:
    ~ProfileContent() = default;
};

}  // namespace app
