/*
 * Checks the home screen: its icons, news ticker, talent pictures, pull-down menu and weather.
 * Some tests run the app a further time through drive(), before or after the app under test, to
 * see what is carried from one run to the next. The weather tests put a small HTTP server on a
 * thread of its own and point the app to it through a settings file, which has to be written
 * before the launch.
 */
#include <httplib.h>

#include <thread>

#include "app/backend/bundles/bundle_cache.h"
#include "app/frame/home/top_menu.h"
#include "app/frame/kit/page.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "tests/driver/journey.h"

namespace app {
namespace {

using driver::Point;

struct Home : driver::Journey {
    void arrive() {
        launch("TopMenu");
        home();
    }
    // Looks the icon up at each call, so it gives the place where the icon is now; keep the result
    // to compare with later.
    Point icon(const std::string& name) { return app().pointOf("@Icons/" + name); }
};

TEST_F(Home, RearrangedIconsAreKeptOverARestart) {
    arrive();
    const Point first = icon("lucky"), second = icon("alarm"), third = icon("calender");
    app().press(first);
    // Holding still this long turns the press into a long press, which lets the icon be dragged.
    frames(62);
    // Moves in small steps and ends less than 20 short of the third place; the icon still has to
    // settle there.
    for (float x = first.x; x < third.x; x += 20) app().move({x, first.y});
    app().release();
    wait(3);
    EXPECT_EQ(scene(), "TopMenu") << "the end of a long press is no tap";
    EXPECT_EQ(icon("alarm").x, first.x);
    EXPECT_EQ(icon("calender").x, second.x);
    quit();

    const auto restarted = drive("home\nsee");
    ASSERT_TRUE(restarted);
    // The new run must draw the moved icon at the third place, so the order has to come from what
    // was stored.
    EXPECT_THAT(restarted.lines.back(), testing::HasSubstr(fmt::format(R"("text":"占い","x":{})", third.x)));
}

TEST_F(Home, APressBlocksItsTapFromTheSeventeenthFrame) {
    arrive();
    // The blocked press comes first because the one of 16 frames counts as a tap and opens the
    // room, after which the icon is gone. The press itself stands for one frame, hence held - 1.
    for (const int held : {17, 16}) {
        app().press(icon("room"));
        frames(held - 1);
        app().release();
        EXPECT_EQ(bool(Object::find("Animation")), held == 16);
    }
}

TEST_F(Home, TheTickerKeepsBringingLinesAndBearsAnEmptyList) {
    arrive();
    NewsScript& news = *Object::find("TopMenu")->get<TopMenu>().newsObj;
    news.GetCsvText({"ひとつめ", "ふたつめ"});
    // Seeing the first line again proves that the list starts over after its end.
    for (const char* line : {"ひとつめ", "ふたつめ", "ひとつめ"}) untilText(line);
    news.GetCsvText({});
    wait(20);
    EXPECT_EQ(news.text->text, "");
}

TEST_F(Home, ATalentBundleWithoutItsPicturesLeavesTheDefaultOnes) {
    ASSERT_TRUE(drive("home"));
    // Whatever is asked for as the favourite's bundle is one that holds none of its pictures.
    const std::string stranger =
        *files::read(folders::content() / "storage" / bundleCache::kStorageFolder / *bundleCache::fileName("st0101"));
    // The wrong bundle is planted in the cache and also served as the download, so neither way
    // yields the talent's pictures.
    ASSERT_TRUE(files::write(options.launch.data / "cache" / *bundleCache::fileName("uitalent"), stranger));
    http::setInterceptor([&](const http::Request& request, http::Transport network) {
        return request.url.ends_with(*bundleCache::fileName("uitalent_0101"))
                   ? http::Response{.status = 200, .body = stranger}
                   : network(request);
    });
    launch();
    home();
    http::setInterceptor({});
    EXPECT_EQ(Object::find("Talent")->get<Image>().sprite.name(), "hm");
    EXPECT_EQ(Object::find("Icons/room")->get<Image>().sprite.name(), "roomicon") << "not roomicon_0101";
    EXPECT_TRUE(canTap("@Icons/room"));
}

struct BarePage : VelmorBehaviour {
    // Reports the scene ready at once, as it has nothing to load.
    void start() override { DispatchEvent(VelmorEvent::SCENE_READY); }
};

TEST_F(Home, ThePullDownMenuClosesOnATapBesideItAndLeadsHome) {
    arrive();
    // Replaces the alarm scene with an empty page before it is opened, so the test depends on the
    // header alone.
    scenes::define("Alarm", [](Object& root) {
        root.add<BarePage>();
        kit::page(root, "PAGE", {});
    });
    tap("アラーム");
    tap("@HeaderMenuButton");
    wait(0.5f);
    EXPECT_TRUE(canTap("設定"));
    EXPECT_EQ(Object::find("HeaderBar")->get<Image>().sprite.name(), "header_0101");
    tap(Point{100, 700});
    wait(0.5f);
    EXPECT_FALSE(sees("設定"));
    tap("@HeaderMenuButton");
    tap("ホーム");
    untilScene("TopMenu");
}

/// A weather service on loopback that gives one answer.
struct Weather : Home {
    void arriveWith(int status, std::string body, std::string_view key = "k3y") {
        // Runs on the server's thread, so status and body are captured as copies that outlive this
        // call.
        service.Get("/data/2.5/weather", [=, this](const httplib::Request& request, httplib::Response& response) {
            asked = request.params;
            response.status = status;
            response.body = body;
        });
        // Each connection closes after one reply, so an idle one does not delay the stop.
        service.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, since the port has to be known for the settings
        // file.
        const int port = service.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { service.listen_after_bind(); });
        options.launch.config = folder() / "settings.toml";
        // Doubled braces are literal ones to fmt; the single pairs take the port and the key.
        ASSERT_TRUE(files::write(options.launch.config, fmt::format(R"(
            location = {{ enabled = true, latitude = 35.5, longitude = 139.1 }}
            weather = {{ address = "http://127.0.0.1:{}/data/2.5/weather", key = "{}" }})",
                                                                    port, key)));
        arrive();
    }
    // Ends listen_after_bind(); without it the thread's destructor would wait for ever.
    ~Weather() override { service.stop(); }

