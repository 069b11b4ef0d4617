#pragma once

#include "engine/audio/audio.h"
#include "engine/render/fonts.h"
#include "engine/render/texture.h"

#include <string>
#include <string_view>

namespace engine {

/// How files become assets of type `T`, a cheap copyable value that is empty when made by default.
/// Specialise it to make a new type loadable as a resource and from bundles:
///
///     kExtensions         the file endings to look for, in order
///     decode(file, name)  the asset, or an empty one for a damaged file
///     shared(asset)       whether anything but this one copy still uses its data
template <class T>
struct AssetType;

template <>
struct AssetType<Sprite> {
    static constexpr std::string_view kExtensions[] = {".png", ".jpg", ".jpeg"};
    static Sprite decode(std::string file, std::string name) {
        return Texture::fromFile(std::move(file), std::move(name));
    }
    static bool shared(const Sprite& sprite) { return sprite.texture.use_count() > 1; }
};

template <>
struct AssetType<Clip> {
    static constexpr std::string_view kExtensions[] = {".ogg", ".wav"};
    static Clip decode(std::string file, std::string name) { return Clip::fromFile(std::move(file), std::move(name)); }
    static bool shared(const Clip& clip) { return clip.shared(); }
};

template <>
struct AssetType<std::string> {
    static constexpr std::string_view kExtensions[] = {".txt", ".json", ".csv", ".tsv", ".html", ".xml", ".bytes"};
    static std::string decode(std::string file, const std::string&) { return file; }
    static bool shared(const std::string&) { return false; }
};

template <>
struct AssetType<Font> {
    static constexpr std::string_view kExtensions[] = {".otf", ".ttf"};
    static Font decode(std::string file, std::string name) { return Font::fromFile(file, std::move(name)); }
    static bool shared(const Font&) { return false; }
};

}  // namespace engine
