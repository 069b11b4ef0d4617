/*
 * Builds what the dress-up screens have in common: a camera on a mascot, the stage's picture under
 * a header, the doll tabs and the round tools. The sheet's height ties camera and picture
 * together, since both take the area that `heightOver` leaves between sheet and header, so a
 * caller gives the same height to `addCamera` and `build`. The tabs read the shared
 * `DollDressUp::items.charas`, once when they are built and then on each update of a face.
 */
#include "app/dressup/doll/stage.h"

#include "app/dressup/doll/doll_dress_up.h"
#include "common/roster.h"
#include "engine/assets/resources.h"

namespace app::stage {
namespace {

/// From the mascot's feet. The picture's podium is drawn for this view.
constexpr Vec3 kEye{0, 5, -17};
constexpr float kTilt = 8.6f;
constexpr float kFieldOfView = 22;

constexpr float kControl = 96;
constexpr float kInset = 24;

float heightOver(float sheetHeight) { return kScreenHeight - kit::kHeaderHeight - sheetHeight; }

/// Shows the face of the body type that a doll has, or last had.
class DollFace : public Component {
public:
    explicit DollFace(int index) : index_(index) {}

private:
    void update() override {
        // `at` throws for an index outside the list, so this component goes just on tabs whose
        // doll exists.
        const common::Item* body = common::itemByAssetName(DollDressUp::items.charas.at(index_).bodytype);
        const common::Talent* owner = body ? common::talentByMascotNumber(body->id) : nullptr;
        // The sprite is loaded once for each change of owner, not on each update.
        if (!owner || owner == shown_) return;
        shown_ = owner;
        object().get<Image>().sprite = resource<Sprite>(fmt::format("Mascot_Icons/ss{}", owner->code));
    }

    int index_;
    const common::Talent* shown_ = nullptr;
};

}  // namespace

Camera& addCamera(Object& parent, std::string name, Vec3 feet, float sheetHeight) {
    Object& eye = parent.addChild(std::move(name));
    eye.setPosition(feet + kEye);
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.tilt = kTilt;
    // The eye is about 17.7 from the feet, so the view ends at about 35.4, as far behind the
    // mascot as the eye is before it.
    camera.farClip = 2 * glm::length(kEye);
    // With no background of its own, and one order above the backdrop, the camera leaves the
    // stage's picture visible around the mascot.
    camera.background.reset();
    camera.order = kit::kOrderBackdrop + 1;
    // The upper corner comes to the screen's height less the header's, whatever the sheet's
    // height.
    camera.viewport = {{0, sheetHeight}, {kScreenWidth, sheetHeight + heightOver(sheetHeight)}};
    return camera;
}

Object& build(Object& host, std::string title, Callback<> onBack, float sheetHeight) {
    const Place area = at::bottom(sheetHeight, heightOver(sheetHeight));
    Object& scenery = kit::canvas(host, "Scenery", kit::kOrderBackdrop);
    kit::backdrop(kit::group(scenery, "Stage", area), "DollDressUp/stage");

    Object& canvas = kit::canvas(host, "Canvas");
    Object& panel = kit::group(canvas, "TouchPanel", area);
    panel.add<TouchArea>();
    kit::header(canvas, std::move(title), std::move(onBack), false);
    return panel;
}

Button& addDollTab(Object& parent, int index) {
    const Place place = at::topLeft({kInset, kInset + index * (kControl + kit::kGap)}, Vec2(kControl));
    Object& tab =
        kit::card(parent, fmt::format("Tab{}", index + 1), place.pivoted(Vec2(0.5f)), kit::kWhite, kit::kPill);
    // This is decided once, while building. A tab that gets the lock has no `DollFace`, so it does
    // not turn into a face later.
    if (index < std::ssize(DollDressUp::items.charas)) {
        Image& face = kit::picture(tab, "Face", at::fill(7));
        // Half the width as radius makes the square picture a circle.
        face.cornerRadius = face.object().size().x / 2;
        face.object().add<DollFace>(index);
    } else {
        kit::icon(tab, "Lock", at::centre(Vec2(48)), "lock", kit::kWhite);
    }
    kit::chip(tab, "Number", at::bottomRight(Vec2(-6), Vec2(42)), std::to_string(index + 1));
    return kit::addButton(tab);
}

Button& addTool(Object& parent, std::string name, int row, std::string_view symbolName, std::string caption) {
    // Rows are 96 + 64 = 160 apart, so they start at 24, 184 and 344. The 64 leaves room for the
    // caption that hangs below the button.
    const Place place = at::topRight({kit::kMargin + 6, kInset + row * (kControl + 64)}, Vec2(kControl));
    Button& button = kit::roundButton(parent, std::move(name), place.pivoted(Vec2(0.5f)), symbolName);
    Text& text = kit::chip(button.object(), "Caption", at::bottomCentre(-32, {138, 38}), std::move(caption));
    text.style.size = 22;
    // A tap on the caption is a tap on the button.
    text.object().parent()->get<Image>().raycastTarget = true;
    return button;
}

}  // namespace app::stage
