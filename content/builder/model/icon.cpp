// The builder runs without a graphics context, so icons are drawn here, flat and in the manner of the engine.

#include <algorithm>

#include "content/builder/model/figure.h"
#include "platform/picture.h"

namespace content {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;
using platform::Picture;
using Point = Figure::Point;

constexpr int kSide = 200;
// Samples along one side of a pixel: nine make up a pixel, and the easel is 600 samples wide and
// high.
constexpr int kSamples = 3;
constexpr int kFine = kSide * kSamples;
constexpr float kFilledShare = 0.86f;
// In samples, so 2.6 pixels. The share above leaves 42 samples free at either end of the longer
// extent, which is room enough for these 7.8.
constexpr float kOutline = 2.6f * kSamples;
constexpr vec3 kToLight{-0.42f, 0.6f, -0.68f};
constexpr vec3 kShade{0.89f, 0.85f, 0.92f};
constexpr vec4 kOutlineShade{0.56f, 0.47f, 0.56f, 1};

// Twice the signed area of the triangle that the two span from the origin, positive when `b` lies
// counterclockwise of `a` with y up.
float wedge(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

vec4 texel(const Picture& picture, vec2 uv) {
    // A `uv` of 1 would land one pixel past the edge; the clamp keeps it, and whatever lies
    // further out, on the border pixel.
    const platform::Rgba pixel = picture.at(std::clamp<int>(uv.x * picture.width, 0, picture.width - 1),
                                            std::clamp<int>(uv.y * picture.height, 0, picture.height - 1));
    return vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.f;
}

class Easel {
public:
    /// The points are in samples, y up. Only what faces the viewer is drawn.
    void draw(const Figure::Surface& surface, const Picture* picture) {
        for (size_t i = 0; i < surface.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return surface.points[surface.indices[i + k]]; };
            triangle(corner(0), corner(1), corner(2), surface.finish, picture);
        }
    }

    Picture finished() const {
        Picture picture(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                vec4 sum(0);
                // Goes through the pixel's samples row by row: `i` = 5 is row 1, column 2.
                for (int i = 0; i < kSamples * kSamples; ++i)
                    sum += colors_[(y * kSamples + i / kSamples) * kFine + x * kSamples + i % kSamples];
                if (sum.a <= 0) continue;
                // Dividing by the summed alpha undoes the premultiplying, so empty samples lower
                // the opacity but do not darken the rim. Three opaque samples of nine give their
                // own mean colour at a third of full alpha.
                const glm::vec<4, uint8_t> bytes(vec4(vec3(sum) / sum.a, sum.a / (kSamples * kSamples)) * 255.f);
                picture.at(x, kSide - 1 - y) = {bytes.r, bytes.g, bytes.b, bytes.a};
            }
        }
        return picture;
    }

private:
    void triangle(const Point& a, const Point& b, const Point& c, const Figure::Finish& finish,
                  const Picture* picture) {
        const float area = wedge(b.position - a.position, c.position - a.position);
        // Corners that run clockwise, with y up, face the viewer. Leaving at zero also keeps the
        // division by `area` below defined.
        if (area >= 0) return;
        const glm::ivec2 least = glm::max(vec2(glm::min(a.position, glm::min(b.position, c.position))), 0.f);
        const glm::ivec2 most = glm::min(vec2(glm::max(a.position, glm::max(b.position, c.position))), kFine - 1.f);
        for (int y = least.y; y <= most.y; ++y) {
            for (int x = least.x; x <= most.x; ++x) {
                const vec3 here(x + 0.5f, y + 0.5f, 0);
                const vec3 pa = a.position - here, pb = b.position - here, pc = c.position - here;
                // Each weight is the share of the triangle that lies opposite its corner. The
                // three sum to 1, and a negative one puts the sample outside.
                const vec3 weights = vec3(wedge(pb, pc), wedge(pc, pa), wedge(pa, pb)) / area;
                if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
                const auto mixed = [&](auto field) {
                    return a.*field * weights.x + b.*field * weights.y + c.*field * weights.z;
                };
                const float depth = mixed(&Point::position).z;
                // The smaller z is nearer. On a tie the later triangle is drawn over the earlier.
                if (depth > depths_[y * kFine + x]) continue;
                vec4 color = mixed(&Point::color) * (picture ? texel(*picture, mixed(&Point::uv)) : vec4(1));
                // The step from shade to light is narrow: a dot product up to 0.06 is full shade,
                // and from 0.26 on it is full light.
                const float light =
                    finish.lit ? std::clamp(glm::dot(mixed(&Point::normal), kToLight) * 5 - 0.3f, 0.f, 1.f) : 1;
                // A blended surface is tested against the depths but leaves them alone, so it
                // hides nothing drawn after it. An opaque one ignores the alpha of its colour and
                // picture.
                if (!finish.blended) color.a = 1, depths_[y * kFine + x] = depth;
                vec4& below = colors_[y * kFine + x];
                below = glm::mix(below, vec4(vec3(color) * glm::mix(kShade, vec3(1), light), 1), color.a);
            }
        }
    }

