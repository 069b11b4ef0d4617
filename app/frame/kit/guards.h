#pragma once

#include "app/frame/kit/surfaces.h"

namespace app {

/// The flip-book spinner: shows each of its twelve pictures for five frames.
class LoadingAnime : public Component {
public:
    std::vector<Sprite> Sprites;
    int count = 0;
    /// The picture shown, from 1; 0 before the first.
    int frame = 0;
    Ref<Image> image;

private:
    void start() override { image = object().get<Image>(); }
    void update() override;
};

namespace kit {

/// A `LoadingAnime` in `color`.
Object& spinner(Object& parent, std::string name, const Place& place, Color color = kAccent);

// The covers that keep touches from a screen. Each fills in an object that is, or lies on, a canvas over the screen.

/// The curtain of a scene change: an `Image` on `guard` itself, transparent to begin with.
void buildSceneGuard(Object& guard);
/// Dims the screen under a spinner.
void buildLoadingGuard(Object& guard);
/// A small spinner in a corner.
void buildConnectingGuard(Object& guard);
/// Shows nothing.
void buildBlockingGuard(Object& guard);

}  // namespace kit
}  // namespace app
