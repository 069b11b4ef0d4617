/*
 * Builds small worlds of squares, balls, lines and text before a camera at z = -10 that looks
 * along +z, then checks the colour seen at chosen world points. StageTest supplies the camera and
 * the shapes, and seenAt() captures a fresh frame and looks up the pixel where the camera projects
 * the point. The last two tests fill a Stage by hand, so that they can set how many pieces it
 * gathers in, or carry its memory from frame to frame, and demand pictures identical to the plain
 * way of drawing.
 */
#include "engine/effects/line_renderer.h"
#include "engine/effects/text_mesh.h"
#include "engine/model/mesh.h"
#include "engine/render/screen.h"
#include "tests/support/pixels.h"
#include "tests/support/world_test_base.h"

namespace engine {
namespace {

using support::inkOf;
using support::LooksLike;
using support::pixelAt;

// The same colour as the background that addCamera() sets, 0x000080, so that inkOf() and the
// counts can tell the ground from what is drawn.
constexpr platform::Rgba kGround{0, 0, 128, 255};

class StageTest : public support::WorldTest {
protected:
    static Camera& addCamera() {
        auto& added = Object::create("Camera").add<Camera>();
        added.fieldOfView = 60;
        added.background = Color::hex(0x000080);
        added.object().setPosition({0, 0, -10});
        return added;
    }

    /// Two units wide, unlit, and facing the camera.
    static MeshRenderer& square(Vec3 position, Color color) {
        // Seen from the camera's side, both triangles run clockwise, which makes that side the
        // front. Reversing the order would hide the square, since surfaces turned away are not
        // drawn.
        Mesh::Part part{.indices = {0, 1, 2, 0, 2, 3}};
        for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
            part.points.push_back({.position = {corner, 0}, .normal = {0, 0, -1}});
        auto& renderer = Object::create("Square").add<MeshRenderer>();
        renderer.object().setPosition(position);
        renderer.mesh = std::make_shared<Mesh>(Mesh{{part}});
        renderer.material() = {.color = color, .lit = false};
        return renderer;
    }

    /// Of radius 1, lit and seen from all round.
    static MeshRenderer& ball(Vec3 position, float radius, Color color) {
        constexpr int kColumns = 32, kRows = 16;
        Mesh::Part part;
        for (int row = 0; row <= kRows; ++row) {
            for (int column = 0; column <= kColumns; ++column) {
                // `along` runs from the top pole to the bottom one and `around` once about the y
                // axis. Column 32 repeats the place of column 0 to close the seam, so a row has 33
                // points.
                const float along = glm::pi<float>() * row / kRows, around = glm::two_pi<float>() * column / kColumns;
                const Vec3 normal{std::sin(along) * std::cos(around), std::cos(along),
                                  std::sin(along) * std::sin(around)};
                part.points.push_back({.position = normal, .normal = normal});
            }
        }
        for (uint32_t row = 0; row < kRows; ++row) {
            for (uint32_t column = 0; column < kColumns; ++column) {
                // The next row starts kColumns + 1 points further on: for row 1 and column 0,
                // `corner` is 33 and `below` is 66. The triangles run clockwise seen from outside,
                // as in square().
                const uint32_t corner = row * (kColumns + 1) + column, below = corner + kColumns + 1;
                part.indices.insert(part.indices.end(), {corner, corner + 1, below + 1, corner, below + 1, below});
            }
        }
        auto& renderer = Object::create("Ball").add<MeshRenderer>();
        renderer.object().setPosition(position);
        renderer.object().localScale = Vec3(radius);
        renderer.mesh = std::make_shared<Mesh>(Mesh{{part}});
        // Unlit, so that the face shows exactly the given colour and the tests can compare it. The
        // pure red is left to the outline.
        renderer.material() = {.color = color, .lit = false, .outline = 0.1f, .outlineColor = Color::hex(0xff0000)};
        return renderer;
    }

