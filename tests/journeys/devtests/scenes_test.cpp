// Each developer scene, opened by name against the real server: its controls are worked, and what they sent or changed
// is checked.

#include <map>
#include <mutex>
#include <set>

#include "app/backend/api/crypt.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "app/backend/setting.h"
#include "app/devtests/debug_tools.h"
#include "app/devtests/devtests.h"
#include "app/devtests/loader_samples.h"
#include "app/devtests/sample_page.h"
#include "app/devtests/sign_in_samples.h"
#include "app/puzzle/home/game_home.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/picture.h"
#include "platform/text.h"
#include "server/core/officials.h"
#include "tests/driver/journey.h"

namespace app {
namespace {

using namespace platform;

/// What the app posted to one request, opened.
struct Posted {
    // The part of the address after "/api/", such as "friend".
    std::string name;
    // The decrypted JSON, as the app composed it before encryption.
    json::Value body;
};

/// The weather service, which the test answers for: there is none on this machine.
constexpr std::string_view kWeatherService = "http://127.0.0.1:9/data/2.5/weather";

// Declared ahead because Case names it in its function type, while the class itself takes Case as
// its parameter.
class DevScenes;

struct Case {
    const char* name;
    const char* scene;
    /// Lines of the settings file.
    std::string settings;
    // A plain function pointer, so the lambdas in the table can capture nothing and must reach
    // everything through test.
    void (*play)(DevScenes& test);

    // GoogleTest finds this by its name and prints the case's name in place of the raw bytes of
    // the struct.
    friend void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }
};

// open() puts hooks on the log and the network and launches the scene; the hooks then gather log
// text, decrypted posts and secrets while a case works the controls. Cases read the results
// through sentTo, wasSent, logged and weatherAsked. The hooks may run on other threads than the
// test, so what they share with it is reached under mutex_.
class DevScenes : public driver::Journey, public testing::WithParamInterface<Case> {
public:
    // For the cases' plays.
    using Journey::app, Journey::drag, Journey::frames, Journey::sees, Journey::tap, Journey::until,
        Journey::untilScene, Journey::wait;

    // The hooks hold this, so they are removed before the members go. quit() comes first, so the
    // app is told to stop while its hooks can still be called.
    ~DevScenes() override {
        quit();
        http::setInterceptor({});
        logs::setListener({});
    }

    // The settings file and both hooks have to be in place before launch, or the app would start
    // without its settings and its first requests would go unrecorded.
    void open(const Case& test) {
        files::write(options.launch.data / "settings.toml", test.settings);
        logs::setListener([this](logs::Level, std::string_view line) {
            const std::scoped_lock lock(mutex_);
            log_.append(line).append("\n");
        });
        // A request for the weather or for a served file is answered here and never reaches the
        // network. The others go through, and those with "/api/" in their address are also
        // recorded.
        http::setInterceptor([this](const http::Request& request, http::Transport network) {
            if (request.url.starts_with(kWeatherService)) return answerWeather(request);
            if (const auto file = standIn(request.url)) return http::Response{.status = 200, .body = *file};
            http::Response response = network(request);
            if (!request.bearer.empty()) keep({request.bearer});
            const size_t at = request.url.find("/api/");
            if (at == request.url.npos) return response;
            // Skips the five characters of "/api/", so an address ending in "/api/friend" gives
            // "friend".
            const std::string name = request.url.substr(at + 5);
            record(name, request.body);
            // Replies are searched for secrets as well, since keys and tokens arrive in them. A
            // reply that cannot be decrypted counts as empty text.
            if (const auto reply = open(Crypt::Decrypt(response.body).value_or(""))) keepSecretsOf(*reply);
            return response;
        });
        launch(test.scene);
    }

    /// From now on, the storage answers for the file at `path` with `bytes`.
    void serve(std::string path, std::string bytes) {
        const std::scoped_lock lock(mutex_);
        // The leading "/storage/" makes the later match by ending start at a whole path segment.
        standIns_["/storage/" + path] = std::move(bytes);
    }

    /// Where the weather was asked for, once it was.
    std::string weatherAsked() {
        const std::scoped_lock lock(mutex_);
        return weatherAsked_;
    }

