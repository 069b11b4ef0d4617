#include "platform/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <mutex>
#include <unordered_map>

namespace platform::system_fonts {
namespace {

/// Fonts after these many that have a character are not needed: one of the first is always usable.
constexpr int kMostCandidates = 8;

std::mutex mutex;
std::unordered_map<char32_t, std::vector<FontFile>> found;
size_t searchCount = 0;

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

std::vector<FontFile> search(char32_t character) {
    FcConfig* config = configuration();
    if (!config) return {};

    const Pattern pattern(FcPatternCreate());
    const CharSet wanted(FcCharSetCreate());
    if (!pattern || !wanted || !FcCharSetAddChar(wanted.get(), character)) return {};
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    // The best match need not have the character, so those in the desktop's order that do are taken.
    ++searchCount;
    FcResult result = FcResultMatch;
    const FontSet fonts(FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));
    std::vector<FontFile> files;
    if (!fonts) return files;
    for (int i = 0; i < fonts->nfont && std::ssize(files) < kMostCandidates; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcCharSet* has = nullptr;
        FcChar8* path = nullptr;
        int index = 0;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, character)) {
            continue;
        }
        if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch || !path) continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        files.push_back({reinterpret_cast<const char*>(path), index});
    }
    return files;
}

}  // namespace

const std::vector<FontFile>& with(char32_t character) {
    const std::scoped_lock lock(mutex);
    // Entries are never removed, so a reference stays good after the lock is let go.
    const auto known = found.find(character);
    return known != found.end() ? known->second : found.emplace(character, search(character)).first->second;
}

size_t searches() {
    const std::scoped_lock lock(mutex);
    return searchCount;
}

}  // namespace platform::system_fonts