    /// Premultiplied.
    std::vector<vec4> colors_ = std::vector<vec4>(kFine * kFine, vec4(0));
    std::vector<float> depths_ = std::vector<float>(kFine * kFine, INFINITY);
};

/// The figure's surfaces without its shadows and glows, turned and scaled to fill the easel; opaque ones first.
std::vector<Figure::Surface> framed(const Figure& figure) {
    std::vector<Figure::Surface> surfaces;
    for (const Figure::Node& node : figure.nodes) {
        std::ranges::copy_if(node.surfaces, std::back_inserter(surfaces), [](const Figure::Surface& surface) {
            return !surface.finish.blended || surface.finish.picture >= 0;
        });
    }
    // Blended colours mix with what is already on the easel, so the opaque ones must come first.
    // Being stable, the sort keeps the figure's order within both groups.
    std::ranges::stable_sort(surfaces, {}, [](const Figure::Surface& surface) { return surface.finish.blended; });

    vec3 least(INFINITY), most(-INFINITY);
    for (Figure::Surface& surface : surfaces) {
        for (Point& point : surface.points) {
            point.position = figure.iconView * point.position;
            point.normal = glm::normalize(figure.iconView * point.normal);
            least = glm::min(least, point.position);
            most = glm::max(most, point.position);
        }
    }
    // Only width and height count. A figure 2 wide and 4 high gets 516 / 4 = 129 samples per unit.
    const float scale = kFine * kFilledShare / std::max(most.x - least.x, most.y - least.y);
    for (Figure::Surface& surface : surfaces) {
        for (Point& point : surface.points)
            point.position = (point.position - (least + most) / 2.f) * scale + kFine / 2.f;
    }
    return surfaces;
}

Figure::Surface outlineOf(Figure::Surface surface) {
    const auto ink = surface.finish.outlineColor;
    for (Point& point : surface.points) {
        point.position += point.normal * kOutline;
        point.color = ink ? vec4(*ink >> 16, *ink >> 8 & 255, *ink & 255, 255) / 255.f : point.color * kOutlineShade;
    }
    // With the winding turned round, only the far side of the swollen copy is drawn. It lies
    // behind the surface itself, so the depth test leaves just the rim that sticks out.
    std::ranges::reverse(surface.indices);
    surface.finish.lit = false;
    return surface;
}

std::string render(const Figure& figure) {
    std::vector<Picture> pictures;
    for (const Asset& picture : figure.pictures) pictures.push_back(platform::decodePicture(picture.make()).value());
    Easel easel;
    for (const Figure::Surface& surface : framed(figure)) {
        easel.draw(surface, surface.finish.picture < 0 ? nullptr : &pictures[surface.finish.picture]);
        if (surface.finish.outline > 0) easel.draw(outlineOf(surface), nullptr);
    }
    return platform::encodePng(easel.finished());
}

}  // namespace

Asset icon(Figure figure) {
    // Must be taken before the capture below moves the figure away. The drawing itself waits until
    // the asset is made.
    std::string key = digest("icon" + figure.key);
    return {".png", std::move(key), [figure = std::move(figure)] { return render(figure); }};
}

}  // namespace content
