/*
 * Draws the text into a texture and shows that on a quad lying in the object's own plane. The
 * texture is made again only when the text or its opaque colour changes. Alpha goes into the
 * quad's colour instead, so fading costs no redrawing.
 */
#include "engine/effects/text_mesh.h"

#include "engine/render/painter.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

constexpr TextStyle kStyle{.size = 64, .weight = FontWeight::Bold, .lineSpacing = 1.25f};
constexpr int kMostLines = 12;
constexpr float kWidestLine = 2048;

/// Drawn in its colour, so that emoji among it keep their own.
std::shared_ptr<Texture> pictureOf(const std::string& text, Color color) {
    const TextLayout layout = layoutText(text, kStyle, kWidestLine, TextAlign::Centre, kMostLines);
    const glm::ivec2 size = glm::ceil(layout.size);
    auto picture = Texture::renderTarget(size.x, size.y);
    Painter(*picture, picture->size()).text(layout, {0, picture->height()}, color.withAlpha(1));
    return picture;
}

}  // namespace

void TextMesh::submit(Stage& stage) {
    // `drawnText_` starts out empty too, so an empty text could pass for drawn before there is a
    // picture.
    if (text.empty()) return;
    if (text != drawnText_ || color.withAlpha(1) != drawnColor_) {
        drawnText_ = text;
        drawnColor_ = color.withAlpha(1);
        picture_ = pictureOf(text, drawnColor_);
    }

    const Vec2 pixels = picture_->size();
    // Units per pixel, the tightest of three limits. Character size 1 gives 1/64, but a picture
    // 640 pixels wide in a box 5 wide gets 1/128 and comes out at half size.
    const Vec2 size = pixels * std::min({characterSize / kStyle.size, box.x / pixels.x, box.y / pixels.y});
    std::vector<Stage::Point> corners;
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        corners.push_back({.position = object().toWorld(Vec3((uv - 0.5f) * size, 0)),
                           .uv = uv,
                           .color = Color::white().withAlpha(color.a)});
    }
    stage.addQuads(picture_, corners);
}

}  // namespace engine
