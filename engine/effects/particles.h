#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {

/// Small sprites that fly out of an object and fade. Under a camera its lengths are the world's; on an object that
/// lies in a canvas when it starts they are screen units, and it is drawn there. The particles move with the object.
class ParticleSystem : public Renderer {
public:
    /// Each particle takes a random value from it.
    struct Range {
        float min;
        float max;
    };

    Sprite sprite;
    Blend blend = Blend::Normal;
    /// Each particle takes one of them.
    std::vector<Color> colors{Color::white()};

    /// For how many seconds it emits, and then whether it begins again.
    float duration = 1;
    bool loop = false;
    bool playOnStart = true;
    /// Particles at each beginning, and in each second after it.
    int burst = 0;
    float rate = 0;
    /// The size of the box about the object in which they appear.
    Vec2 area{0};

    /// In degrees anticlockwise from the right.
    Range direction{0, 360};
    Range speed{1, 1};
    Range lifetime{1, 1};
    Range size{1, 1};
    /// Degrees a second. Particles that spin also start at a random angle.
    Range spin{0, 0};
    Vec2 gravity{0};
    /// How quickly they slow down, per second.
    float drag = 0;
    /// The size at the end of a particle's life, as a share of its first.
    float endScale = 1;

    /// Begins emitting anew.
    void play();
    /// Emits no more; those in flight live on.
    void stop() { emitting_ = false; }
    void clear() { particles_.clear(); }
    /// Emitting, or particles are still in flight.
    bool playing() const { return emitting_ || !particles_.empty(); }

    void paint(Painter& painter) override;
    /// In perspective they face the camera.
    void submit(Stage& stage) override;

private:
    class OnCanvas;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        Color color;
        float lifetime;
        float age = 0;
    };

    void start() override;
    void update() override;
    void onDisable() override { clear(); }

    void emit(int count);
    std::array<Vertex, 4> cornersOf(const Particle& particle, Color tint) const;
    void paintParticles(Painter& painter, Color tint) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool onCanvas_ = false;
    float elapsed_ = 0;
    /// The fraction of a particle that `rate` has yet to emit.
    float owed_ = 0;
};

}  // namespace engine
