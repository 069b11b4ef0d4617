/*
 * Simulates particles around their object and draws them by one of several routes. `update` moves
 * and ages those in flight, drops the expired ones and then emits what `rate` owes. `start`
 * settles the route: inside a canvas a helper graphic does the painting, and elsewhere `paint` or
 * `submit` does. Whichever it is, `cornersOf` works out the fade, size and rotation.
 */
#include "engine/effects/particles.h"

#include "engine/core/random.h"
#include "engine/core/step_time.h"
#include "engine/render/stage.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// The last share of a particle's life, over which it fades out.
constexpr float kFadingShare = 0.4f;

float pick(ParticleSystem::Range range) { return Random::range(range.min, range.max); }

Vec2 unitVector(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

class ParticleSystem::OnCanvas : public Graphic {
public:
    explicit OnCanvas(ParticleSystem& system) : system_(system) {}

    void paint(Painter& painter, const Rect&, Color tint) override {
        if (system_) system_->paintParticles(painter, tint);
    }

private:
    Ref<ParticleSystem> system_;
};

// Leaves `owed_` and the particles in flight alone, so a loop carries both over into its next
// round.
void ParticleSystem::play() {
    emitting_ = true;
    elapsed_ = 0;
    emit(burst);
}

void ParticleSystem::start() {
    onCanvas_ = object().tryGetInParents<Canvas>();
    if (onCanvas_) object().add<OnCanvas>(*this);
    // If `play` was called before the start, a second call would emit the burst twice.
    if (playOnStart && !emitting_) play();
}

void ParticleSystem::update() {
    const float delta = Time::delta();
    for (Particle& particle : particles_) {
        // Decay by an exponential can't reverse the velocity, however strong the drag. With a drag
        // of 2, a step of 1/60 s keeps about 96.7% of it.
        particle.velocity = (particle.velocity + gravity * delta) * std::exp(-drag * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting_) return;
    // At a rate of 100 and normal time, a step owes 1.67: one particle is emitted and 0.67 kept.
    // The next step then has 2.33 and emits two.
    owed_ += rate * delta;
    emit(static_cast<int>(owed_));
    owed_ = glm::fract(owed_);
    elapsed_ += delta;
    if (elapsed_ >= duration) loop ? play() : stop();
}

// Needs at least one entry in `colors`. A count of zero or less emits nothing.
void ParticleSystem::emit(int count) {
    while (count-- > 0) {
        const Vec2 heading = unitVector(pick(direction));
        particles_.push_back({.position = area * (Vec2{Random::value(), Random::value()} - 0.5f),
                              .velocity = heading * pick(speed),
                              .size = pick(size),
                              .angle = spin.min != 0 || spin.max != 0 ? pick({0, 360}) : 0,
                              .spin = pick(spin),
                              .color = colors.at(Random::range(0, static_cast<int>(colors.size()))),
                              .lifetime = pick(lifetime)});
    }
}

void ParticleSystem::paint(Painter& painter) {
    if (!onCanvas_) paintParticles(painter, Color::white());
}

void ParticleSystem::submit(Stage& stage) {
    if (onCanvas_) return;
    const Mat4 toWorld = object().worldMatrix();
    // The length of the object's y axis in the world serves as the scale in both directions.
    const float scale = glm::length(toWorld[1]);
    std::vector<Stage::Point> corners;
    for (const Particle& particle : particles_) {
        for (const Vertex& corner : cornersOf(particle, Color::white())) {
            // The whole offset is turned, not just the quad, so the particles also fly in the
            // plane of the view.
            corners.push_back({.position = Vec3(toWorld[3]) + stage.orientation() * Vec3(corner.position * scale, 0),
                               .uv = sprite.region.min + corner.uv * sprite.region.size(),
                               .color = corner.color});
        }
    }
    stage.addQuads(sprite.texture, corners, blend == Blend::Additive);
}

std::array<Vertex, 4> ParticleSystem::cornersOf(const Particle& particle, Color tint) const {
    const float progress = particle.age / particle.lifetime;
    Color color = particle.color * tint;
    // Full alpha for the first 60% of its life; at a progress of 0.8 the factor is 0.2 / 0.4, or
    // one half.
    color.a *= std::min(1.f, (1 - progress) / kFadingShare);
    // Holds both the angle and the side's length: size 2 with an `endScale` of 0.5 is 1.5 at half
    // its life.
    const Vec2 right = unitVector(particle.angle) * particle.size * glm::mix(1.f, endScale, progress);
    const auto corner = [&](Vec2 uv) {
        return Vertex{particle.position + right * (uv.x - 0.5f) + Vec2(-right.y, right.x) * (uv.y - 0.5f), uv, color};
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

void ParticleSystem::paintParticles(Painter& painter, Color tint) const {
    painter.setBlend(blend);
    for (const Particle& particle : particles_) painter.quad(sprite, cornersOf(particle, tint));
    painter.setBlend(Blend::Normal);
}

}  // namespace engine
