/*
 * Looks a key up in the common roster and returns one field of the talent found, as text or as a
 * colour. The helpers turn the key into a talent pointer, null for a miss, and the public methods
 * turn that pointer into the result or `kMiss`. Nothing is stored between calls.
 */
#include "app/profile/roster/talent_data_conveter.h"

#include <charconv>

#include "common/roster.h"
#include "platform/log.h"

namespace app {
namespace {

// Takes the last four characters as the code: "tr0305" has six, so `substr(2)` gives "0305". The
// length check also keeps the subtraction from wrapping below zero.
const common::Talent* talentByEnding(std::string_view name) {
    constexpr size_t kCodeLength = 4;
    return name.size() < kCodeLength ? nullptr : common::talentByCode(name.substr(name.size() - kCodeLength));
}

// Accepts just the plain decimal form by printing the parsed number and comparing. "7" passes;
// "07" and "7a" both parse as 7 but differ from "7", and empty or overflowing text leaves 0, which
// differs from the input.
const common::Talent* talentByMascotNumber(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return text == std::to_string(number) ? common::talentByMascotNumber(number) : nullptr;
}

std::string miss() { return std::string(TalentDataConveter::kMiss); }

std::string prefixedCode(std::string_view prefix, const common::Talent* talent) {
    return talent ? std::string(prefix) + talent->code : miss();
}

}  // namespace

std::string TalentDataConveter::TalentNameToDataNameConvert(std::string_view talentName, std::string_view dataname) {
    return prefixedCode(dataname, common::talentByName(talentName));
}

std::string TalentDataConveter::Convert2(std::string_view DateName) {
    const auto* talent = talentByEnding(DateName);
    return talent ? std::string(talent->name) : miss();
}

// Reads `unit` straight from the talent found, so a roster entry must have one.
std::string TalentDataConveter::ConvertToGroup(std::string_view DateName) {
    const auto* talent = talentByEnding(DateName);
    return talent ? talent->unit->iconBundle : miss();
}

TalentDataConveter::HomeColor TalentDataConveter::TalentIdToHomeColorData(std::string_view DateName) {
    const auto* talent = common::talentByCode(DateName);
    if (!talent) return {};
    if (talent->color == common::TalentColor::Green) platform::logs::debug("Green");
    const common::Tint tint = common::tintOf(talent->color);
    return {tint.hue, tint.saturation};
}

std::string TalentDataConveter::TalentNameToMascotDataConvert(std::string_view talentName, std::string_view dataname) {
    const auto* talent = common::talentByCode(talentName);
    return talent ? std::string(dataname) + std::to_string(talent->mascotNumber) : miss();
}

std::string TalentDataConveter::MascotDataToTalentDataConvert(std::string_view talentName, std::string_view dataname) {
    return prefixedCode(dataname, talentByMascotNumber(talentName));
}

// The shared nickname is answered before the roster is searched, and comes back unchanged. A
// talent without a mascot name counts as a miss.
std::string TalentDataConveter::ConvertToMascotName(std::string_view DateName) {
    if (DateName == common::kPomulNickname) return std::string(DateName);
    const auto* talent = common::talentByName(DateName);
    return talent && !talent->mascotName.empty() ? std::string(talent->mascotName) : miss();
}

}  // namespace app
