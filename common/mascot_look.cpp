/*
 * Derives a look from the roster alone, so a talent gets the same one at each call. Its rank among
 * the earlier talents of its species and colour shifts coat, marking, ears and eyes, which sets
 * look-alikes apart; reordering the roster therefore changes looks. The colour tables are indexed
 * by the value of `TalentColor` and must keep its order.
 */
#include "common/mascot_look.h"

#include <algorithm>

namespace common {
namespace {

struct Coat {
    uint32_t fur;
    uint32_t patch;
};

constexpr int kCoatsPerColor = 4;
constexpr int kWhiteCoat = 1;
constexpr int kMarkings = 8;
constexpr int kEarKinds = 3;
constexpr uint32_t kBelly = 0xfffaf2;

// By talent colour: a clear coat, a white one with coloured patches, a deep one and a neighbouring shade.
constexpr Coat kCoats[][kCoatsPerColor] = {
    {{0x9bd5ff, 0x62aef0}, {0xfafcff, 0x8cc8fa}, {0x7aa8f2, 0xdcebff}, {0xb9ecf5, 0x62c2dc}},
    {{0xffdf7e, 0xf5b545}, {0xfffaf0, 0xffd166}, {0xffb968, 0xfff0cf}, {0xf1d6ac, 0xcf9c62}},
    {{0xa6e6ae, 0x66c488}, {0xfafff7, 0x98dfa4}, {0x6fcfb4, 0xdcf8ea}, {0xd3ec96, 0x98c65c}},
    {{0xd3b8f7, 0xa985e0}, {0xfdfaff, 0xc7a8f2}, {0xab8ce6, 0xeee2ff}, {0xeec2f0, 0xcb88d6}},
    {{0xffabbd, 0xf57a96}, {0xfff8f8, 0xff97a8}, {0xf98580, 0xffe3dc}, {0xffc9b8, 0xf28d78}},
    {{0xd2d8e5, 0x9ca6be}, {0xfcfcff, 0xaab2c6}, {0x9ba3ba, 0xe9ecf4}, {0xdcd3cf, 0xa5958f}},
};

/// How many talents before this one have a mascot of the same species and colour. It is below `kMarkings`.
int lookAlikesBefore(const Talent& talent) {
    // Counts by address from the start of the roster, so `talent` must be an element of
    // `talents()` itself; a copy would make the range invalid.
    return static_cast<int>(std::count_if(talents().data(), &talent, [&](const Talent& other) {
        return other.color == talent.color && other.unit->species == talent.unit->species;
    }));
}

}  // namespace

MascotLook mascotLook(const Talent& talent) {
    using enum MascotLook::Eyes;
    // Repeats weight the choice: Round fills three of the seven places, Smiling and Sleepy one
    // each.
    constexpr MascotLook::Eyes kEyes[] = {Round, Sparkling, Smiling, Round, Sleepy, Sparkling, Round};

    const int rank = lookAlikesBefore(talent);
    const int color = static_cast<int>(talent.color);
    const int species = static_cast<int>(talent.unit->species);
    // The Pomul starts at the white coat: ranks 0 to 3 take coats 1, 2, 3 and 0.
    const int firstCoat = talent.unit->species == Species::Pomul ? kWhiteCoat : 0;
    const int coatIndex = (firstCoat + rank) % kCoatsPerColor;
    const Coat coat = kCoats[color][coatIndex];
    // Ranks 0 and 4 share a coat, but their markings lie four apart, so ranks below `kMarkings`
    // stay distinct. Rank 4 with colour 2 and species 1 gives 15 % 8 = 7, Spots.
    return {
        .species = talent.unit->species,
        .fur = coat.fur,
        .patch = coat.patch,
        .ear = coatIndex == kWhiteCoat ? coat.patch : coat.fur,
        .belly = kBelly,
        .accent = symbolColor(talent.color),
        .marking = static_cast<MascotLook::Marking>((rank + 3 * color + 5 * species) % kMarkings),
        .ears = static_cast<MascotLook::Ears>((rank + talent.member - 1) % kEarKinds),
        .eyes = kEyes[(talent.mascotNumber + rank + 5) % std::size(kEyes)],
    };
}

uint32_t symbolColor(TalentColor color) {
    constexpr uint32_t kColors[] = {0x45aaf0, 0xffbf3c, 0x3cc79a, 0xaa7ae6, 0xf5586e, 0x94a0ba};
    return kColors[static_cast<int>(color)];
}

}  // namespace common
