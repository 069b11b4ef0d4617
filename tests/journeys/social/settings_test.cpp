/*
 * Drives the settings screens by touch and checks each choice where it ends up: in the app's
 * state, in the server's database, in the bundle cache or on the drawn screen. Failures are staged
 * by an HTTP interceptor that answers chosen requests itself and passes the others on. Tests that
 * expect a value to survive copy it first, because the app's state changes underneath them.
 */
#include "app/backend/api/crypt.h"
#include "app/backend/bundles/bundle_cache.h"
#include "app/frame/state/save_load_manager.h"
#include "app/profile/pickers/talent_grid.h"
#include "app/profile/settings/option.h"
#include "common/roster.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/text.h"
#include "tests/journeys/social/social_journey.h"

namespace app {
namespace {

struct SettingsScreen : SocialJourney {
    // The interceptor is global, so it is taken out here even when a test stops early or leaves
    // one set.
    ~SettingsScreen() override { http::setInterceptor({}); }

    static Option& option() { return Object::find("Option")->get<Option>(); }

    static void answer(std::string part, int status) {
        // The captures are copies because the interceptor is called long after answer() has
        // returned.
        http::setInterceptor([=](const http::Request& request, http::Transport network) {
            return request.url.find(part) != std::string::npos ? http::Response{.status = status} : network(request);
        });
    }

    /// In the talent picker of the settings: picks that talent and says yes.
    void pickTalent(std::string_view code) {
        app().untilReachable("@TalentIcon(Clone)");
        const auto icons = Object::find("OptionTalentPick")->allInChildren<IconButtonController>();
        // The icon is found by the talent's name, not its code. The result is used unchecked, so
        // the code must belong to a talent in this picker, and nothing scrolls to the icon before
        // the tap.
        const auto icon =
            std::ranges::find(icons, common::talentByCode(code)->name, &IconButtonController::_tarentName);
        tap(driver::Point::fromScreen((*icon)->object().position()));
        tap("はい");
    }

