/*
 * Turns the flat, back-to-front pieces of a laid-out page into objects under a parent. `buildPage`
 * visits the pieces in order and hands each to the `PageBuilder::add` overload for its kind, which
 * creates its object through `place`. A clip becomes the parent of the pieces after it until its
 * end marker, so the order of the pieces sets the nesting as well as the depth. Sprites are shared
 * within one build.
 */
#include "engine/web/page_objects.h"

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::web {
namespace {

/// A line of text is thinner than a finger.
constexpr float kLinkMargin = 10;
// Bounds the texture of a ring: at this radius it is 402 pixels across.
constexpr float kMaxFrameRadius = 200;

/// A white ring, to be stretched into a border with rounded corners.
Sprite ringSprite(float radius, float width) {
    // The corners are this many pixels and the two pixels between them stretch, hence the size of
    // `2 * corner + 2`.
    const int corner = std::ceil(radius);
    platform::Picture picture(2 * corner + 2, 2 * corner + 2);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Measures how far a pixel's centre lies beyond the two middle pixels; `depth` is then
            // its distance inward from the outer edge. For radius 8 and width 2, the pixel (0, 8)
            // has depth 0.5 and is opaque, while (2, 8) has depth 2.5 and is clear.
            const Vec2 beyondMiddle = glm::abs(Vec2(x, y) + 0.5f - (corner + 1.f)) - 1.f;
            const float depth = corner - glm::length(glm::max(beyondMiddle, 0.f));
            const float coverage = std::clamp(std::min(depth, width - depth) + 0.5f, 0.f, 1.f);
            picture.at(x, y) = {255, 255, 255, static_cast<uint8_t>(coverage * 255)};
        }
    }
    return Sprite(Texture::fromPicture(std::move(picture))).withBorder(Border::all(corner));
}

class PageBuilder {
public:
    PageBuilder(Object& parent, const Sources& sources, Callback<const std::string&> onLink)
        : sources_(sources), onLink_(std::move(onLink)), parents_{{&parent, Vec2(0)}} {}

    void add(const Rect& rect, const Page::Box& box) {
        auto& image = place("Box", rect).add<Image>();
        image.color = box.color;
        image.cornerRadius = box.cornerRadius;
    }

    void add(const Rect& rect, const Page::Frame& frame) {
        // Half of the shorter side is the limit, so that opposite corners cannot overlap: a radius
        // of 50 in a 100 by 20 rectangle becomes 10.
        const float radius = std::min({frame.cornerRadius, rect.size().x / 2, rect.size().y / 2, kMaxFrameRadius});
        if (radius <= 0) return;
        // The ring is white and takes its colour from the image, so frames of different colours
        // share one.
        Sprite& ring = rings_[{radius, frame.width}];
        if (!ring) ring = ringSprite(radius, frame.width);
        auto& image = place("Frame", rect).add<Image>();
        image.sprite = ring;
        image.color = frame.color;
    }

    void add(const Rect& rect, const Page::Words& words) {
        auto& text = place("Words", rect).add<Text>();
        text.text = words.text;
        text.style = words.style;
        text.color = words.color;
        text.align = TextAlign::Left;
        text.overflow = Text::Overflow::None;
    }

    void add(const Rect& rect, const Page::Picture& picture) {
        // An address that recurs on the page reuses its sprite. Without a sprite, no object is
        // made.
        Sprite& sprite = pictures_[picture.address];
        const auto file = sources_.files.find(picture.address);
        if (!sprite && file != sources_.files.end()) sprite = Texture::fromFile(file->second, picture.address);
        if (sprite) place("Picture", rect).add<Image>().sprite = sprite;
    }

    void add(const Rect& rect, const Page::Link& link) {
        Object& object = place("Link", rect);
        object.add<TouchArea>().margin = kLinkMargin;
        // The callback has its own copies, since the builder is gone once `buildPage` returns.
        object.add<Button>().onClick.add({&object, [onLink = onLink_, address = link.address] { onLink(address); }});
    }

    void add(const Rect& rect, const Page::Clip& clip) {
        Object& object = place("Clip", rect);
        object.add<Mask>().cornerRadius = clip.cornerRadius;
        parents_.push_back({&object, rect.min});
    }

    void add(const Rect&, const Page::EndClip&) {
        // The first entry is the page's own parent and stays, because `place` needs one.
        if (parents_.size() > 1) parents_.pop_back();
    }

private:
    struct Parent {
        Object* object;
        Vec2 topLeft;
    };

    Object& place(std::string name, const Rect& rect) const {
        Object& object = parents_.back().object->addChild(std::move(name));
        object.anchorMin = object.anchorMax = object.pivot = {0, 1};
        // Pieces have page coordinates with y downward, objects have offsets from their parent
        // with y upward: (30, 50) inside a clip at (10, 20) becomes (20, -30).
        object.anchoredPosition = (rect.min - parents_.back().topLeft) * Vec2(1, -1);
        object.sizeDelta = rect.size();
        return object;
    }

    const Sources& sources_;
    Callback<const std::string&> onLink_;
    std::vector<Parent> parents_;
    std::map<std::string, Sprite> pictures_;
    std::map<std::pair<float, float>, Sprite> rings_;
};

}  // namespace

void buildPage(Object& parent, const Page& page, const Sources& sources, Callback<const std::string&> onLink) {
    PageBuilder builder(parent, sources, std::move(onLink));
    for (const Page::Piece& piece : page.pieces) {
        std::visit([&](const auto& content) { builder.add(piece.rect, content); }, piece.content);
    }
}

}  // namespace engine::web
