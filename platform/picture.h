#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One pixel. The colour is not premultiplied by the opacity.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// Pixels in memory, row by row from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Picture() = default;
    Picture(int width, int height, Rgba fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    bool empty() const { return pixels.empty(); }
    Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// The part that starts at (`x`, `y`) from the top left, cut down to what lies inside the picture.
    Picture cropped(int x, int y, int width, int height) const;
};

/// Files that claim a longer side than this are refused before anything is decoded.
inline constexpr int kMaxPictureSide = 4096;

/// The size that a PNG or JPEG file claims, from its header alone. Nothing for other, damaged or oversized files.
std::optional<PictureSize> measurePicture(std::string_view file);

/// The pixels of a PNG or JPEG file. Nothing for other, damaged or oversized files. Safe on any thread.
std::optional<Picture> decodePicture(std::string_view file);

enum class PngChannels { Rgb, Rgba };

/// The bytes of a PNG file; empty for an empty picture. Safe on any thread.
std::string encodePng(const Picture& picture, PngChannels channels = PngChannels::Rgba);

}  // namespace platform
