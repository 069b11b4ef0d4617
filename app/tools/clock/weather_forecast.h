#pragma once

#include <optional>

#include "app/prelude.h"
#include "engine/ui/text.h"
#include "platform/http.h"
#include "platform/json.h"

namespace app {

/// Shows the temperature and one of three icons for the device's location, fetched once when it starts. Whatever goes
/// wrong, it only logs a line and leaves them as they are.
class WeatherForecast : public Component {
public:
    struct Main {
        /// In degrees Celsius.
        float temp = 0;
        RECORD(temp)
    };
    struct WeatherData {
        int id = 0;
        std::string main;
        RECORD(id, main)
    };
    struct WeatherBase {
        std::optional<Main> main;
        std::vector<WeatherData> weather;
        RECORD(main, weather)
    };

    /// Takes the address and the key from the settings.
    WeatherForecast();

    std::string BaseUrl;
    std::string ApiKey;
    int TimeOutSeconds = 10;
    Ref<Text> text;
    Ref<Object> sunny, rain, cloudy;
    Ref<Text> tempText;

    void TemperatureDraw(float temp);
    void WeatherSelected(int id);

private:
    void start() override { startRoutine(run()); }
    Routine run();
    Routine fetch(std::string address);
    void draw(const std::string& body);

    std::optional<http::Response> reply_;
};

}  // namespace app
