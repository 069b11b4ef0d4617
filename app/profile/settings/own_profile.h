#pragma once

#include "app/frame/events/event_dispatcher.h"
#include "engine/assets/bundle.h"
#include "engine/ui/ui.h"

// The user's own profile in the settings: the card at the top of the menu, the panel, and the ways to edit it.
// An edit that is cancelled or refused leaves the user's state as it was.
namespace app {

class Option;

/// Shows the user's name, month, region and the icons of both favourites.
class OwnProfile : public EventDispatcher {
public:
    Ref<Text> _username, _birthmonth, _useraria;
    Ref<Image> _talentIcon, _mascotIcon;
    /// Carries the `Option` that waits for this; may be empty.
    Ref<Object> option;

    void showTexts();

protected:
    void loadTalentIcon();
    void loadMascotIcon();
    virtual void onTalentIcon() {}
    void sayReady();
};

/// On the profile panel. It makes the screen ready when its last icon is set.
class Profile_InitOP : public OwnProfile {
public:
    Ref<Text> _hitokoto;

private:
    // The name can also be changed from the menu.
    void onEnable() override { showTexts(); }
    void start() override;
};

/// On the menu's card. Given an `option`, it says that it is ready when it starts and after each icon.
class Option_Init : public OwnProfile {
    void start() override;
    void onTalentIcon() override { sayReady(); }
};

/// The profile panel's two edit pop-ups.
class Option_RePOPButton : public Component {
public:
    Ref<Text> _name, _hitokoto;
    Ref<InputField> name_f, com_f;
    Ref<Object> popObj, name_view, com_view;

    void Name_Button();
    void com_Button();
    void RenameEnd();
    void RecomEnd();
    void Cancel();

private:
    /// Makes `typed` that field of the user's state and posts the whole profile.
    void save(std::string_view request, std::string& field, const std::string& typed);
    void showSaved();
};

/// Renames the user through the text-field dialog.
class Option_RenameButton : public Component {
public:
    Ref<Text> name;

    void RenameButton();
    void RenameEnd();
    void Cancel();

private:
    void restore();

    std::string before_;
};

/// On the input of that dialog: what was typed becomes the user's name when the editing ends.
class ReNameUser : public Component {
public:
    Ref<InputField> name;

    void ReNameEnd();

private:
    bool edited_ = false;
};

/// Adds the user's card to the menu's column.
Option_Init& buildSummary(Object& menu);

void buildProfilePanel(Object& panel, Option& option);

}  // namespace app
