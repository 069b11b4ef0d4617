#pragma once

#include "app/prelude.h"

namespace app {

/// The tab that chooses one of the two dolls. Only the chosen doll is shown.
class CharacterChange : public Component {
public:
    Ref<Object> myChara, subChara, anotherTab;
    int changeCharacterNumger = 0;
    /// Carries `DressUpProcess` or `ClosetProcess`.
    Ref<Object> chanvas;
    /// While dressing up, shown for the second doll only.
    Ref<Object> favoriteIcon;
    /// Chooses itself when it starts, and shuts the other tab.
    bool flag = false;

    void CharaChange();

private:
    void start() override;
    void shutOtherTab();
};

/// The stage of the dress-up and closet screens on `host`: the dolls' tabs "Tab1" and "Tab2", the drag that turns the
/// dolls, a `note` for as long as the chosen doll has no body, and a back button that offers to save. Gives the panel
/// that the tabs are on.
Object& buildDollStage(Object& host, std::string title, std::string note);

}  // namespace app
