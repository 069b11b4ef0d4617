#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "engine/ui/events.h"

namespace app {

/// The first screen: signs the user in behind the logo, makes sure that a known user's interface bundle is there,
/// and moves on to the title.
class Logo : public VelmorBehaviour {
public:
    static constexpr std::string_view kLocationPermission = "android.permission.ACCESS_FINE_LOCATION";

    /// Whether the app may use what `permission` names. The user grants that in the settings, so nothing is asked.
    static bool CheckPermission(std::string_view permission);

    /// Requests show the connecting guard once it has gone, and the next screen may make one as it starts.
    bool leavesBeforeNextStarts() const override { return true; }

private:
    void start() override;
    void onDestroy() override;
    void getJson();
    void LoadAssetUi() { startRoutine(leave()); }
    Routine leave();
};

/// Takes the drags on the logo, so that they go nowhere.
class Logo_TouchPanel : public Component, public PointerHandler {
    void start() override { logo_ = Object::find("Logo"); }
    bool handles(PointerAction action) const override { return action == PointerAction::Drag; }
    void onPointer(PointerAction, const PointerData&) override {}

    Ref<Object> logo_;
};

void buildLogo(Object& root);

}  // namespace app
