#include "platform/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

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

/// SDL_image would otherwise load its codecs on first use, which is not safe from two threads.
void loadCodecs() { [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

Surface converted(SDL_Surface* surface, Uint32 format) {
    return {surface ? SDL_ConvertSurfaceFormat(surface, format, 0) : nullptr, SDL_FreeSurface};
}

size_t appendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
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
    if (!measurePicture(file)) return std::nullopt;
    loadCodecs();

    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return std::nullopt;
    const Surface loaded(file.starts_with(kPngSignature) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream),
                         SDL_FreeSurface);
    SDL_RWclose(stream);
    const Surface rgba = converted(loaded.get(), SDL_PIXELFORMAT_RGBA32);
    if (!rgba) return std::nullopt;

    Picture picture(rgba->w, rgba->h);
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(&picture.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    picture.width * sizeof(Rgba));
    }
    return picture;
}

std::string encodePng(const Picture& picture, PngChannels channels) {
    if (picture.empty()) return {};
    loadCodecs();

    Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(picture.pixels.data()), picture.width, picture.height, 32,
                                           picture.width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (channels == PngChannels::Rgb) surface = converted(surface.get(), SDL_PIXELFORMAT_RGB24);

    std::string file;
    SDL_RWops stream{};
    stream.write = appendToString;
    stream.hidden.unknown.data1 = &file;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
    return file;
}

}  // namespace platform
