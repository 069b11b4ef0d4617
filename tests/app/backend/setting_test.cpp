#include "app/backend/setting.h"

#include <gtest/gtest.h>

#include "platform/settings.h"

namespace app {
namespace {

using Mode = Setting::ReleaseMode;

/// Gives every environment addresses of its own, named after it.
void setAddresses() {
    for (const std::string environment : {"Release", "Staging", "Vusk", "Pirel", "Oltrane"}) {
        for (const std::string service : {"api", "database", "storage"}) {
            platform::settings().set(fmt::format("addresses.{}.{}", environment, service),
                                     fmt::format("https://{}.example/{}/", environment, service));
        }
    }
}

/// The three addresses, by the environment that each belongs to.
std::string hosts() {
    const auto host = [](const std::string& address) { return address.substr(8, address.find('.') - 8); };
    return host(Setting::GetServerURL()) + " " + host(Setting::GetRealTimeDBURL()) + " " +
           host(Setting::GetStrageURL());
}

TEST(Setting, EachEnvironmentHasItsOwnAddressesAndDebugThoseOfStaging) {
    setAddresses();
    const std::tuple<const char*, Mode, const char*> cases[] = {
        {"Release", Mode::Release, "Release Release Release"}, {"Staging", Mode::Staging, "Staging Staging Staging"},
        {"Debug", Mode::Debug, "Staging Staging Staging"},     {"Vusk", Mode::Vusk, "Vusk Vusk Vusk"},
        {"Pirel", Mode::Pirel, "Pirel Pirel Pirel"},           {"Oltrane", Mode::Oltrane, "Oltrane Oltrane Oltrane"},
        {"release", Mode::Staging, "Staging Staging Staging"},
    };
    for (const auto& [environment, mode, expected] : cases) {
        platform::settings().set("app.environment", environment);
        EXPECT_EQ(Setting::_ReleaseMode(), mode) << environment;
        EXPECT_EQ(hosts(), expected) << environment;
    }
}

TEST(Setting, StagingModeMovesOnlyTheApiAndLastsTheRun) {
    setAddresses();
    platform::settings().set("app.environment", "Release");
    Setting::ModeChange();
    Setting::ModeChange();
    EXPECT_TRUE(Setting::isStg);
    EXPECT_EQ(Setting::_ReleaseMode(), Mode::Staging);
    EXPECT_EQ(hosts(), "Staging Release Release");
}

}  // namespace
}  // namespace app
