#pragma once

#include <string_view>

namespace app {

inline constexpr std::string_view kCannotOpenText = "この画面を\n開けませんでした。";
inline constexpr std::string_view kCannotOpenTitle = "エラー";

/// For a screen whose file is missing or broken, ready or not: lowers the API client's guards and shows an alert that
/// leads to the previous screen or the title. A failed request needs no such call; the API client sees to that.
void cannotBuildScreen(std::string_view text = kCannotOpenText, std::string_view title = kCannotOpenTitle);

/// For a failure whose dialog has just been opened: once that is gone, a screen that is still not ready is left, and
/// the guard of `FadeOutOnly` is lifted. A screen that is in use stays.
void recoverAfterDialog();

}  // namespace app