    /// The body of the last post of `name`, waiting for it.
    json::Value sentTo(std::string_view name) {
        // Waits only while there is no post of that name at all. When an earlier one exists it
        // returns at once, so a repeated request relies on the wait in press. Posts are never
        // removed, which is why the second find must succeed.
        until([&] { return find(name).has_value(); });
        return *find(name);
    }
    // Does not wait. A false result means something only after press has given the request time to
    // go out.
    bool wasSent(std::string_view name) { return find(name).has_value(); }

    /// Scrolls the scene's controls until the target shows, taps it and lets its requests and their replies run out.
    void press(std::string_view target) {
        // Bounds the search for a control that never shows. The tap below is then made anyway,
        // after eight drags.
        constexpr int kMostDrags = 8;
        for (int drags = 0; !canTap(target) && drags < kMostDrags; ++drags) {
            const driver::Point middle = app().pointOf("@Body/Controls");
            drag({middle.x, middle.y + 100}, {middle.x, middle.y - 100});
            wait(0.5f);
        }
        tap(target);
        wait(1);
    }

    /// Whether the scene's console has written a line that holds `text`.
    testing::AssertionResult logged(std::string_view text) {
        // The console sits on the scene's root object, which bears the scene's own name.
        const auto& console = Object::find(scene())->get<devtests::SampleConsole>();
        return testing::AssertionResult(console.holds(text))
               << fmt::format("the console has [{}]", fmt::join(console.lines, " | "));
    }

    template <class T>
    T& on(std::string_view path) {
        return Object::find(path)->template get<T>();
    }

    /// Fails for any key, IV, token or transfer code that has passed over the network and is in the log.
    void expectNoSecretInTheLog() {
        // Called before the lock is taken, because keep locks the same mutex and a std::mutex must
        // not be locked twice by one thread.
        keep({Crypt::KEY(), Crypt::IV()});
        const std::scoped_lock lock(mutex_);
        // With an empty log every search below would pass without having checked anything.
        ASSERT_FALSE(log_.empty());
        // Compares positions and not texts, so a failure does not print the secret itself.
        for (const std::string& secret : secrets_) EXPECT_EQ(log_.find(secret), log_.npos) << "a secret is logged";
    }

private:
    // Cuts off what follows the last closing brace, such as padding: for {"a":1} and two more
    // bytes, the brace is at 6 and 7 characters are kept. Without a brace, npos + 1 wraps to 0 and
    // empty text is parsed.
    static std::optional<json::Value> open(const std::string& plain) {
        return json::Value::parse(plain.substr(0, plain.rfind('}') + 1));
    }

    void keep(std::initializer_list<std::string> secrets) {
        const std::scoped_lock lock(mutex_);
        for (const std::string& secret : secrets) {
            // Texts of up to four characters are left out, because they could turn up in ordinary
            // log lines by chance. An empty one would be found in any log at position 0.
            if (secret.size() > 4) secrets_.insert(secret);
        }
    }

    std::optional<std::string> standIn(const std::string& url) {
        const std::scoped_lock lock(mutex_);
        for (const auto& [path, bytes] : standIns_) {
            // Matches by the end of the address, so the host in front does not matter.
            if (url.ends_with(path)) return bytes;
        }
        return std::nullopt;
    }

    /// Stands in for the weather service, which is not on this machine.
    http::Response answerWeather(const http::Request& request) {
        const size_t key = request.url.find("appid=");
        // The key is taken from after "appid=" to the end of the address, so it has to be the last
        // parameter. keep runs before the lock below, as it takes the same mutex.
        if (key != request.url.npos) keep({request.url.substr(key + 6)});
        const std::scoped_lock lock(mutex_);
        weatherAsked_ = request.url;
        return {.status = 200, .body = R"({"weather":[{"id":500,"main":"Rain"}],"wind":{"deg":90,"speed":2.5}})"};
    }

    // Walks the whole tree, so a token nested in an inner object is found too. Keys run parallel
    // to items; the bounds check covers values that have items without keys, such as arrays.
    void keepSecretsOf(const json::Value& value) {
        static const std::set<std::string, std::less<>> kSecretKeys{"key",   "iv",     "idToken",   "refreshToken",
                                                                    "token", "encKey", "changeCode"};
        for (size_t i = 0; i < value.items.size(); ++i) {
            if (i < value.keys.size() && kSecretKeys.contains(value.keys[i])) keep({value.items[i].text});
            keepSecretsOf(value.items[i]);
        }
    }

