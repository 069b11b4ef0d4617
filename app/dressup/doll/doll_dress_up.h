#pragma once

#include "app/dressup/items/owned_items.h"
#include "app/room/scene/pirel.h"

namespace app {

/// The root of the scene of the dress-up, closet and form screens. It asks what the user owns and wears, and then
/// makes the canvas of `Pirel::menuKindRequest`, which says when the scene is ready.
class DollDressUp : public VelmorBehaviour {
public:
    using Type = PartKind;
    using SceneType = DressUpSceneType;

    /// The reply of "roominfo", for as long as the scene lasts. The screens edit its `charas`.
    static inline ItemsPossessed items;
    /// The doll that is being dressed.
    static inline int dollDressCharaNum = 0;

    Template dressUpCanvas, closetCanvas, formCanvas;
    Ref<Object> debugCanvas;
    Ref<Camera> camera;
    /// With `DEBUG_FLAG` the scene opens as `DEBUG`, whatever was asked for.
    SceneType DEBUG = SceneType::DressUp;
    bool DEBUG_FLAG = false;

    /// The root of the scene that `inScene` belongs to.
    static DollDressUp& of(Object& inScene) { return inScene.root().get<DollDressUp>(); }
    static Charas& currentDoll() { return items.charas.at(dollDressCharaNum); }

    void BackSceneButton() { DispatchEvent(VelmorEvent::ROOM); }
    void FadeIn() { DispatchEvent(VelmorEvent::SCENE_READY); }

private:
    void start() override;
    void onDestroy() override;
    void getJson(const std::string& text);
};

void buildDollDressUp(Object& root);

}  // namespace app