    // Captures a new frame on each call, so a change made to an object between two calls shows in
    // the second.
    platform::Rgba seenAt(Vec3 point) const { return pixelAt(captureScreen(), camera.worldToScreen(point)); }

    // Runs after the base class is constructed and before the test body, so each test starts with
    // this camera. addCamera() is static and so touches no member that is not yet set up.
    Camera& camera = addCamera();
};

TEST_F(StageTest, TheNearerSurfaceShowsWhereTheCameraSaysItLies) {
    square({1, 2, 0}, Color::hex(0xff0000));
    square({1, 2, 5}, Color::hex(0x00ff00)).object().localScale = Vec3(4);
    // Nearest of the three, but turned by 180 degrees, so it shows only its back and must not
    // cover the red square.
    square({1, 2, -1}, Color::white()).object().setEuler({0, 180, 0});

    EXPECT_THAT(seenAt({1.95f, 2.95f, 0}), LooksLike(0xff0000));
    // Just past the red square's edge at x = 2. The line of sight goes on to x = 2.05 * 15 / 10 =
    // 3.1 at z = 5, inside the green square, which spans -3 to 5.
    EXPECT_THAT(seenAt({2.05f, 2, 0}), LooksLike(0x00ff00));
    EXPECT_THAT(seenAt({-3.1f, 2, 5}), LooksLike(0x000080));
    const Ray ray = camera.screenRay(camera.worldToScreen({1, 2, 0}));
    // From the eye at (0, 0, -10) to (1, 2, 0) is (1, 2, 10), so projecting a point and casting a
    // ray back must agree.
    EXPECT_LT(glm::distance(glm::normalize(ray.direction), glm::normalize(Vec3(1, 2, 10))), 1e-3f);
}

TEST_F(StageTest, BlendsByItsMode) {
    using enum Material::Mode;
    // Opaque ignores the opacity, and Cutout shows a surface whole or not at all. The blended
    // modes at 0.25 give 0.25 * 255 = 0x40 of red and leave 0.75 * 255 = 0xbf of the green behind.
    const std::tuple<Material::Mode, float, int> cases[] = {{Opaque, 0.25f, 0xff0000},      {Cutout, 0.25f, 0x00ff00},
                                                            {Cutout, 0.75f, 0xff0000},      {Fade, 0.25f, 0x40bf00},
                                                            {Transparent, 0.25f, 0x40bf00}, {Fade, 0, 0x00ff00}};
    Material& front = square({0, 0, 0}, Color::hex(0xff0000)).material();
    square({0, 0, 1}, Color::hex(0x00ff00));
    for (const auto& [mode, opacity, rgb] : cases) {
        front.setMode(mode);
        front.color.a = opacity;
        EXPECT_THAT(seenAt({0, 0, 0}), LooksLike(rgb)) << static_cast<int>(mode) << " at " << opacity;
    }
}

TEST_F(StageTest, BlendedSurfacesAloneAreStillDrawnFromFarToNear) {
    for (const auto& [z, rgb] : {std::pair(0.f, 0xff0000), std::pair(1.f, 0x00ff00)})
        square({0, 0, z}, Color::hex(rgb).withAlpha(0.5f)).material().setMode(Material::Mode::Fade);
    // Green first gives 0x008040 over the ground, then red on top gives 0x804020. In the order of
    // creation, red first, it would be 0x408020.
    EXPECT_THAT(seenAt({0, 0, 0}), LooksLike(0x804020));
}

TEST_F(StageTest, OutlinesTheRimOfASurfaceOverWhatLiesBehindIt) {
    ball({0, 0, 0}, 1, Color::white());
    ball({0.3f, 0, -3}, 0.5f, Color::hex(0x00ff00));

    const auto seenOver = [&](Vec3 point) { return pixelAt(captureScreen(), camera.worldToScreen(point)); };
    EXPECT_THAT(seenOver({-0.6f, 0, -0.8f}), LooksLike(0xffffff));
    EXPECT_THAT(seenOver({0, 1.05f, 0}), LooksLike(0xff0000)) << "round the rim, as wide as the line";
    EXPECT_THAT(seenOver({0, 1.25f, 0}), LooksLike(0x000080));
    EXPECT_THAT(seenOver({0.3f, 0, -3.5f}), LooksLike(0x00ff00));
    // The near ball is centred at x = 0.3 with radius 0.5, so this point is 0.53 from its centre,
    // just outside its face and within its outline.
    EXPECT_THAT(seenOver({-0.23f, 0, -3}), LooksLike(0xff0000)) << "the near ball's rim over the far one";
    // Close to the lower rim but still on the face, which the outline must not creep over.
    EXPECT_THAT(seenOver({0, -0.9f, -0.4f}), LooksLike(0xffffff));
}

TEST_F(StageTest, AFarBallsOutlineStaysARoundUnbrokenRing) {
    // About 90 pixels across, where the rim's pieces are short enough to be drawn several as one.
    ball({0, 0, 15}, 1, Color::white());
    const Picture picture = captureScreen();
    // Looks every 7.5 degrees at the face, the outline and the ground beyond it, so a gap or a
    // bulge shows up at its step.
    for (int step = 0; step < 48; ++step) {
        const Vec2 around{std::cos(glm::two_pi<float>() * step / 48), std::sin(glm::two_pi<float>() * step / 48)};
        const auto seen = [&](float radius) {
            return pixelAt(picture, camera.worldToScreen(Vec3(around * radius, 15)));
        };
        EXPECT_THAT(seen(0.85f), LooksLike(0xffffff)) << step;
        EXPECT_THAT(seen(1.05f), LooksLike(0xff0000)) << step;
        EXPECT_THAT(seen(1.3f), LooksLike(0x000080)) << step;
    }
}

TEST_F(StageTest, SmoothsSlantedEdgesAndLeavesATargetClearAroundThem) {
    // Upright edges could fall exactly between pixels and leave few partly covered ones. Slanted
    // edges cross pixels all along.
    square({0, 0, 0}, Color::white()).object().setEuler({0, 0, 20});
    camera.background = Color::clear();
    const auto target = Texture::renderTarget(400, 400);
    // Draws twice into one target, so the second frame has to clear away the first.
    for (int time = 0; time < 2; ++time) camera.renderInto(*target);

    const Picture picture = target->read();
    EXPECT_EQ(pixelAt(picture, {5, 5}).a, 0);
    EXPECT_EQ(pixelAt(picture, {200, 200}).a, 255);
    // The square's rim is about 280 pixels long.
    EXPECT_GT(std::ranges::count_if(picture.pixels, [](platform::Rgba p) { return p.a > 20 && p.a < 235; }), 140);
}

TEST_F(StageTest, ASecondCameraDrawsItsOwnLayerOverTheFirst) {
    square({0, 0, 0}, Color::hex(0xff0000));
    square({1, 0, 3}, Color::hex(0x00ff00)).object().layer = 1;
    // The masks hold one bit per layer: 1 is layer 0, and the 2 below is layer 1.
    camera.layerMask = 1;
    Camera& second = addCamera();
    second.layerMask = 2;
    // Without a background the second camera leaves the first one's picture standing.
    second.background.reset();

    // The green square lies behind the red one, at z = 3, yet shows, because the second camera's
    // picture goes over the first without regard to its depth.
    EXPECT_THAT(seenAt({0.5f, 0, 0}), LooksLike(0x00ff00));
    EXPECT_THAT(seenAt({-0.5f, 0, 0}), LooksLike(0xff0000));
}

TEST_F(StageTest, LinesAndTextKeepToTheirPlaces) {
    auto& line = Object::create("Line").add<LineRenderer>();
    line.points = {{-2, 0, 0}, {0, 1, 0}, {2, 0, 0}};
    line.width = 0.2f;
    line.color = Color::hex(0xffff00);
    EXPECT_THAT(seenAt({1, 0.5f, 0}), LooksLike(0xffff00));
    // On the straight way between the line's two ends, so it would be yellow if the middle point
    // were skipped.
    EXPECT_THAT(seenAt({0, 0, 0}), LooksLike(0x000080));
    // The yellow line would otherwise count as ink when the text is measured.
    line.setEnabled(false);

    auto& text = Object::create("Text").add<TextMesh>();
    text.text = "ながいながいせりふ";
    text.box = {2, 2};
    const Rect ink = inkOf(captureScreen(), kGround);
    // The box is two units wide at z = 0. Measuring it in pixels there makes the ratio independent
    // of the screen's size.
    const float boxWidth = camera.worldToScreen({1, 0, 0}).x - camera.worldToScreen({-1, 0, 0}).x;
    EXPECT_THAT(ink.size().x / boxWidth, testing::FloatNear(0.92f, 0.1f));
}

TEST_F(StageTest, ATextKeepsTheColoursOfItsEmojiWhateverItsOwn) {
    auto& text = Object::create("Text").add<TextMesh>();
    text.text = "🎀";
    text.box = {4, 4};
    text.color = Color::hex(0x00ff00);
    const Picture picture = captureScreen();
    // Neither the green of the text nor the blue ground has any red, and so no mix of them has.
    // Pixels this red can only be the emoji's own.
    EXPECT_GT(std::ranges::count_if(picture.pixels, [](platform::Rgba p) { return p.r > 150 && p.g < 100; }), 500);
}

TEST_F(StageTest, GatheringInPiecesOnWorkersDrawsWhatOneThreadDraws) {
    // Far more than one piece's worth of outlined balls, and blended squares among them, which are drawn by distance.
    std::vector<MeshRenderer*> drawn;
    for (int i = 0; i < 24; ++i) {
        // Six columns by four rows, since i / 6 is a whole division, with depths cycling from 0 to
        // 4 so that neighbours overlap at different distances.
        const Vec3 place{float(i % 6) * 1.6f - 4, float(i / 6) * 1.6f - 2.4f, float(i % 5)};
        drawn.push_back(&ball(place, 0.9f, Color(float(i) / 24, 1 - float(i) / 24, 0.5f)));
        if (i % 4 == 0) {
            MeshRenderer& pane = square(place + Vec3(0.5f, 0.5f, -1), Color(1, 1, 1, 0.5f));
            pane.material().setMode(Material::Mode::Fade);
            drawn.push_back(&pane);
        }
    }
    const auto target = Texture::renderTarget(360, 360);
    const auto picture = [&](size_t pieces) {
        const Vec3 eye{0, 0, -10};
        // The projection and the shift by -eye together make the matrix a camera at `eye` would
        // use, and the identity turn looks along +z.
        const Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.f), 1.f, 0.3f, 100.f);
        Stage stage(eye, Quat(1, 0, 0, 0), glm::translate(projection, -eye), {360, 360});
        stage.mostPieces = pieces;
        for (MeshRenderer* renderer : drawn) renderer->submit(stage);
        stage.drawInto(*target, Color::hex(0x000080));
        return target->read();
    };

