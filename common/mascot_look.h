#pragma once

#include <cstdint>

#include "common/roster.h"

namespace common {

/// How a talent's mascot looks, for its pictures and its model alike. Colours are 0xRRGGBB.
///
/// Duved is a rabbit, Quob a bear cub, Varro a fox, and Pomul a ball of fluff with two leaves for ears. All have a
/// large round head on a small body, and wear a neckerchief with a star.
struct MascotLook {
    /// What is painted on the head in the patch colour.
    enum class Marking { Plain, Mask, Heart, Eyepatch, Stripes, Forelock, Blaze, Spots };
    enum class Ears { Upright, OneTilted, Spread };
    enum class Eyes { Round, Sparkling, Smiling, Sleepy };

    Species species;
    uint32_t fur;
    uint32_t patch;
    uint32_t ear;     ///< Also a dog's and a cat's tail.
    uint32_t belly;   ///< Also the muzzle.
    uint32_t accent;  ///< The neckerchief: the talent's `symbolColor`.
    Marking marking;
    Ears ears;
    Eyes eyes;
};

/// No two of the `mascotOwners` have the same. Those who share the Pomul each see it in their own colour.
MascotLook mascotLook(const Talent& talent);

/// A talent's colour at full strength, for ties, ribbons and the like.
uint32_t symbolColor(TalentColor color);

}  // namespace common
