// How the room is built, its menu and its camera.

#include "app/backend/api/crypt.h"
#include "app/frame/events/velmor_behaviour.h"
#include "app/frame/events/velmor_event.h"
#include "app/room/mascot/mascot_data_load.h"
#include "app/room/mascot/props.h"
#include "app/room/scene/room_menu.h"
#include "app/room/scene/room_set.h"
#include "platform/http.h"
#include "tests/journeys/room/room_journey.h"

namespace app {
namespace {

// Adds a way to falsify the room's record between server and app, and a look at the table's
// fading, to the steps that every room test shares.
struct Room : RoomJourney {
    // The interceptor belongs to the http layer and not to the test, so one left in place would go
    // on altering the replies that later tests get.
    ~Room() override { http::setInterceptor({}); }

    // Lets `change` edit the mascot entries of each later reply to /api/room. The real server
    // answers first; the body is then decrypted, edited and encrypted again, so the app reads it
    // by its usual path. Call it before the step that asks for the record.
    static void changeRecords(std::function<void(std::vector<charas>& entries)> change) {
        http::setInterceptor([change](const http::Request& request, http::Transport network) {
            http::Response response = network(request);
            if (!request.url.ends_with("/api/room")) return response;
            const std::string plain = Crypt::Decrypt(response.body).value();
            // Whatever follows the last closing brace of the decrypted text is cut off, so that
            // the parser gets the JSON object alone.
            json::Value reply = json::Value::parse(plain.substr(0, plain.rfind('}') + 1)).value();
            auto entries = fieldsAs<Characters>(reply).charas;
            change(entries);
            reply.set("charas", json::toValue(entries));
            response.body = Crypt::Encrypt(reply.dump());
            return response;
        });
    }

