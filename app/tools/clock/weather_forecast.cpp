/*
 * Finds the device's position, asks the weather service about it and shows the answer as a
 * temperature and an icon. The run() routine waits for the location and hands a finished address
 * to fetch(), which sends the request on a job and polls reply_ once a second until it is filled
 * or time runs out. A good reply goes on to draw(). Both waits suspend the routine, so the screen
 * keeps running.
 */
#include "app/tools/clock/weather_forecast.h"

#include "engine/core/jobs.h"
#include "platform/location.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace app {

WeatherForecast::WeatherForecast()
    : BaseUrl(settings().text("weather.address")), ApiKey(settings().text("weather.key")) {}

Routine WeatherForecast::run() {
    constexpr int kLocationSeconds = 20;
    // Without permission or settings the location service is not even started.
    if (!location::enabled() || BaseUrl.empty() || ApiKey.empty()) co_return;

    location::start();
    int waited = 0;
    for (; location::status() == location::Status::Initializing && waited < kLocationSeconds; ++waited)
        co_await seconds(1);
    const bool located = location::status() == location::Status::Running;
    const location::Position here = location::last();
    // Status and position are read first, because the service is stopped here on every path,
    // including a timeout.
    location::stop();

    if (waited == kLocationSeconds) {
        logs::info("Timed out");
    } else if (!located) {
        logs::info("Unable to determine device location");
    } else {
        startRoutine(fetch(fmt::format("{}?units=metric&lat={}&lon={}", BaseUrl, here.latitude, here.longitude)));
    }
}

Routine WeatherForecast::fetch(std::string address) {
    // The key is added only to the request, so the address that the log lines print does not
    // contain it. Encoding keeps reserved characters in the key from breaking the query.
    const http::Request request{.url = address + "&appid=" + platform::text::percentEncode(ApiKey),
                                .timeout = std::chrono::seconds(TimeOutSeconds)};
    jobs::run([request] { return http::send(request); },
              {this, [this](http::Response reply) { reply_ = std::move(reply); }});

    for (int waited = 1; !reply_; ++waited) {
        co_await seconds(1);
        if (waited < TimeOutSeconds) continue;
        logs::info("timeout:{}", address);
        co_return;
    }
    if (reply_->ok()) {
        draw(reply_->body);
    } else {
        logs::info("error:{}", address);
    }
}

void WeatherForecast::draw(const std::string& body) {
    const auto report = json::tryRead<WeatherBase>(body);
    // A reply can be valid JSON and still lack the parts needed here, and front() on an empty list
    // would be undefined.
    if (!report || !report->main || report->weather.empty()) return logs::info("The weather service sent no weather");
    TemperatureDraw(report->main->temp);
    WeatherSelected(report->weather.front().id);
}

void WeatherForecast::TemperatureDraw(float temp) {
    // Rounds down to a tenth: 21.37 becomes 21.3 and -0.05 becomes -0.1. Adding zero turns a
    // negative zero into a plain one, so "-0℃" is not shown.
    tempText->text = fmt::format("{}℃", std::floor(temp * 10) / 10 + 0.f);
}

void WeatherForecast::WeatherSelected(int id) {
    // From 800 up is sunny, 500 to 799 rain, 200 to 499 cloudy, and a lower id shows no icon. It
    // only switches one icon on, so it counts on all three being off beforehand.
    if (id >= 200) (id >= 800 ? sunny : id >= 500 ? rain : cloudy)->setActive(true);
}

}  // namespace app