    const Picture alone = picture(1);
    // The balls have a blue of 0.5, so pure red is outline alone. This and the next check keep two
    // empty pictures from passing as equal.
    EXPECT_GT(std::ranges::count(alone.pixels, platform::Rgba{255, 0, 0, 255}), 2000) << "outlines";
    EXPECT_LT(std::ranges::count(alone.pixels, kGround), 360 * 360 * 3 / 4);
    EXPECT_TRUE(picture(7).pixels == alone.pixels);
}

TEST_F(StageTest, DrawsOnlyWhatChangedOverTheStillSurfacesBeforeItAsAWholeRedrawWould) {
    // Still: a wall, a ball that the moving one passes behind, and a glass over it, which is blended and so drawn after
    // all that is opaque. A pane after the moving ball is drawn by distance. The still surfaces first in the list are
    // kept, and the moving ball is drawn over them.
    MeshRenderer& wall = square({0, 0, 4}, Color::hex(0x808080));
    wall.object().localScale = Vec3(6);
    MeshRenderer& still = ball({0.5f, 0, 0}, 1, Color::hex(0x00ff00));
    MeshRenderer& glass = square({0.5f, 1.3f, -1.5f}, Color(0, 0, 1, 0.4f));
    glass.material().setMode(Material::Mode::Fade);
    MeshRenderer& moving = ball({-3, 0.3f, 1}, 1, Color::hex(0xffff00));
    MeshRenderer& pane = square({0, -1, -1}, Color(1, 1, 1, 0.5f));
    pane.material().setMode(Material::Mode::Fade);

    const auto kept = Texture::renderTarget(300, 200), whole = Texture::renderTarget(300, 200);
    // Lasts through all the frames and goes with `kept` alone, as it remembers what that target
    // was drawn from.
    Stage::Memory memory;
    Vec3 eye{0, 0, -10};
    // With no memory the scene is drawn whole, and with one only the changes are drawn over what
    // the target holds. Both submit the same live renderers, so the pictures must match to the
    // pixel.
    const auto draw = [&](Texture& target, Stage::Memory* changes) {
        const Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.f), 1.5f, 0.3f, 100.f);
        Stage stage(eye, Quat(1, 0, 0, 0), glm::translate(projection, -eye), {300, 200});
        for (Renderer* renderer : Renderer::allLive()) renderer->submit(stage);
        changes ? stage.drawChangesInto(target, Color::hex(0x000080), *changes)
                : stage.drawInto(target, Color::hex(0x000080));
        return target.read();
    };
    // The glass fades on two frames, which leaves what is kept as it is; the eye moves, and the wall turns red, which
    // the kept picture must not hide. One frame is drawn twice, and in the next nothing moves. Then the pane is drawn
    // before all else for a while, in which the still ball changes too.
    constexpr size_t kKeptSurfaces[] = {0, 0, 3, 3, 3, 3, 3, 3, 0, 0, 3, 0, 0, 3, 3, 3, 0, 0, 3, 3};
    // Saved after setMode(), so that the pane goes back to its usual place once frames 16 and 17
    // are over.
    const int paneQueue = pane.material().renderQueue;
    for (int frame = 0; frame < 20; ++frame) {
        if (frame != 14) moving.object().setPosition({-3 + frame * 0.4f, 0.3f, 1});
        if (frame == 5 || frame == 6) glass.material().color.a = 0.1f * float(frame - 2);
        if (frame == 8) eye.x = 0.2f;
        if (frame == 11) wall.material().color = Color::hex(0xff0000);
        pane.material().renderQueue = frame == 16 || frame == 17 ? 1000 : paneQueue;
        if (frame == 17) still.material().color = Color::hex(0x00c0ff);
        const Picture redrawn = draw(*whole, nullptr);
        for (int time = 0; time < (frame == 13 ? 2 : 1); ++time)
            EXPECT_TRUE(draw(*kept, &memory).pixels == redrawn.pixels) << "frame " << frame << ", time " << time;
        EXPECT_EQ(memory.keptSurfaces(), kKeptSurfaces[frame]) << "frame " << frame;
    }
    // The eye ended at x = 0.2 and the still ball spans -0.5 to 1.5, so the middle pixel shows it
    // in the colour given in frame 17, not the one kept before.
    EXPECT_THAT(pixelAt(kept->read(), {150, 100}), LooksLike(0x00c0ff));
}

}  // namespace
}  // namespace engine
