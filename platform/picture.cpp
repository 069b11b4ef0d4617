#include "platform/picture.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/library.h"

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

uint32_t bigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

std::optional<PictureSize> bounded(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> measurePng(std::string_view file) {
    if (file.size() < 24 || file.substr(12, 4) != "IHDR") return std::nullopt;
    return bounded(bigEndian(file.substr(16, 4)), bigEndian(file.substr(20, 4)));
}

bool startsJpegFrame(uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<PictureSize> measureJpeg(std::string_view file) {
    size_t at = kJpegSignature.size();
    while (at + 9 <= file.size() && file[at] == '\xff') {
        const uint8_t marker = file[at + 1];
        if (startsJpegFrame(marker))
            return bounded(bigEndian(file.substr(at + 7, 2)), bigEndian(file.substr(at + 5, 2)));
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) break;  // Has no place before the frame.
        at += marker == 0xff ? 1 : 2 + bigEndian(file.substr(at + 2, 2));
    }
    return std::nullopt;
}

/// SDL's picture library, for JPEG files only. It is opened when the first one is decoded, as it brings a dozen
/// libraries of its own; PNG files, which everything at start is, are read by libpng itself.
struct SdlImage {
    Library library{"libSDL2_image-2.0.so.0"};
    PLATFORM_LIBRARY_FUNCTION(library, IMG_Init);
    PLATFORM_LIBRARY_FUNCTION(library, IMG_LoadJPG_RW);

    // It would otherwise load its codec on first use, which is not safe from two threads.
    SdlImage() { IMG_Init(IMG_INIT_JPG); }
};

SdlImage& sdlImage() { return functionsOf<SdlImage>(); }

std::optional<Picture> decodeJpeg(std::string_view file) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return std::nullopt;
    const Surface loaded(sdlImage().IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Picture picture(rgba->w, rgba->h);
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(&picture.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    picture.width * sizeof(Rgba));
    }
    return picture;
}

std::optional<Picture> decodePng(std::string_view file, PictureSize size) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    // Without a gAMA chunk the library takes 16-bit samples to be linear and brightens them; every other reader,
    // and our own 8-bit files, take them as sRGB.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (image.width != unsigned(size.width) || image.height != unsigned(size.height)) {
        png_image_free(&image);
        return std::nullopt;
    }
    Picture picture(size.width, size.height);
    // Frees what it holds, whether it succeeds or not.
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) return std::nullopt;
    return picture;
}

}  // namespace

Picture Picture::cropped(int x, int y, int cropWidth, int cropHeight) const {
    const int left = std::clamp(x, 0, width);
    const int top = std::clamp(y, 0, height);
    Picture part(std::clamp(x + cropWidth, left, width) - left, std::clamp(y + cropHeight, top, height) - top);
    if (part.empty()) return {};
    for (int row = 0; row < part.height; ++row) std::copy_n(&at(left, top + row), part.width, &part.at(0, row));
    return part;
}

std::optional<PictureSize> measurePicture(std::string_view file) {
    if (file.starts_with(kPngSignature)) return measurePng(file);
    if (file.starts_with(kJpegSignature)) return measureJpeg(file);
    return std::nullopt;
}

std::optional<Picture> decodePicture(std::string_view file) {
    const auto size = measurePicture(file);
    if (!size) return std::nullopt;
    return file.starts_with(kPngSignature) ? decodePng(file, *size) : decodeJpeg(file);
}

std::string encodePng(const Picture& picture, PngChannels channels) {
    if (picture.empty()) return {};
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.width),
                    .height = static_cast<png_uint_32>(picture.height),
                    .format = channels == PngChannels::Rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA};
    std::vector<uint8_t> rgb;
    const void* pixels = picture.pixels.data();
    if (channels == PngChannels::Rgb) {
        rgb.reserve(picture.pixels.size() * 3);
        for (const Rgba& pixel : picture.pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
        pixels = rgb.data();
    }
    // Once to learn the size, then to write.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr)) return {};
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels, 0, nullptr)) return {};
    file.resize(size);
    return file;
}

}  // namespace platform