    static float tableOpacity() { return roomSet::table(*Object::find("Room"))->testmaterial->material().color.a; }
};

TEST_F(Room, IsBuiltFromTheRecordWithItsMusicAndATutorialOnce) {
    options.latency = 3;
    arriveHome();
    tap("@Icons/room");
    untilScene("Pirel");
    tap("OK");

    std::vector<std::string> tags;
    for (const Ref<Object>& root : room().ListChara) tags.push_back(root->tag);
    EXPECT_THAT(tags, testing::ElementsAre("drovinka0", "drovinka1", "friend"));
    // 8.4 is 7 times 1.2, so this mascot is stretched in height alone.
    EXPECT_LT(glm::distance(mascot(1).object().localScale, Vec3(7, 8.4f, 7)), 0.001f);
    EXPECT_EQ(room().CharaData_Head[1]->name, common::assetNameOf(1002) + "(Clone)");
    EXPECT_TRUE(room().CharaData_face[0] && !room().CharaData_face[1]) << "an empty slot keeps its place";
    // Exactly one child means that an item is neither missing nor built twice.
    for (const Object* anchor : Object::find("Room Item")->children()) EXPECT_EQ(anchor->childCount(), 1);
    EXPECT_EQ(SoundManager::Instance().bgmSource.clip().name(), "bgm_room");

    const Object& first = mascot(0).object();
    // The balloons hang on the upper body while their rope starts at the right hand, so they are
    // two objects in different places. Both references are kept to see later whether the objects
    // are gone.
    const Ref<Object> balloons = rig::upperBody(first)->child(3);
    const Ref<Object> ropeStart = balloons->get<BallonSystemController>().ropePoint;
    EXPECT_EQ(balloons->child("バルーン左/rope (1)").get<LineRenderer>().points.at(0),
              rig::rightHand(first)->position());
    // The balloons are not below this arm, so destroying it does not take them along by itself.
    // The frames give the clean-up time to run.
    first.child("Arms/arm_ballon").destroy();
    frames(3);
    EXPECT_FALSE(balloons || ropeStart);

    home();
    EXPECT_NE(SoundManager::Instance().bgmSource.clip().name(), "bgm_room");
    tap("@Icons/room");
    untilScene("Pirel");
    wait(1);
    EXPECT_FALSE(canTap("OK"));
    // The second visit builds its own three roots; six would mean that those of the first were
    // kept.
    EXPECT_EQ(room().ListChara.size(), 3);
}

TEST_F(Room, OpensWithoutThePartsThatCannotBeLoaded) {
    arriveHome();
    changeRecords([](std::vector<charas>& entries) {
        charas& first = entries[0];
        first.bodytype = first.poster = first.room = "0000_001_999999";
        first.paint = "../paint";
    });
    enter();
    // The first mascot lacks its body but has its head, and the second is whole: a part that fails
    // stops neither the other parts nor the neighbour.
    EXPECT_TRUE(!room().Charadata[0] && room().Charadata[1] && room().CharaData_Head[0]);
    toggleMenu();
    EXPECT_EQ(mascot(0).state(), MenuWait);
}

TEST_F(Room, ARecordOfTooFewEntriesGivesAnAlertAndTheWayHome) {
    arriveHome();
    changeRecords([](std::vector<charas>& entries) { entries.resize(1); });
    tap("@Icons/room");
    untilText("開けませんでした");
    tap("OK");
    untilScene("TopMenu");
}

TEST_F(Room, ItsMusicGoesOnThroughDressingUpAndBeginsAfreshAfterTheHomeMenu) {
    auto& music = SoundManager::Instance().bgmSource;
    // Opens a dressing scene from the room's menu and comes back by the event. The half second
    // gives a dialog time to appear; it is closed only if there is one.
    const auto returnTo = [&](std::string_view tile, std::string_view scene) {
        toggleMenu();
        tap(tile);
        untilScene(scene);
        wait(0.5f);
        if (canTap("OK")) tap("OK");
        // As their way back does, whatever it asks first.
        Object::find(scene)->get<VelmorBehaviour>().DispatchEvent(VelmorEvent::ROOM);
        untilScene("Pirel");
    };
    arriveHome();
    enter();
    // Had it been played again, it would be playing now.
    music.stop();
    returnTo("きせかえ", "DollDressUp");
    returnTo("もようがえ", "RoomDressUp");
    EXPECT_FALSE(music.isPlaying());

    tap("@HeaderBackButton");
    untilScene("TopMenu");
    // Silence or another tune will do here; only the room's own tune still playing is wrong.
    EXPECT_FALSE(music.isPlaying() && music.clip().name() == "bgm_room");
    enter();
    EXPECT_TRUE(music.isPlaying() && music.clip().name() == "bgm_room");
}

TEST_F(Room, TheMenuHoldsOneMascotAtATimeAndLetsItGo) {
    enterQuietRoom();
    const Vec3 overview = cameraPlace();
    auto& menu = Object::find("Menu")->get<Room_MenuController>();
    menu.ForceCloseMenu();
    wait(2);
    EXPECT_EQ(menu.switchflag, Room_MenuController::FALSE) << "a closed menu is left as it is";
    EXPECT_EQ(mascot(0).state(), Idol);
    call(0);
    askFor(0, CharaAI::ACT_CAMPE);
    tap("メニュー");
    // After 0.85 seconds the menu is still moving. If the second press counted, the menu would
    // close again and the mascot would not be left in MenuWait.
    wait(0.85f);
    tap(app().pointOf("メニュー"));
    wait(10);
    EXPECT_EQ(mascot(0).state(), MenuWait) << "a press while it moves is ignored";
    // Opening the menu breaks off the act asked for above, and neither its animation nor its item
    // may remain.
    EXPECT_FALSE(plays(0, "actCampe") || mascot(0).object().findChild("EventItem"));
    EXPECT_LT(glm::distance(cameraPlace(), placeOf(0) + Vec3(0, 1.5f, -10)), 0.01f);
    EXPECT_TRUE(faces(0, cameraPlace()));
    EXPECT_EQ(tableOpacity(), 0);

    tap("@Mascots/drovinka1");
    wait(1.2f);
    EXPECT_EQ(mascot(0).state(), WalkNormal);
    EXPECT_EQ(mascot(1).state(), MenuWait);
    EXPECT_LT(glm::distance(cameraPlace(), placeOf(1) + Vec3(0, 1.5f, -10)), 0.01f);

    const float x = cameraPlace().x;
    toggleMenu();
    EXPECT_THAT(mascot(1).state(), testing::AnyOf(WalkNormal, CommTalk));
    // Closing keeps the camera beside the mascot it last held and restores only the height and
    // depth of the overview.
    EXPECT_LT(glm::distance(cameraPlace(), Vec3(x, overview.y, overview.z)), 0.01f);
    EXPECT_EQ(tableOpacity(), 1);
    EXPECT_FALSE(canTap("きせかえ"));

    toggleMenu();
    tap("あしあと");
    wait(2);
    EXPECT_NE(mascot(0).state(), MenuWait);
}

TEST_F(Room, OnlyOneTapRouterRunsHoweverOftenItIsStarted) {
    enterQuietRoom();
    // A router already runs in the room. If this call added a second one, the single stop below
    // would leave one running, and the tap would rouse the mascot from Idol.
    room().StartCoroutineObjCon();
    room().StopCoroutineObjCon();
    tapMascot(0);
    EXPECT_EQ(mascot(0).state(), Idol);
}

TEST_F(Room, DragsAndPinchesMoveTheCameraWithinItsLimits) {
    enterQuietRoom();
    const auto isAt = [](Vec3 place, float slack = 0.01f) { return glm::distance(cameraPlace(), place) < slack; };
    const float x = cameraPlace().x;
    // 400 pixels to the left move the camera 10 units to the right, about 40 pixels to a unit.
    drag({600, 300}, {200, 500});
    EXPECT_TRUE(isAt({x + 10, 7.25f, -18}, 1)) << "the height is held until it is zoomed in";
    // Another 650 pixels would be some 16 units more, so the camera stops at its limit of 8.
    drag({700, 300}, {50, 300});
    EXPECT_TRUE(isAt({8, 7.25f, -18}));

    // The fingers part by 160 pixels, which brings the camera 4 units nearer, from -18 to -14.
    app().pinch({375, 300}, 100, 260);
    EXPECT_TRUE(isAt({8, 7.25f, -14}));
    // Two pinches of 600 pixels ask for far more than the 4 units left, so the depth stops at -10.
    // Only then does the drag raise the height, up to 8.25.
    for (int time = 0; time < 2; ++time) app().pinch({375, 300}, 100, 700);
    drag({375, 250}, {375, 600});
    EXPECT_TRUE(isAt({8, 8.25f, -10}));
    // Zooming out fully also brings the height back to 7.25.
    for (int time = 0; time < 2; ++time) app().pinch({375, 300}, 700, 100);
    EXPECT_TRUE(isAt({8, 7.25f, -18}));
}

TEST_F(Room, TheUsersMascotsAreAlsoBuiltOutsideItAndCanBeResized) {
    arriveHome();
    templates::define("Bare", rig::buildRoot);
    auto& builder = Object::create("MainController").add<MascotDataLoad>();
    builder._resouce = "Bare";
    until([&] { return builder._initendflag; });
    ASSERT_EQ(builder.ListChara.size(), 2);
    EXPECT_EQ(builder.ListChara[1]->tag, "drovinka1");
    EXPECT_EQ(rig::animators(*builder.ListChara[0]).size(), 7);

    changeRecords([](std::vector<charas>& entries) {
        for (charas& entry : entries) entry.scalex = entry.scaley = entry.scalez = 2;
    });
    // The list holds the places 0 and 1. The first call resizes the second mascot to 7 times 2,
    // which is 14; the second call names a place past the end and changes nothing.
    builder.InitScale(1);
    builder.InitScale(2);
    wait(1);
    EXPECT_EQ(builder.ListChara[0]->localScale, Vec3(7));
    EXPECT_EQ(builder.ListChara[1]->localScale, Vec3(14));
}

}  // namespace
}  // namespace app
