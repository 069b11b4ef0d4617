/*
 * Turns the setting "app.environment" into a mode and looks that mode's addresses up at each call,
 * so that `ModeChange` takes effect with the next request for an address.
 */
#include "app/backend/setting.h"

#include <algorithm>
#include <array>

#include "platform/log.h"
#include "platform/settings.h"

namespace app {
namespace {

using platform::settings;

// In the order of `ReleaseMode`.
constexpr std::array<std::string_view, 6> kNames{"Release", "Staging", "Debug", "Vusk", "Pirel", "Oltrane"};

platform::Addresses addressesOf(Setting::ReleaseMode mode) {
    return settings().addresses(kNames[static_cast<size_t>(mode)]);
}

// In staging mode these stay on Release while `GetServerURL` gives the Staging address.
platform::Addresses cloudAddresses() {
    return addressesOf(Setting::isStg ? Setting::ReleaseMode::Release : Setting::_ReleaseMode());
}

}  // namespace

Setting::ReleaseMode Setting::_ReleaseMode() {
    // The index in `kNames` is the enum value: "Debug" is found at 2, which is
    // `ReleaseMode::Debug`.
    const auto found = std::ranges::find(kNames, settings().text("app.environment"));
    return isStg || found == kNames.end() ? ReleaseMode::Staging : static_cast<ReleaseMode>(found - kNames.begin());
}

void Setting::ModeChange() {
    platform::logs::info("モードチェンジ！！！");
    isStg = true;
}

std::string Setting::GetServerURL() { return addressesOf(_ReleaseMode()).api; }

std::string Setting::GetRealTimeDBURL() { return cloudAddresses().database; }

std::string Setting::GetStrageURL() { return cloudAddresses().storage; }

}  // namespace app
