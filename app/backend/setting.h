#pragma once

#include <string>
#include <string_view>

namespace app {

/// Which of the back end's environments the app is in, and that environment's addresses. Each ends in "/".
struct Setting {
    enum class ReleaseMode { Release, Staging, Debug, Vusk, Pirel, Oltrane };

    static constexpr std::string_view AppVersion = "1.0.8";

    /// Staging mode: this app is newer than the published one, so its requests go to the staging API, while the
    /// database and the storage stay those of production.
    static inline bool isStg = false;

    /// The setting "app.environment", until `ModeChange`.
    static ReleaseMode _ReleaseMode();

    /// Enters staging mode for the rest of the run.
    static void ModeChange();

    static std::string GetServerURL();
    static std::string GetRealTimeDBURL();
    static std::string GetStrageURL();
};

}  // namespace app