    std::set<std::string> topics() {
        // Gives the app time to bring a changed switch to the server before the table is read.
        wait(3);
        std::vector<std::string> held;
        onServer([&](server::Context& context, int) {
            held = context.db.all<std::string>("SELECT topic FROM push_topics");
        });
        // As a set, two readings can be compared whatever order the rows came in.
        return {held.begin(), held.end()};
    }
};

TEST_F(SettingsScreen, TheServersTopicsFollowTheSwitches) {
    const auto pushable = [&] { return stored("SELECT push_token IS NOT NULL FROM users WHERE id = ?") == "1"; };
    launch("Option");
    tap("@Tiles/Push");
    EXPECT_EQ(topics().size(), 77u);

    // The second tap on TV undoes the first, so just GOODS and KV end up off. A topic joins one
    // name from each of two groups, as in TV_KV, and the counts fit that: 7 x 11 = 77 with all on,
    // 6 x 10 = 60 with one off in each group.
    tapAll({"@GOODS_bt", "@KV_bt", "@TV_bt", "@TV_bt"});
    const auto chosen = topics();
    EXPECT_EQ(chosen.size(), 60u);
    EXPECT_TRUE(chosen.contains("TV_marwick"));
    EXPECT_FALSE(chosen.contains("TV_KV") || chosen.contains("GOODS_ulmaro"));

    tap("@push_setView");
    // The master switch is off now, so this tap must do nothing. Had it turned GOODS on, the
    // topics would differ from the chosen ones once the master is on again.
    app().tap("@GOODS_bt");
    EXPECT_TRUE(topics().empty());
    EXPECT_FALSE(pushable());

    tap("@push_setView");
    EXPECT_EQ(topics(), chosen);
    EXPECT_TRUE(pushable());
    tapAll({"@info_setView_Head/AllOn", "@unit_setView_Head/AllOn"});
    EXPECT_EQ(topics().size(), 77u);
}

TEST_F(SettingsScreen, SwitchesLockedByTheMasterLookDisabled) {
    launch("Option");
    tap("@Tiles/Push");
    wait(1);
    // As drawn: the track of a switch that is on, and the caption of a button.
    const auto colours = [&] {
        const platform::Picture screen = app().screenshot();
        std::vector<platform::Rgba> seen;
        const Object& panel = *Object::find("Switches");
        for (const Object* control : {&panel.descendant("CD"), &panel.descendant("KV"),
                                      &panel.descendant("info_setView_Head").child("AllOn")}) {
            const Rect rect = control->worldRect();
            // A fifth of the way in from the left, at mid-height, the point meets the track or
            // caption named above.
            const Vec2 point = {rect.min.x + rect.size().x * 0.2f, rect.centre().y};
            // World y grows upwards and picture rows grow downwards, hence the flip.
            seen.push_back(screen.at(static_cast<int>(point.x), static_cast<int>(kScreenHeight - point.y)));
        }
        return seen;
    };
    const auto distance = [](platform::Rgba a, platform::Rgba b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    const auto open = colours();

    tap("@push_setView");
    wait(0.5f);
    const auto locked = colours();
    // The distance adds up the three channels: a grey going from 200 to 180 differs by 60, which
    // is not yet enough to count as disabled.
    for (size_t i = 0; i < open.size(); ++i) EXPECT_GT(distance(open[i], locked[i]), 60) << i;

    tap("@push_setView");
    wait(0.5f);
    const auto again = colours();
    for (size_t i = 0; i < open.size(); ++i) EXPECT_LE(distance(open[i], again[i]), 3) << i;
}

TEST_F(SettingsScreen, ThePickersStoreTheChoiceOrKeepTheOldOneWhenTheDownloadFails) {
    const auto favourites = [&] { return stored("SELECT chara_id || ' ' || mascot_id FROM users WHERE id = ?"); };
    launch("Option");
    const std::string before = StatusKeeper::CharaId;
    tapAll({"@Tiles/Profile", "@Talent/Change"});
    untilScene("OptionTalentPick");

    // Fails the download of the talent's pictures, so the choice must not go through and the
    // picker stays open for the second attempt.
    answer("uitalent_", 500);
    pickTalent("0103");
    tap("OK");
    wait(1);
    EXPECT_EQ(StatusKeeper::CharaId, before);
    http::setInterceptor({});
    pickTalent("0103");
    untilScene("Option");

    tapAll({"@Mascot/Change", "@MascotButtons/Dog", "@MascotIcon(Clone)", "はい"});
    untilScene("Option");
    // The tap on the icon takes the first dog, so the stored number has to be that of the first
    // owner in the roster.
    EXPECT_EQ(favourites(), fmt::format("0103 {}", common::mascotOwners(common::Species::Dog)[0]->mascotNumber));
    EXPECT_TRUE(option().Profile_view->active());

    home();
    tap("@Icons/option");
    untilScene("Option");
    EXPECT_FALSE(option().Profile_view->active()) << "a later visit opens on the menu";
}

TEST_F(SettingsScreen, ATalentChangeThatIsNotSavedKeepsTheOldTalentsPictures) {
    launch("Option");
    const std::string before = StatusKeeper::CharaId;
    const auto bundle = *bundleCache::fileOf(bundleCache::kInterfaceBundle);
    const auto cached = files::read(bundle);
    ASSERT_TRUE(cached);
    tapAll({"@Tiles/Profile", "@Talent/Change"});
    untilScene("OptionTalentPick");

    http::setInterceptor([](const http::Request& request, http::Transport network) {
        // Everything but the saving goes through, so the new talent's bundle can be fetched before
        // the refusal arrives. That is why the cached file has to be put back.
        if (!request.url.ends_with("/username")) return network(request);
        // The refusal is an error inside an encrypted reply with status 200, so looking at the
        // status alone would miss it.
        return http::Response{.status = 200, .body = Crypt::Encrypt(R"({"error":9,"message":"保存できません"})")};
    });
    pickTalent("0103");
    untilText("保存できません");
    tap("OK");
    EXPECT_EQ(StatusKeeper::CharaId, before);
    EXPECT_TRUE(files::read(bundle) == cached) << "the old talent's bundle is back in the cache";
    http::setInterceptor({});

    tap("@HeaderBackButton");
    untilScene("Option");
    wait(1);
    EXPECT_EQ(Object::find("HeaderBar")->get<Image>().sprite.name(), "header_" + before);
}

TEST_F(SettingsScreen, ANameThatIsCancelledEmptyOrRefusedIsNotKept) {
    launch("Option");
    const std::string name = StatusKeeper::UserName;
    tap("@Rename");
    typeInto("@InputField", "べつのひと");
    tap("@Close");
    EXPECT_EQ(StatusKeeper::UserName, name);

    tapAll({"@Tiles/Profile", "@UserName/Edit", "@InputField"});
    // Ten presses are enough to empty the field just while the name is no longer than ten
    // characters.
    for (int i = 0; i < 10; ++i) app().key(Key::Backspace);
    tap("決定");
    untilText("ユーザー名を入れてください。");
    tap("OK");
    typeInto("@InputField", "【公式】");
    tapAll({"決定", "OK", "やめる"});
    EXPECT_EQ(StatusKeeper::UserName, name);
}

TEST_F(SettingsScreen, ATypedNameOutlastsAnotherTouchOnItsField) {
    launch("Option");
    tap("@Rename");
    typeInto("@InputField", "みなと");
    app().key(Key::Enter);
    tapAll({"@InputField", "決定"});
    wait(1);
    // Reads the server's copy, which shows that the name was sent and not merely left in the
    // field.
    EXPECT_EQ(stored("SELECT name FROM users WHERE id = ?"), "みなと");
}

TEST_F(SettingsScreen, AVolumeIsSavedWhenItsSliderIsLetGo) {
    launch("Option");
    // A reference, so the later checks see the live setting. It is set before the sound page opens
    // because the slider takes its position from it.
    auto& saved = SaveLoadManager::Instance().VolumeVoice;
    saved = 0.25f;
    tap("@Tiles/Sound");
    wait(1);
    EXPECT_EQ(option().voice_sli->value(), 0.25f);
    app().press(app().pointOf("@Voice/Slider"));
    // The press has already moved the slider towards the middle, but the setting keeps 0.25 until
    // the release writes about 0.5.
    EXPECT_EQ(saved, 0.25f);
    app().release();
    EXPECT_NEAR(saved, 0.5f, 0.01f);
}

TEST_F(SettingsScreen, TheLegalPagesAreSamplesAndOneThatFailsClosesAgain) {
    launch("Option");
    for (const char* page : {"@Service", "@Privacy", "@Commercial", "@Payment"}) {
        tap(page);
        untilText("サンプル");
        EXPECT_FALSE(canTap("@HeaderMenuButton"));
        tap("@HeaderBackButton");
    }
    // Stays set to the end of the test; the fixture's destructor removes it.
    answer("/web/", 404);
    tapAll({"@Service", "OK"});
    EXPECT_TRUE(sees("OPTION"));
    app().untilReachable("@Tiles/Help");
}

TEST_F(SettingsScreen, ANameCannotAddFieldsToTheContactMail) {
    launch("Option");
    StatusKeeper::UserName = "a&bcc=x#y";
    tap("@Contact");
    // Split before decoding: an escaped & in the name stays inside its field, while a bare one
    // would make a third field and fail the count.
    const auto fields = text::split(app().opened().at(0), '&');
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(text::percentDecode(fields[0]),
              "mailto:support@pelloran.example?subject=【ペロランワールド】お問い合わせ");
    EXPECT_THAT(text::percentDecode(fields[1]),
                testing::HasSubstr(StatusKeeper::UserID + "\r\nユーザー様お名前\r\na&bcc=x#y\r\n"));
}

TEST_F(SettingsScreen, TheCodeThatItShowsMovesTheAccount) {
    launch("Option");
    tapAll({"@Tiles/ModelChange", "発行する"});
    untilText("必ずメモ");
    const std::string id = option().user_id->text, code = option().mc_code->text;
    const std::string owner = stored("SELECT cloud_uid FROM users WHERE id = ?");
    // A second device enters the code and id. The account is then looked up under the same user
    // id, so a different cloud_uid means that its owner has changed.
    const auto moved = driveDevice("new", driver::takeOverScript(code, id));
    ASSERT_TRUE(moved) << moved;
    EXPECT_NE(stored("SELECT cloud_uid FROM users WHERE id = ?"), owner);
}

}  // namespace
}  // namespace app
