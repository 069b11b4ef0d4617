#pragma once

#include <string>
#include <string_view>

namespace app {

/// Converts between a talent's code, display name, mascot number, mascot name, icon bundle and home colour.
///
/// Keys are compared exactly. A lookup that finds nothing gives `kMiss`, without any prefix.
class TalentDataConveter {
public:
    /// The interface's tint for a favourite talent.
    struct HomeColor {
        float _hue = 0;        ///< A turn in degrees.
        float _sturation = 0;  ///< A factor.
    };

    static constexpr std::string_view kMiss = "TalentNameToDataNameConveter Convertエラー";

    /// Display name to the prefix `dataname` and the code.
    static std::string TalentNameToDataNameConvert(std::string_view talentName, std::string_view dataname);

    /// A name that ends in a code ("0305", "tr0305") to the display name.
    static std::string Convert2(std::string_view DateName);

    /// A name that ends in a code to the bundle that holds the talent's icon.
    static std::string ConvertToGroup(std::string_view DateName);

    /// A bare code to the home colour; both fields are 0 for a miss.
    static HomeColor TalentIdToHomeColorData(std::string_view DateName);

    /// A bare code to the prefix `dataname` and the mascot number.
    static std::string TalentNameToMascotDataConvert(std::string_view talentName, std::string_view dataname);

    /// A bare mascot number to the prefix `dataname` and the code.
    static std::string MascotDataToTalentDataConvert(std::string_view talentName, std::string_view dataname);

    /// A display name of units 01 to 12, or the shared mascot's nickname, to the mascot's name.
    static std::string ConvertToMascotName(std::string_view DateName);
};

}  // namespace app
