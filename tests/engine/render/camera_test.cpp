/*
 * Checks where a camera draws sprites, in what order, and into which surface. The fixture's camera
 * looks along z from x = 1 and z = -10; the tests place coloured squares and compare pixels or the
 * bounds of what was drawn.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/pixels.h"
#include "tests/support/world_test_base.h"

namespace engine {
namespace {

using support::LooksLike;
using support::pixelAt;

class CameraTest : public support::WorldTest {
protected:
    CameraTest() {
        camera.object().setPosition({1, 0, -10});
        camera.background = Color::hex(0x000080);
    }

    static SpriteRenderer& square(Vec3 position, uint32_t rgb) {
        auto& renderer = Object::create("Square").add<SpriteRenderer>();
        renderer.object().setPosition(position);
        renderer.sprite = Texture::fromPicture({100, 100, {255, 255, 255, 255}});
        renderer.color = Color::hex(rgb);
        return renderer;
    }

    Camera& camera = Object::create("Camera").add<Camera>();
};

TEST_F(CameraTest, DrawsByOrderThenDepthWhereItSaysAPointLies) {
    // The view is 1000 pixels high, centred at (375, 834), with 100 pixels to a unit. So x = 2,
    // one unit right of the camera, is at 475, and y = 3 is at 834 + 300 = 1134.
    camera.viewport = {{0, 334}, kScreenSize};
    camera.layerMask = 1;
    square({2, 3, 0}, 0xff0000);
    square({2, 3, 1}, 0x00ff00);
    // It lies behind the green square at z = 0, yet a higher order wins over depth.
    square({0, 0, 5}, 0xffff00).sortingOrder = 1;
    square({0, 0, 0}, 0x00ff00);
    // The mask 1 holds layer 0 alone, which leaves this square out. The next one lies behind the
    // camera.
    square({2, 3, -1}, 0x00ff00).object().layer = 4;
    square({2, 3, -11}, 0x00ff00);

    EXPECT_LT(glm::distance(camera.worldToScreen({2, 3, 0}), Vec3(475, 1134, 10)), 0.01f);
    EXPECT_LT(glm::distance(camera.screenToWorld({475, 1134}, 10), Vec3(2, 3, 0)), 0.01f);
    const Picture screen = captureScreen();
    EXPECT_THAT(pixelAt(screen, {475 + 45, 1134}), LooksLike(0xff0000));
    EXPECT_THAT(pixelAt(screen, {475 + 55, 1134}), LooksLike(0x000080));
    EXPECT_THAT(pixelAt(screen, {275, 834}), LooksLike(0xffff00));
    EXPECT_THAT(pixelAt(screen, {275, 330}), LooksLike(0x000000));
}

TEST_F(CameraTest, DrawsIntoItsTargetInsteadOfTheScreen) {
    square({1, 4, 0}, 0xff0000);
    camera.target = Texture::renderTarget(100, 100);
    EXPECT_TRUE(support::inkOf(captureScreen(), {0, 0, 0, 255}).empty());
    // Ten units now fill 100 pixels: the square is centred at y = 50 + 4 * 10 = 90 and reaches 5
    // pixels each way.
    EXPECT_EQ(support::inkOf(camera.target->read(), {0, 0, 128, 255}), (Rect{{45, 85}, {55, 95}}));
}

}  // namespace
}  // namespace engine
