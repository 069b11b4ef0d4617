#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "app/frame/state/user_records.h"
#include "engine/ui/input_field.h"

namespace app {

/// The title screen. A tap asks once for the privacy policy, refreshes the puzzle's credits, and leads a new user to
/// the registration and a known one to the download. It also takes over an account from another device.
class Title : public VelmorBehaviour {
public:
    /// The transfer view and the panel in it that grows.
    Ref<Object> mc_view, mcset_view;
    Ref<InputField> user_id, mc_code;
    GetStamina getStamina;

    void SceneReadey() { DispatchEvent(VelmorEvent::SCENE_READY); }
    void GoingTopMenu();
    void Mc_viewup();
    void Mc_viewback();
    void SetModelChange();

private:
    void Yes();
    void No();
    void requestStamina();
    void onStamina(const std::string& reply);
    void sendTransfer();
    void setModelChange(const std::string& reply);
    void hideTransferView();
};

/// Shows the favourite talent's title picture if there is one, and then tells the title that it is ready.
class Title_Init : public Component {
public:
    Ref<Object> _bg;

private:
    void start() override;
    void onPicture(const Sprite& picture);
};

/// Checks that both fields of the transfer view are filled before the transfer starts.
class Title_InputField_ErrorFunction : public Component {
public:
    Ref<InputField> _text_mc, _text_user;
    Ref<Object> _titel;

    void DateTransferButton();
};

/// Makes the tap-to-start sign fade out and in for ever.
class Title_TapStart : public Component {
    void start() override { startRoutine(blink()); }
    Routine blink();
    void setAlpha(float alpha);
};

void buildTitle(Object& root);

}  // namespace app
