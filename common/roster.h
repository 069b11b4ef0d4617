#pragma once

#include <span>
#include <string>
#include <string_view>

/// The agency's 13 units, their 85 talents and the talents' mascots: fixed facts that the app, the server and the
/// content builder share. Every lookup compares exactly, takes constant time and gives null for a miss.
namespace common {

/// The colour the interface takes on when the talent is the user's favourite.
enum class TalentColor { Blue, Yellow, Green, Purple, Red, Gray };

/// What turns the interface's sky blue into a talent's colour.
struct Tint {
    float hue;         ///< Degrees, turned downward.
    float saturation;  ///< A factor.
};

/// The kinds of mascot, in the order in which the pickers offer them as groups.
enum class Species { Duved, Dog, Quob, Cat, Pomul, Varro };

inline constexpr Species kAllSpecies[] = {Species::Duved, Species::Dog,   Species::Quob,
                                          Species::Cat,   Species::Pomul, Species::Varro};

/// The talent code of "nothing chosen". No talent has it.
inline constexpr std::string_view kNoTalent = "0000";

/// Units 12 and 13 share one mascot. It is shown as this talent's, under a nickname.
inline constexpr std::string_view kPomulTalent = "1301";
inline constexpr std::string_view kPomulNickname = "ポムルさん";
inline constexpr int kPomulNumber = 66;

struct Talent;

struct Unit {
    int number;                       ///< 1 to 13.
    std::string_view word;            ///< "Brennock"
    std::string_view displayName;     ///< "ブレノック"
    std::string iconBundle;           ///< "brennock_talent_icon"
    Species species;                  ///< Of its members' mascots.
    std::span<const Talent> members;  ///< In code order.
};

struct Birthday {
    int month;
    int day;
};

struct Talent {
    std::string code;  ///< Two digits for the unit and two for the member: "0305".
    const Unit* unit;
    int member;                   ///< From 1.
    std::string_view name;        ///< Unique.
    std::string_view mascotName;  ///< Empty in unit 13.
    int mascotNumber;             ///< 2 to 66: what the server stores.
    TalentColor color;
    Birthday birthday;
};

/// In number order.
std::span<const Unit> units();

/// In code order.
std::span<const Talent> talents();

/// The 65 talents who have a mascot that can be chosen, in the order of the mascot numbers.
std::span<const Talent* const> mascotOwners();

/// Those of them whose mascot is of this species.
std::span<const Talent* const> mascotOwners(Species species);

const Talent* talentByCode(std::string_view code);
const Talent* talentByName(std::string_view name);
const Talent* talentByMascotNumber(int number);

/// What the user is told the talent's mascot is called: its own name, or the shared mascot's nickname.
std::string_view mascotDisplayName(const Talent& talent);

/// "Duved", "Dog", "Quob", "Cat", "Pomul" or "Varro".
std::string_view speciesWord(Species species);

/// The title of the species' group, in Japanese.
std::string_view speciesDisplayName(Species species);

/// "Blue", "Yellow", "Green", "purple", "Red" or "Gray".
std::string_view colorWord(TalentColor color);

Tint tintOf(TalentColor color);

}  // namespace common