    void record(const std::string& name, const std::string& form) {
        const size_t from = form.find("data=");
        if (from == form.npos) return;
        // For "data=abc&x=1" the count is 8 - 0 - 5 = 3, which gives "abc". With no '&' the count
        // becomes huge, and substr stops at the end of the form.
        const std::string data = text::percentDecode(form.substr(from + 5, form.find('&', from) - from - 5));
        const auto body = open(Crypt::Decrypt(data).value_or(""));
        // A body that cannot be read is not recorded, so a sentTo for it would go on waiting.
        if (!body) return;
        // Must stay ahead of the lock, since it ends in keep, which locks the same mutex.
        keepSecretsOf(*body);
        const std::scoped_lock lock(mutex_);
        posted_.push_back({name, *body});
    }

    std::optional<json::Value> find(std::string_view name) {
        const std::scoped_lock lock(mutex_);
        // Searches from the newest post back, so a repeated request yields its latest body. The
        // body is copied out while the lock is held.
        const auto found = std::ranges::find(posted_.rbegin(), posted_.rend(), name, &Posted::name);
        return found != posted_.rend() ? std::optional(found->body) : std::nullopt;
    }

    // Guards the five members below. Methods that take it must not be called while it is held.
    std::mutex mutex_;
    std::vector<Posted> posted_;
    std::set<std::string> secrets_;
    std::string log_;
    std::string weatherAsked_;
    std::map<std::string, std::string> standIns_;
};

/// The screen's pixels within the rectangle of `object`, which must be there.
std::vector<Rgba> pixelsOf(const Picture& screen, const Ref<Object>& object) {
    const Rect area = object->worldRect();
    std::vector<Rgba> pixels;
    // World y grows upwards and picture rows grow downwards, so the rows are mirrored: on a screen
    // 1000 high, an area from y 100 to 150 covers rows 850 to 899.
    for (int y = static_cast<int>(kScreenHeight - area.max.y); y < kScreenHeight - area.min.y; ++y) {
        for (int x = static_cast<int>(area.min.x); x < area.max.x; ++x) pixels.push_back(screen.at(x, y));
    }
    return pixels;
}

/// How much ink dark text puts on a light ground.
int64_t inkOf(const std::vector<Rgba>& pixels) {
    int64_t ink = 0;
    // Reads the red channel alone, which is enough for dark text on white: a white pixel adds 0
    // and a black one 255.
    for (const Rgba& pixel : pixels) ink += 255 - pixel.r;
    return ink;
}

/// One that has not asked the new user to be friends already.
std::string officialId() { return std::to_string(server::officials::all().at(1)); }

std::string friendSetting() { return fmt::format("[samples]\nfriend_id = \"{}\"\n", officialId()); }

enum class Reply { Answered, Refused };

/// A refusal is the client's to show; the sample then writes nothing.
void expectBody(DevScenes& test, std::string_view control, std::string_view name, std::string_view body,
                Reply reply = Reply::Answered) {
    // Several controls go through this helper in one case, so a failure has to name the one at
    // work.
    SCOPED_TRACE(control);
    test.press(control);
    // Compares the whole dumped text, so a missing, added or reordered member fails as well.
    EXPECT_EQ(test.sentTo(name).dump(), body);
    const std::string answer = fmt::format("{} の答え", name);
    if (reply == Reply::Answered) {
        EXPECT_TRUE(test.logged(answer));
        return;
    }
    EXPECT_TRUE(test.sees("ErrorCode"));
    EXPECT_FALSE(test.logged(answer));
    // Closes the error dialog, so that the case can go on to the next control.
    test.press("OK");
}

// The settings are strings built at run time, so this table is filled during static
// initialization, before main. What friendSetting calls has to work that early.
const Case kCases[] = {
    {"FixedRequests", "RequestSamples", friendSetting(),
     [](DevScenes& test) {
         expectBody(test, "DiaSample", "diashop", "{}");
         expectBody(test, "EventPayment", "eventpayment", R"({"eventId":2})", Reply::Refused);
         expectBody(test, "EventRead", "advlist", R"({"ssid":1})");
         expectBody(test, "FriendSample", "friend",
                    fmt::format(R"({{"kind":"friendRequest","friendId":{}}})", officialId()));
         expectBody(test, "ScheduleSample", "gameclear", R"({"level":0})");
         EXPECT_TRUE(test.logged(R"("clear":false)"));
         expectBody(test, "ShopBuySample", "shoppayment", R"({"category":"body","id":2})", Reply::Refused);
         expectBody(test, "ShopListRoomSample", "shoplistmascot", "{}");
         expectBody(test, "Oracle", "oracle", "{}");
         EXPECT_TRUE(test.logged(R"("divination":{)")) << "the day's fortune";
     }},
    {"AMissionForThePuzzle", "RequestSamples", "",
     [](DevScenes& test) {
         // Remembered because the mission must set the puzzle's own inBox and leave the player's
         // chosen difficulty as it was.
         const int difficulty = GameHome::staticStructs.difficulty;
         test.press("TEST");
         // Turns the first character into its number, which suits the single digits 0 to 2.
         const int dif = test.sentTo("mission").find("dif")->text[0] - '0';
         EXPECT_TRUE(dif >= 0 && dif <= 2);
         EXPECT_TRUE(GameHome::staticStructs.startFlag);
         // The request counts difficulties from 0 and the puzzle from 1: a dif of 2 must arrive as
         // a diff of 3.
         EXPECT_EQ(GameHome::staticStructs.inBox.diff, dif + 1);
         EXPECT_EQ(GameHome::staticStructs.difficulty, difficulty);
         EXPECT_EQ(StatusKeeper::Stamina, 5) << "no credit was spent";
     }},
    {"ASongAndItsStores", "RequestSamples", "",
     [](DevScenes& test) {
         test.press("ButtonShare");
         EXPECT_EQ(
             test.sentTo("cdshop").dump(),
             R"({"kind":"share","id":"QXRL-0115_1","title":"ペロラン・ウィンターライブ","song":"ひかりのステップ"})");
         EXPECT_TRUE(test.sees("message = 「ひかりのステップ」をフレンドにシェアしました"));
         EXPECT_TRUE(test.sees("share = true"));
         test.press("ButtonShare");
         EXPECT_TRUE(test.sees("share = false")) << "shared once";
         test.press("ButtonShopUrl");
         // One press opens both addresses, and ElementsAre also checks their order.
         EXPECT_THAT(test.app().opened(), testing::ElementsAre("https://example.com/store/qxrl-0115",
                                                               "https://example.com/music/qxrl-0115"));
     }},
    {"NothingWithoutItsSetting", "RequestSamples", "",
     [](DevScenes& test) {
         test.press("FriendSample");
         EXPECT_TRUE(test.sees("設定 samples.friend_id がありません"));
         EXPECT_FALSE(test.wasSent("friend"));
     }},
    {"NothingWithASettingOfAnotherForm", "RequestSamples", "[samples]\nfriend_id = \"1, \\\"kind\\\": 2\"\n",
     [](DevScenes& test) {
         // The set value would add a second "kind" to the request if it were pasted into the JSON,
         // so it has to be refused before anything is posted.
         test.press("FriendSample");
         EXPECT_TRUE(test.sees("設定 samples.friend_id の形が違います"));
         EXPECT_FALSE(test.wasSent("friend"));
     }},
    {"AFriendLookedUp", "FriendSerch", friendSetting(),
     [](DevScenes& test) {
         // Nothing is pressed here: the scene sends its request by itself once it opens.
         EXPECT_EQ(test.sentTo("friendserch").dump(), fmt::format(R"({{"friendId":{}}})", officialId()));
         EXPECT_TRUE(test.logged(officialId())) << "the reply names the user";
         test.press("@HeaderBackButton");
         test.untilScene("TopMenu");
     }},
    {"SignInAndTransfer", "SignInSamples", "",
     [](DevScenes& test) {
         test.press("Login");
         EXPECT_TRUE(test.wasSent("login"));
         EXPECT_EQ(test.on<Text>("UserId").text, FireBaseManager::Instance().GetUserId());
         EXPECT_TRUE(test.logged(R"("key":"***","iv":"***")"));
         // The reply is shown in the console with its key and IV masked, so the real key must not
         // appear there either.
         EXPECT_FALSE(test.logged(Crypt::KEY()));

         test.press("GetCode");
         const json::Value asked = test.sentTo("modelChangeCode");
         EXPECT_EQ(asked.find("kind")->text, "codeGet");
         EXPECT_EQ(asked.find("idToken")->text, FireBaseManager::Instance().idToken);
         EXPECT_TRUE(test.logged("引き継ぎコードを受け取りました: ***"));

         test.press("SetModelChange");
         EXPECT_TRUE(test.sees("設定 samples.transfer_code がありません"));
         // sentTo returns the newest post, so finding "codeGet" again shows that the refused
         // control posted no other kind.
         EXPECT_EQ(test.sentTo("modelChangeCode").find("kind")->text, "codeGet") << "no second post";
     }},
    {"ATransferCodeOnStaging", "SignInSamples", "[server]\nstaging = true\n",
     [](DevScenes& test) {
         Setting::ModeChange();
         test.press("GetCode");
         // On staging the idToken member carries the user id, where the case above expects the
         // real token.
         EXPECT_EQ(test.sentTo("modelChangeCode").find("idToken")->text, FireBaseManager::Instance().GetUserId());
         EXPECT_TRUE(test.logged("引き継ぎコードを受け取りました: ***"));
     }},
    {"AnEmailAccount", "SignInSamples", "[samples]\nemail = \"dev@example.com\"\npassword = \"a1b2c3d4\"\n",
     [](DevScenes& test) {
         const std::string appUser = FireBaseManager::Instance().GetUserId();
         // The account does not exist yet, so the first sign-in must fail. It succeeds further
         // down, after NewUserCreate has made the account.
         test.press("MailAuth");
         EXPECT_TRUE(test.sees("サインインできませんでした"));
         test.press("NewUserCreate");
         const std::string signedIn = "サインインしました: 表示名 なし ユーザー ";
         EXPECT_TRUE(test.logged(signedIn));
         test.press("MailAuth");
         EXPECT_TRUE(test.logged(signedIn));
         EXPECT_EQ(FireBaseManager::Instance().GetUserId(), appUser) << "the app stays signed in as it was";

         // Asked twice at once, as by a second tap before the answer: the first is cancelled.
         auto& mail = test.on<devtests::MailAuth>("Samples/MailAuth");
         // Called directly, since press waits a second after its tap and the first request could
         // be answered before the second began.
         mail.MailLogin();
         mail.MailLogin();
         test.wait(1);
         EXPECT_TRUE(test.logged("サインインはキャンセルされました"));
         const auto& lines = Object::find("SignInSamples")->get<devtests::SampleConsole>().lines;
         // The last line must be the success, so the cancelled request did not report after the
         // one that replaced it.
         EXPECT_THAT(lines.back(), testing::HasSubstr(signedIn));
     }},
    {"BundlesAndStorage", "LoaderSamples", "",
     [](DevScenes& test) {
         test.press("BundleLoader");
         EXPECT_TRUE(test.sees("全部の読み込み完了しました"));
         EXPECT_TRUE(test.sees("body_tape: body_tape.png"));

         // The sample's text was bold already: in the bundle's black face it is heavier still.
         const Ref<Object> label = Object::find("AssetBundleSample/Text");
         ASSERT_TRUE(label);
         // Measured before LoadFont, since the font is changed in place on this same label.
         const int64_t bold = inkOf(pixelsOf(test.app().screenshot(), label));
         test.press("LoadFont");
         const TextStyle& style = label->get<Text>().style;
         EXPECT_NE(style.face, 0);
         EXPECT_EQ(style.weight, FontWeight::Bold) << "for what the face lacks";
         // Asks for more than a tenth extra: a label with 1000 of ink must come to more than 1100.
         EXPECT_GT(inkOf(pixelsOf(test.app().screenshot(), label)), bold * 11 / 10) << "not drawn in the bundle's face";

         test.press("LoadPrefab");
         EXPECT_EQ(Object::find("AssetBundleSample")->child("TestImage(Clone)").anchoredPosition, Vec2(2, 2));
         // It shows in its window, on the white card, which shows through its rounded corners.
         const Ref<Object> window = Object::find("AssetBundleSample/Model");
         ASSERT_TRUE(window);
         const std::vector<Rgba> shown = pixelsOf(test.app().screenshot(), window);
         // Pixels with red below 200 do not belong to the white card. More than a tenth of the
         // window must be such, so in 400 pixels at least 41.
         EXPECT_GT(std::ranges::count_if(shown, [](Rgba pixel) { return pixel.r < 200; }), std::ssize(shown) / 10)
             << "the placed model does not show";
         EXPECT_EQ(std::ranges::count_if(shown,
                                         [](Rgba pixel) {
                                             // Takes the brightest channel, so only nearly black
                                             // pixels count. A strong red of 200, 0, 0 does not.
                                             return std::max({pixel.r, pixel.g, pixel.b}) < 60;
                                         }),
                   0)
             << "dark corners around the model";
         test.press("LoadSprite");
         const auto& sample = test.on<devtests::AssetBundleSample>("AssetBundleSample");
         // Compares addresses: the sample must point to the very image in the scene, not to
         // another with the same contents.
         EXPECT_EQ(sample.image.get(), &test.on<Image>("AssetBundleSample/Image"));
         ASSERT_TRUE(sample.spriteRenderer);
         EXPECT_EQ(sample.spriteRenderer->sprite.name(), "190-2423-1");
         test.press("LoadAudioClip");
         EXPECT_TRUE(test.sees("音: s40sec"));

         test.press("CsvSample");
         EXPECT_TRUE(test.sees("3行目 3,ペロランのテーマ,song"));
         // With a file in the cache the second press reads that one. Its second row has a single
         // field, so the sample must also cope with a row shorter than the first.
         files::write(folders::cache() / "test.csv", "a,b\nc");
         test.press("CsvSample");
         EXPECT_TRUE(test.sees("ローカルからCSVを読み込みます"));
         EXPECT_TRUE(test.sees("B = b"));

         test.press("ImageRawLoad");
         EXPECT_EQ(test.on<Image>("ImageRawLoad/Image").sprite.size(), Vec2(400, 400));
         EXPECT_EQ(test.on<Image>("ImageRawLoad/RawImage").sprite.size(), Vec2(500, 500));
     }},
    {"ASmallJacket", "LoaderSamples", "",
     [](DevScenes& test) {
         // Served before the press, so the loader gets this picture in place of the stored one. It
         // is smaller than the 400 by 400 cut in the case above, and it is a PNG under a .jpg
         // name, so the contents decide how it is read.
         test.serve("cdImage/QXRL-0001.jpg", encodePng(Picture(300, 200, {200, 80, 120, 255})));
         test.press("ImageRawLoad");
         EXPECT_EQ(test.on<Image>("ImageRawLoad/Image").sprite.size(), Vec2(300, 200)) << "as far as it reaches";
         EXPECT_EQ(test.on<Image>("ImageRawLoad/RawImage").sprite.size(), Vec2(300, 200));
         EXPECT_FALSE(test.sees("ファイルの読み込みに失敗しました"));
     }},
    {"WeatherAndMail", "LoaderSamples", "[samples]\nmail_address = \"dev@example.com\"\n",
     [](DevScenes& test) {
         test.press("WeatherLoader");
         EXPECT_TRUE(test.sees("位置情報がつかめません"));
         test.press("OpneMailer");
         ASSERT_EQ(test.app().opened().size(), 1);
         const std::string& mail = test.app().opened().front();
         EXPECT_TRUE(mail.starts_with("mailto:dev@example.com?subject=" + text::percentEncode("てすとですよ")));
         // The body has line breaks, which must be percent-encoded in the link. The next check
         // decodes the link and finds them again.
         EXPECT_EQ(mail.find('\n'), mail.npos);
         EXPECT_THAT(text::percentDecode(mail), testing::HasSubstr("\nLanguage : "));
     }},
    {"AMailAddressThatWouldChangeTheLink", "LoaderSamples",
     "[samples]\nmail_address = \"dev@example.com?bcc=other@example.com\"\n",
     [](DevScenes& test) {
         // The set address carries a "?bcc=" part that would add a recipient to the link, so no
         // link may be opened.
         test.press("OpneMailer");
         EXPECT_TRUE(test.sees("設定 samples.mail_address の形が違います"));
         EXPECT_TRUE(test.app().opened().empty());
     }},
    {"TheWeatherFromHere", "LoaderSamples",
     fmt::format("[location]\nenabled = true\nlatitude = 35.5\nlongitude = 139.1\naltitude = 12.5\naccuracy = 30\n"
                 "[weather]\naddress = \"{}\"\nkey = \"0123456789abcdef0123456789abcdef\"\n",
                 kWeatherService),
     [](DevScenes& test) {
         test.press("WeatherLoader");
         // Latitude, longitude, altitude, horizontal accuracy and the time of the fix.
         const std::string shown = test.on<Text>("Weather/Text").text;
         const auto fields = text::split(shown, ' ');
         // Six fields: the word "Location:" and five values. Asserted because the last one is read
         // below.
         ASSERT_EQ(fields.size(), 6) << shown;
         // The time of the fix differs in each run, so it is cut off here and compared on its own,
         // within 5 seconds.
         EXPECT_EQ(shown.substr(0, shown.rfind(' ')), "Location: 35.5 139.1 12.5 30");
         EXPECT_NEAR(text::parseDouble(fields.back()).value_or(0), static_cast<double>(clock::unixSeconds()), 5);
         // The reply arrives some time after the location is shown. Once it is logged, the address
         // of the request has been recorded too.
         test.until([&] { return test.logged(R"("main":"Rain")"); });
         EXPECT_EQ(test.weatherAsked(), fmt::format("{}?units=metric&lat=35.5&lon=139.1&appid="
                                                    "0123456789abcdef0123456789abcdef",
                                                    kWeatherService));
     }},
    {"TheRig", "RigTools", "",
     [](DevScenes& test) {
         // The model is not there as soon as the scene opens, and Test is dereferenced below.
         test.until([] { return bool(Object::find("RigTools")->get<devtests::BornSetting>().Test); });
         const auto& rig = Object::find("RigTools")->get<devtests::BornSetting>();
         const Vec3 before = rig.Test->localEuler();
         const driver::Point middle = test.app().pointOf("@earX/Slider");
         // Taps 150 pixels to the right of the slider's middle, which must turn the ear about y
         // alone.
         test.tap({middle.x + 150, middle.y});
         test.frames(2);
         const Vec3 after = rig.Test->localEuler();
         EXPECT_NEAR(after.x, before.x, 0.01f);
         EXPECT_NEAR(after.z, before.z, 0.01f);
         EXPECT_GT(after.y, 45) << "towards the end of the slider";
         EXPECT_NEAR(rig.Drovnka->localEuler().y, 180, 0.01f) << "the mascot itself stays";
     }},
    {"TheDebugCanvasAndAPresentList", "DebugTools", "",
     [](DevScenes& test) {
         test.press("DebugManager");
         // The canvas has to exist and yet be hidden after the press, so both are checked.
         EXPECT_TRUE(devtests::DebugManager::DebugCanvas);
         EXPECT_FALSE(devtests::DebugManager::DebugCanvas->active());
         const Object& list = *Object::find("GiftList");
         EXPECT_EQ(list.childCount(), 3);
         test.press("TestFrindAdd");
         EXPECT_EQ(list.childCount(), 4);
     }},
    {"TheTapToStartScreen", "Top", "",
     [](DevScenes& test) {
         // The text blinks and its state at the start is not fixed, so the test compares with what
         // it first saw: changed after half a second, the same again after a whole one.
         const bool shown = test.sees("TOUCH START");
         test.wait(0.5f);
         EXPECT_NE(bool(test.sees("TOUCH START")), shown);
         test.wait(0.5f);
         EXPECT_EQ(bool(test.sees("TOUCH START")), shown);
         test.press("@Touch");
         test.untilScene("TopMenu");
     }},
    {"TheOldCamera", "RoomCamera", "",
     [](DevScenes& test) {
         test.press("@HeaderBackButton");
         test.untilScene("TopMenu");
     }},
    {"TheOldTalentPicker", "TalentPick", "",
     [](DevScenes& test) {
         test.press("登録へ");
         test.untilScene("FirstLogin");
     }},
};

TEST_P(DevScenes, WorkAgainstTheServer) {
    open(GetParam());
    GetParam().play(*this);
    // Runs last, because the secrets to look for are gathered from the traffic while the case
    // plays.
    expectNoSecretInTheLog();
}

struct SamplePages : driver::Journey, testing::WithParamInterface<const char*> {};

TEST_P(SamplePages, LeadBackToTheHomeMenu) {
    launch(GetParam());
    tap("@HeaderBackButton");
    untilScene("TopMenu");
}

// The scene names double as test names, which GoogleTest allows only if they are unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, SamplePages,
                         testing::Values("RequestSamples", "SignInSamples", "LoaderSamples", "RigTools", "DebugTools"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

using SceneNames = driver::Journey;

TEST_F(SceneNames, AnUnknownOneIsRefusedWithTheKnownOnes) {
    try {
        launch("NoSuchScene");
        // Reached only if launch did not throw. It records the failure, since the handler with the
        // checks is then skipped.
        ADD_FAILURE() << "it opened";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("NoSuchScene"));
        for (const std::string& name : devTestScenes()) EXPECT_THAT(error.what(), testing::HasSubstr(name));
    }
}

// Each case's name becomes part of its test's name, so a new case needs one of its own, without
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Each, DevScenes, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
