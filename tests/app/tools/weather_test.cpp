/*
 * Calls the forecast's two display methods directly and checks which icon and which temperature
 * text result.
 */
#include "app/tools/clock/weather_forecast.h"
#include "tests/support/world_test_base.h"

namespace app {
namespace {

struct Weather : support::WorldTest {
    Weather() {
        Object& badge = Object::create("Weather");
        // Switched off before the component is added, so that only the tests' own calls drive it.
        badge.setActive(false);
        weather = badge.add<WeatherForecast>();
        weather->tempText = badge.addChild("Temperature").add<Text>();
        for (Ref<Object>* icon : {&weather->sunny, &weather->rain, &weather->cloudy}) {
            *icon = badge.addChild("Icon");
            (*icon)->setActive(false);
        }
    }

    // Gives the first active icon in this order, or an empty string when none is shown.
    std::string shown() const {
        if (weather->sunny->active()) return "sunny";
        if (weather->rain->active()) return "rain";
        if (weather->cloudy->active()) return "cloudy";
        return "";
    }

    Ref<WeatherForecast> weather;
};

TEST_F(Weather, TheConditionCodeChoosesOneIcon) {
    // The pairs sit at the edges of the bands: 800 and up is sunny, 500 to 799 rain, 200 to 499
    // cloudy, and 199 shows nothing.
    const std::pair<int, std::string> cases[] = {{800, "sunny"},  {804, "sunny"},  {799, "rain"}, {500, "rain"},
                                                 {499, "cloudy"}, {200, "cloudy"}, {199, ""}};
    for (const auto& [code, icon] : cases) {
        // Hides what the previous code showed, or `shown` could report that icon again.
        for (Ref<Object>* each : {&weather->sunny, &weather->rain, &weather->cloudy}) (*each)->setActive(false);
        weather->WeatherSelected(code);
        EXPECT_EQ(shown(), icon) << code;
    }
}

TEST_F(Weather, TheTemperatureIsCutDownToOneDecimal) {
    // Cut means towards the lower number, not towards zero: -3.25 becomes -3.3 and -0.05 becomes
    // -0.1. A zero decimal is dropped, so 0.04 shows as 0.
    const std::pair<float, std::string> cases[] = {
        {12.0f, "12℃"}, {12.38f, "12.3℃"}, {-3.25f, "-3.3℃"}, {-0.05f, "-0.1℃"}, {0.04f, "0℃"}};
    for (const auto& [temp, text] : cases) {
        weather->TemperatureDraw(temp);
        EXPECT_EQ(weather->tempText->text, text) << temp;
    }
}

}  // namespace
}  // namespace app
