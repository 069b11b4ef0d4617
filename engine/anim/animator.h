#pragma once

#include <set>

#include "engine/model/model.h"

namespace engine {

/// Moves the objects below its own by the clips of a controller, which is a model whose nodes they are named like.
///
/// It plays the last clip whose parameter is set, or else the first, and cross-fades when that changes. Objects that
/// no clip moves are left alone. Disabled, it holds its pose. Animators that are given a controller and parameters in
/// the same steps stay in step.
class Animator : public Component, public Listed<Animator> {
public:
    static constexpr float kFadeSeconds = 0.2f;

    /// Begins again, with no parameter set.
    void setController(Model controller);
    const Model& controller() const { return controller_; }

    void setBool(std::string_view parameter, bool value);
    bool getBool(std::string_view parameter) const { return set_.contains(parameter); }

private:
    struct Bone {
        Ref<Object> object;
        Pose shown;
        /// What was shown when the present clip began.
        Pose fadingFrom;
    };

    void awake() override;
    static void advanceAll();
    void advance();
    size_t wantedClip() const;

    Model controller_;
    /// By the controller's nodes.
    std::vector<Bone> bones_;
    std::set<std::string, std::less<>> set_;
    size_t clip_ = 0;
    float time_ = 0;
    bool fading_ = false;
};

}  // namespace engine
