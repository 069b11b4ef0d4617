/*
 * Gives models the components they ask for by name, filled from the model's own fields where they
 * need any. Balloons are the involved case: on start the bunch leaves the anchor "Arms" for the
 * upper body, a marker takes its place there, and the ropes are tied to a point in the right hand.
 * These no longer lie under one another, so two `onDestroy` methods pass the destruction on.
 */
#include "app/room/mascot/props.h"

#include "app/frame/components/spatial.h"
#include "app/room/mascot/rig.h"
#include "engine/effects/text_mesh.h"
#include "platform/text.h"

namespace app {
namespace {

constexpr float kBalloonScale = 0.14f;
constexpr Vec3 kBalloonShift{-0.08f, 0, 0};
constexpr std::string_view kRopes[] = {"バルーン中/rope (1)", "バルーン左/rope (1)", "バルーン右/rope (1)"};

class Expiry : public Component {
public:
    float seconds = 0;
    RECORD(seconds)

private:
    void start() override { after(seconds, {&object(), &Object::destroy}); }
};

void addRope(Object& object, const json::Value& fields) {
    struct Settings {
        std::vector<std::string> vertices;
        RECORD(vertices)
    };
    auto& vertices = object.add<Rope>().vertices;
    const std::vector<std::string> names = fieldsAs<Settings>(fields).vertices;
    // Names beyond the size of `vertices` are ignored; with fewer names the remaining vertices
    // stay empty and `lateUpdate` skips them.
    for (size_t i = 0; i < std::min(names.size(), vertices.size()); ++i) vertices[i] = object.findDescendant(names[i]);
}

void addGravity(Object& object, const json::Value& fields) {
    struct Settings {
        std::vector<float> localGravity;
        RECORD(localGravity)
    };
    std::vector<float> pull = fieldsAs<Settings>(fields).localGravity;
    // Fills up with zeros or cuts off: [0, -5] becomes (0, -5, 0).
    pull.resize(3);
    object.add<Gravity>().localGravity = {pull[0], pull[1], pull[2]};
}

void addPlacard(Object& object, const json::Value& fields) {
    const json::Value* name = fields.find("_fontsystm");
    object.add<Room_CampeController>()._fontsystm = name ? object.findDescendant(name->text) : nullptr;
}

}  // namespace

void BallonSystemController::start() {
    Object* arms = object().parent();
    const Ref<Object> hand = arms && arms->parent() ? rig::rightHand(*arms->parent()) : nullptr;
    if (!hand) return;

    Object& marker = arms->addChild("arm_ballon");
    // If the bunch was the sole child of "Arms", the marker becomes the first one when it leaves,
    // and `rig::animators` finds this animator there.
    marker.add<Animator>();
    marker.add<BallonDeleteController>(object());

    object().localScale = Vec3(kBalloonScale);
    // The hand is the parent just long enough to give the position; the second move keeps that
    // place, but from then on the bunch follows the upper body. The scale comes first because both
    // moves keep the world size.
    object().setParent(hand.get(), Object::Keep::World);
    object().setLocalPosition(Vec3(0));
    object().setParent(rig::upperBody(*arms->parent()).get(), Object::Keep::World);
    object().setLocalPosition(object().localPosition() + kBalloonShift);

    ropePoint = hand->addChild("ropePoint");
    ropePoint->add<MeshRenderer>();
    for (std::string_view path : kRopes) object().child(path).get<Rope>().vertices.front() = ropePoint;
}

void BallonSystemController::onDestroy() {
    if (ropePoint) ropePoint->destroy();
}

void BallonDeleteController::onDestroy() {
    if (balloons_) balloons_->destroy();
}

void Rope::start() {
    line = object().get<LineRenderer>();
    for (const Ref<Object>& vertex : vertices) {
        if (auto* renderer = vertex ? vertex->tryGet<MeshRenderer>() : nullptr) renderer->setEnabled(false);
    }
}

void Rope::lateUpdate() {
    line->points.clear();
    for (const Ref<Object>& vertex : vertices) {
        if (vertex) line->points.push_back(vertex->position());
    }
}

std::string Room_CampeController::broken(std::string_view line) {
    std::vector<std::string> rows;
    for (std::string piece : text::split(text::replaceAll(text::sanitize(line), "<br>", "\n"), '\n')) {
        // The body runs once even for an empty piece, so "a<br><br>b" keeps its blank row. A piece
        // of 23 Latin letters gives rows of 10, 10 and 3.
        do {
            rows.push_back(text::truncateUtf16(piece, SERIFKUGIRI));
            // `size` and `erase` both count bytes, so this removes the row just added, although
            // its length was measured in UTF-16 units.
            piece.erase(0, rows.back().size());
        } while (!piece.empty());
    }
    return fmt::to_string(fmt::join(rows, "\n"));
}

void Room_CampeController::start() {
    const auto& lines = Room_CampeData::stringlist;
    if (!lines.empty())
        _fontsystm->get<TextMesh>().text = broken(lines[Random::range(0, static_cast<int>(lines.size()))]);
}

void definePropComponents() {
    defineModelComponent("BallonSystemController", [](Object& object, auto&) { object.add<BallonSystemController>(); });
    defineModelComponent("Expiry", [](Object& object, auto& fields) { json::fromValue(fields, object.add<Expiry>()); });
    defineModelComponent("Gravity", addGravity);
    defineModelComponent("Room_CampeController", addPlacard);
    defineModelComponent("Rope", addRope);
}

}  // namespace app
