#include "engine/anim/vector_clip.h"

#include "tests/support/world_test_base.h"

namespace engine {
namespace {

/// A red square of 20 that moves from the left half of a 100 × 50 clip to the right half over 30 frames at 30 a second.
constexpr const char* kSquare = R"({"v":"5.7.0","fr":30,"ip":0,"op":30,"w":100,"h":50,"nm":"square","ddd":0,"assets":[],
  "layers":[{"ddd":0,"ind":1,"ty":4,"nm":"square","sr":1,"ao":0,"ip":0,"op":30,"st":0,"bm":0,
    "ks":{"p":{"a":1,"k":[{"t":0,"s":[25,25,0],"i":{"x":[1],"y":[1]},"o":{"x":[0],"y":[0]}},{"t":29,"s":[75,25,0]}]},
          "a":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[100,100,100]},"r":{"a":0,"k":0},"o":{"a":0,"k":100}},
    "shapes":[{"ty":"rc","d":1,"p":{"a":0,"k":[0,0]},"s":{"a":0,"k":[20,20]},"r":{"a":0,"k":0}},
              {"ty":"fl","c":{"a":0,"k":[1,0,0,1]},"o":{"a":0,"k":50},"r":1}]}]})";

using VectorClips = support::WorldTest;

TEST_F(VectorClips, ReadTheirFramesAndDrawThemInStraightColours) {
    EXPECT_FALSE(VectorClip::fromJson("{\"not\":\"a clip\"}", "broken"));
    const VectorClip clip = VectorClip::fromJson(kSquare, "square");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip.frameCount(), 30);
    EXPECT_EQ(clip.frameRate(), 30);
    EXPECT_EQ(clip.size(), Vec2(100, 50));

    const Picture first = clip.render(0, 100, 50);
    ASSERT_EQ(first.width, 100);
    const platform::Rgba inside = first.at(25, 25);
    EXPECT_EQ(inside.a, 127);
    EXPECT_GE(inside.r, 250) << "not premultiplied";
    EXPECT_EQ(first.at(75, 25).a, 0);
    EXPECT_EQ(clip.render(29, 100, 50).at(75, 25).a, 127);
    EXPECT_EQ(clip.render(200, 100, 50).at(75, 25).a, 127) << "past the end is the last frame";
    // Drawn at twice the size, the square is where it was, twice as large.
    EXPECT_EQ(clip.render(0, 200, 100).at(40, 40).a, 127);
}

TEST_F(VectorClips, AreCutToThePartWhereTheirShapesAreWithoutChangingAPixel) {
    const VectorClip clip = VectorClip::fromJson(kSquare, "square");
    VectorClip::Canvas canvas;
    for (const int frame : {0, 29, 0, 15}) {
        const Picture whole = clip.render(frame, 100, 50, Alpha::Premultiplied);
        const auto [part, topLeft] = canvas.draw(clip, frame, {100, 50});
        // The square of 20 at 100 × 50, with a clear pixel around it; between whole pixels it spreads to one more.
        ASSERT_GE(part.width, 22) << frame;
        ASSERT_LE(part.width, 23) << frame;
        ASSERT_EQ(part.height, 22) << frame;
        for (int y = 0; y < whole.height; ++y) {
            for (int x = 0; x < whole.width; ++x) {
                const glm::ivec2 inPart = glm::ivec2(x, y) - topLeft;
                const bool inside = inPart.x >= 0 && inPart.y >= 0 && inPart.x < part.width && inPart.y < part.height;
                const platform::Rgba shown = inside ? part.at(inPart.x, inPart.y) : platform::Rgba{};
                ASSERT_EQ(shown, whole.at(x, y)) << "frame " << frame << " at " << x << ", " << y;
            }
        }
    }
    EXPECT_TRUE(canvas.draw(clip, 0, {0, 0}).picture.empty());
}

TEST_F(VectorClips, PlayInTheirOwnRateFromAFrameAndStopAtTheEnd) {
    auto& player = Object::create("Player").add<VectorClipPlayer>();
    player.clip = VectorClip::fromJson(kSquare, "square");
    step();
    EXPECT_FALSE(player.playing());
    player.play(11);
    EXPECT_EQ(player.frame(), 10);
    step(60);  // a second: 30 frames of the clip, so it has reached the last
    EXPECT_EQ(player.frame(), 29);
    EXPECT_FALSE(player.playing());

    player.loop = true;
    player.play(1);
    step(64);
    EXPECT_EQ(player.frame(), 2);
    player.stop();
    step(10);
    EXPECT_EQ(player.frame(), 2);
}

}  // namespace
}  // namespace engine
