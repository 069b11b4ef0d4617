#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"

namespace app {

/// The registration form of a new user. It is left for the two pickers and built anew on the way back, so what was
/// typed and chosen is kept in the preferences, and the picks in the user's state.
class FirstLogin : public VelmorBehaviour {
public:
    /// The prompt, and then the months.
    static const std::vector<std::string> month;
    /// The prompt, two special regions, and the prefectures.
    static const std::vector<std::string> area;

    Ref<InputField> _userName;
    Ref<Text> _area;
    Ref<Dropdown> Month_down, Area_down;
    int birthdayMonth = 0;

    void MoveToTalentList() { leaveFor(VelmorEvent::FIRST_LOGIN_TALENT_LIST); }
    void MoveToMascotList() { leaveFor(VelmorEvent::FIRST_LOGIN_MASCOT_LIST); }

    /// Shows what is missing, or asks for confirmation.
    void UserAdd();
    /// Announces a download, and registers on OK.
    void DummyDownload();

private:
    void start() override;
    void showPick(std::string_view button, const std::string& picturePath, std::string_view name);
    void leaveFor(std::string_view eventName);
    std::string complaints() const;

    void Yes();
    void No();
    void LoadAssetUi();
    void TestStaminaRec();
    void getJson() { DispatchEvent(VelmorEvent::TOP_MENU); }
    void undoRegistration();

    /// The picks as the form holds them, while the user's state holds them as they are sent.
    std::string pickedTalent_, pickedMascot_;
};

void buildFirstLogin(Object& root);

/// Defines the form and its two pickers.
void registerRegistration();

}  // namespace app
