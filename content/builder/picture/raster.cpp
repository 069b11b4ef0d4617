/*
 * Wraps SVG text as an asset whose bytes are drawn by a callback, not while the asset is made. Its
 * key is a digest over the code, the library version, the format and the SVG text, so a change to
 * one of them gives another key.
 */
#include "content/builder/picture/raster.h"

#include <librsvg/rsvg.h>

#include <memory>

#include "content/builder/core/error.h"

namespace content {
namespace {

/// A file format, and the one option that we set when saving it.
struct Format {
    const char* extension;
    const char* name;
    const char* option;
    const char* value;
};

constexpr Format kPng{".png", "png", "compression", "6"};
constexpr Format kJpeg{".jpg", "jpeg", "quality", "90"};

template <class Type>
using Owned = std::unique_ptr<Type, decltype([](void* object) { g_object_unref(object); })>;

void check(GError* error) {
    if (!error) return;
    // The message is copied first because fail does not return, and the error has to be freed
    // before it.
    const std::string message = error->message;
    g_error_free(error);
    fail("{}", message);
}

std::string render(const std::string& svg, const Format& format) {
    GError* error = nullptr;
    const Owned<RsvgHandle> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    check(error);
    const Owned<GdkPixbuf> pixels(rsvg_handle_get_pixbuf(document.get()));
    if (!pixels) fail("the picture cannot be drawn");

    gchar* data = nullptr;
    gsize size = 0;
    gdk_pixbuf_save_to_buffer(pixels.get(), &data, &size, format.name, &error, format.option, format.value, nullptr);
    check(error);
    // Built with the size, as picture data may hold zero bytes; the buffer belongs to us and is
    // freed with g_free.
    std::string bytes(data, size);
    g_free(data);
    return bytes;
}

Asset picture(std::string svg, const Format& format) {
    static const std::string code = codeDigest("picture/raster") + LIBRSVG_VERSION;
    // Has to be computed before the next line moves the text away. The callback keeps a reference
    // to the format, so that must be one of the constants above.
    std::string key = digest(code + format.name + svg);
    return {format.extension, std::move(key), [svg = std::move(svg), &format] { return render(svg, format); }};
}

}  // namespace

Asset png(std::string svg) { return picture(std::move(svg), kPng); }

Asset jpeg(std::string svg) { return picture(std::move(svg), kJpeg); }

}  // namespace content
