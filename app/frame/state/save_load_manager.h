#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

/// A saved number that is read and assigned like a plain one. It is read once, and every assignment is stored at once.
template <class T>
class Saved {
public:
    Saved(std::string_view key, T fallback);
    Saved(const Saved&) = delete;

    operator T() const { return value_; }
    Saved& operator=(T value);
    Saved& operator=(const Saved& other) { return *this = other.value_; }

private:
    std::string_view key_;
    T value_;
};

/// Everything that the app remembers on the device, other than the content cache.
class SaveLoadManager {
public:
    /// What a text holds while nothing is saved.
    static constexpr std::string_view kNone = "none";

    static SaveLoadManager& Instance();

    /// Reads everything from the stores.
    SaveLoadManager();

    /// Of the e-mail sign-in; they live in the protected credential store.
    const std::string& LoginEmail() const { return loginEmail_; }
    const std::string& LoginPass() const { return loginPass_; }
    void SaveEmail(std::string loginEmail, std::string loginPass);

    /// The saved login record, as JSON.
    std::optional<std::string> GetUserId() const;
    void SaveUserId(std::string_view json);

    /// The preferences under which the registration form keeps what was typed while a picker is open.
    struct RegistrationDraft {
        static constexpr const char* kName = "user_p";
        static constexpr const char* kMonth = "birthday_p";
        static constexpr const char* kArea = "area_p";
    };

    /// Drops what an account that has gone to another device left: the e-mail address and password, the login record
    /// and the registration form's draft. The settings of the device stay.
    void ForgetAccount();

    /// A push switch, which is on (1) at first. Mode "get" returns it; "set" turns it over and returns 0.
    int Push_date(std::string_view key, std::string_view mode);

    // The home icons' slots.
    Saved<int> IconLucky{"icon_lucky", 1};
    Saved<int> IconAlarm{"icon_alarm", 2};
    Saved<int> IconCalender{"icon_calender", 3};
    Saved<int> IconRoom{"icon_room", 4};
    Saved<int> IconStory{"icon_story", 5};
    Saved<int> IconShop{"icon_shop", 6};
    Saved<int> IconGame{"icon_game", 7};
    Saved<int> IconCamera{"icon_camera", 8};
    Saved<int> IconOption{"icon_option", 9};

    Saved<float> VolumeBgm{"volume_bgm", 1};
    Saved<float> VolumeVoice{"volume_voice", 1};
    Saved<float> VolumeSe{"volume_se", 1};

    /// 0 once the user has accepted it.
    Saved<int> PrivacyPolicy{"privacyPolicy", -1};

    // Each is 0 once its tutorial page has been shown.
    Saved<int> Tutorial_h0{"tutorial_h0", 1};
    Saved<int> Tutorial_h1{"tutorial_h1", 2};
    Saved<int> Tutorial_h2{"tutorial_h2", 3};
    Saved<int> Tutorial_h3{"tutorial_h3", 4};
    Saved<int> Tutorial_h311{"tutorial_h311", 5};
    Saved<int> Tutorial_h312{"tutorial_h312", 6};
    Saved<int> Tutorial_h313{"tutorial_h313", 7};
    Saved<int> Tutorial_h314{"tutorial_h314", 8};
    Saved<int> Tutorial_h315{"tutorial_h315", 9};
    Saved<int> Tutorial_h316{"tutorial_h316", 10};
    Saved<int> Tutorial_h4{"tutorial_h4", 11};
    Saved<int> Tutorial_h42{"tutorial_h42", 12};
    Saved<int> Tutorial_h5{"tutorial_h5", 13};
    Saved<int> Tutorial_h6{"tutorial_h6", 14};
    Saved<int> Tutorial_h61{"tutorial_h61", 15};
    Saved<int> Tutorial_h62{"tutorial_h62", 16};
    Saved<int> Tutorial_h63{"tutorial_h63", 17};

    /// 0 once the home menu has subscribed to every push topic.
    Saved<int> New_Push{"NEW_PUSH", 1};

private:
    std::string loginEmail_;
    std::string loginPass_;
};

}  // namespace app
