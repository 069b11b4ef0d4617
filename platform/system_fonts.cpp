#include "platform/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <mutex>

namespace platform::system_fonts {
namespace {

std::mutex mutex;

template <typename T, void (*Free)(T*)>
struct Freed {
    void operator()(T* p) const { Free(p); }
};
using Configuration = std::unique_ptr<FcConfig, Freed<FcConfig, FcConfigDestroy>>;
using Pattern = std::unique_ptr<FcPattern, Freed<FcPattern, FcPatternDestroy>>;
using CharSet = std::unique_ptr<FcCharSet, Freed<FcCharSet, FcCharSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Freed<FcFontSet, FcFontSetDestroy>>;

/// Read once, on the first character that needs it, since reading the desktop's fonts takes a while. Let go of at
/// exit, where what it holds would otherwise count as lost.
FcConfig* configuration() {
    static const Configuration config(FcInitLoadConfigAndFonts());
    return config.get();
}

}  // namespace

std::optional<FontFile> with(char32_t character) {
    const std::scoped_lock lock(mutex);
    FcConfig* config = configuration();
    if (!config) return std::nullopt;

    const Pattern pattern(FcPatternCreate());
    const CharSet wanted(FcCharSetCreate());
    if (!pattern || !wanted || !FcCharSetAddChar(wanted.get(), character)) return std::nullopt;
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    // The best match need not have the character, so the first in the desktop's order that does is taken.
    FcResult result = FcResultMatch;
    const FontSet fonts(FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));
    if (!fonts) return std::nullopt;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcCharSet* has = nullptr;
        FcChar8* path = nullptr;
        int index = 0;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, character)) {
            continue;
        }
        if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch || !path) continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        return FontFile{reinterpret_cast<const char*>(path), index};
    }
    return std::nullopt;
}

}  // namespace platform::system_fonts
