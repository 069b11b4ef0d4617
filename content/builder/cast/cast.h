#pragma once

#include <string>
#include <string_view>

#include "content/builder/picture/svg.h"

/// Pictures of the talents and their mascots, by talent code. An unknown code or word fails the build.
///
/// A `…Svg` is a whole document on transparent ground, for `png`. A `…Figure` is a fragment to be placed by a
/// template; its origin is the middle of the face.
namespace content {

/// For a talent 400 × 400, 520 × 620 (cut at the bottom edge) and 600 × 1320; for a mascot 320 × 320 (the head alone),
/// 340 × 340 and 340 × 400.
enum class Framing { Face, Bust, Full };

struct Acting {
    /// usual, smile, laugh, wink, surprised, sad, angry, shy or thinking: the files of art/talent/expressions.
    std::string expression = "usual";
    /// rest, hip, proud, wave, peace or cheer: the files of art/talent/poses. Empty for the talent's own favourite.
    /// Only "rest" and "hip" suit a face or a bust, which would cut a raised hand.
    std::string pose;
};

std::string talentSvg(std::string_view code, Framing framing, const Acting& acting = {});

/// Reaches from -240 (hair) over 145 (chin) to 1170 (soles), and 300 to each side at most.
std::string talentFigure(std::string_view code, const Acting& acting = {});

std::string mascotSvg(std::string_view code, Framing framing);

/// Reaches from -200 (a rabbit's ears) over 85 (chin) to 185 (feet). `Framing::Face` leaves the body out.
std::string mascotFigure(std::string_view code, Framing framing = Framing::Full);

/// What the templates of art/mascot are filled in with: species, marking, eyes, the ears' angles and the colours.
SvgValues mascotValues(std::string_view code);

/// The talent's own colour as "#rrggbb".
std::string accentOf(std::string_view code);

/// Lets templates say `{{talent CODE [EXPRESSION [POSE]]}}`, `{{mascot CODE}}` and `{{mascot_head CODE}}`.
void defineCastFunctions();

}  // namespace content
