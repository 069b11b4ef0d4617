/*
 * Makes the engine components that a model's node can ask for. Each maker reads the node's fields
 * into a local record, adds the component and copies the values over. Single values always
 * overwrite what the component started with, so the record's defaults decide when a field is left
 * out. Pairs go through `setPair` and leave the component's own values in place.
 */
#include "engine/model/stock_components.h"

#include "engine/assets/resources.h"
#include "engine/effects/line_renderer.h"
#include "engine/effects/particles.h"
#include "engine/effects/text_mesh.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

using Fields = platform::json::Value;
using Numbers = std::vector<float>;

// Limits what a model file can ask for: a rate of 500 becomes 200, and -3 becomes 0.
constexpr float kMostParticlesASecond = 200;

// Accepts exactly two numbers. A list of any other length, such as [1, 2, 3] or an empty one,
// changes nothing.
template <class Pair>
void setPair(Pair& pair, const Numbers& numbers) {
    if (numbers.size() == 2) pair = {numbers[0], numbers[1]};
}

void addParticles(Object& object, const Fields& fields) {
    struct Settings {
        std::string sprite;
        std::vector<uint32_t> colors;
        float rate = 1, endScale = 1;
        Numbers area, direction, speed, lifetime, size, spin;
        RECORD(sprite, colors, rate, endScale, area, direction, speed, lifetime, size, spin)
    };
    const auto settings = fieldsAs<Settings>(fields);
    auto& particles = object.add<ParticleSystem>();
    particles.loop = true;
    particles.sprite = resource<Sprite>(settings.sprite);
    // The component's own colors give way only when the node lists some; otherwise they stay.
    if (!settings.colors.empty()) particles.colors.clear();
    for (uint32_t color : settings.colors) particles.colors.push_back(Color::hex(color));
    particles.rate = std::clamp(settings.rate, 0.f, kMostParticlesASecond);
    particles.endScale = settings.endScale;
    setPair(particles.area, settings.area);
    setPair(particles.direction, settings.direction);
    setPair(particles.speed, settings.speed);
    setPair(particles.lifetime, settings.lifetime);
    setPair(particles.size, settings.size);
    setPair(particles.spin, settings.spin);
}

// Sets the size, color and box; the words to show are not among the fields.
void addText(Object& object, const Fields& fields) {
    struct Settings {
        float size = 1;
        uint32_t color = 0;
        Numbers box;
        RECORD(size, color, box)
    };
    const auto settings = fieldsAs<Settings>(fields);
    auto& text = object.add<TextMesh>();
    text.characterSize = settings.size;
    text.color = Color::hex(settings.color);
    setPair(text.box, settings.box);
}

void addLine(Object& object, const Fields& fields) {
    struct Settings {
        float width = 1;
        uint32_t color = 0;
        RECORD(width, color)
    };
    const auto settings = fieldsAs<Settings>(fields);
    auto& line = object.add<LineRenderer>();
    line.width = settings.width;
    line.color = Color::hex(settings.color);
}

// Without fields both values become 0, whatever the new body started with.
void addRigidBody(Object& object, const Fields& fields) {
    struct Settings {
        float spring = 0, drag = 0;
        RECORD(spring, drag)
    };
    const auto settings = fieldsAs<Settings>(fields);
    auto& body = object.add<RigidBody>();
    body.spring = settings.spring;
    body.drag = settings.drag;
}

}  // namespace

// Returns a new map on each call; `makers` keeps one and adds to it. The keys must equal the
// `type` written in model files, so renaming one cuts off the models that use it.
std::map<std::string, ComponentMaker> stockComponents() {
    return {{"ParticleSystem", addParticles},
            {"TextMesh", addText},
            {"LineRenderer", addLine},
            {"RigidBody", addRigidBody}};
}

}  // namespace engine