    httplib::Server service;
    httplib::Params asked;
    // Declared last, so it is destroyed and joined first, while the server and the parameters that
    // its handler writes still exist.
    std::jthread thread;
};

TEST_F(Weather, ShowsTheTemperatureCutDownAndTheIconOfTheCondition) {
    arriveWith(200, R"({"weather":[{"id":799,"main":"Rain"},{"id":800}],"main":{"temp":-3.25,"humidity":40}})");
    // -3.25 goes down to the lower tenth, -3.3; cutting towards zero would give -3.2.
    EXPECT_TRUE(sees("-3.3℃"));
    EXPECT_TRUE(Object::find("Weather/rain"));
    EXPECT_FALSE(Object::find("Weather/sunny"));
    // Compares the whole set, so an extra parameter fails as well as a missing one.
    EXPECT_EQ(asked, (httplib::Params{{"units", "metric"}, {"lat", "35.5"}, {"lon", "139.1"}, {"appid", "k3y"}}));
}

TEST_F(Weather, StaysHiddenWhenTheReplyIsNoWeather) {
    arriveWith(200, R"({"cod":401,"weather":[]})");
    // Shows that the app did ask, so the missing temperature is due to the reply.
    EXPECT_FALSE(asked.empty());
    EXPECT_FALSE(sees("℃"));
}

TEST_F(Weather, AsksNothingWithoutAKey) {
    // The reply would be good weather, so the empty key is what keeps the app from asking.
    arriveWith(200, R"({"weather":[{"id":800}],"main":{"temp":20}})", "");
    wait(3);
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(sees("℃"));
}

}  // namespace
}  // namespace app
