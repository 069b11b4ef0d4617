// How the mascots live and play.

#include "app/room/behaviour/games.h"
#include "app/room/mascot/props.h"
#include "common/room_plan.h"
#include "engine/effects/text_mesh.h"
#include "tests/journeys/room/room_journey.h"

namespace app {
namespace {

using Mascots = RoomJourney;

// Follows the one place at the camera as it passes between the mascots: a later tap takes it over
// while the first is still walking, but not once one has arrived.
TEST_F(Mascots, OneComesWhenTappedKeepsTheOthersFromTapsAndLeavesAtATapOnTheFloor) {
    enterQuietRoom();
    tap(kFloor);
    tapMascot(2);
    wait(0.2f);
    EXPECT_EQ(mascot(2).state(), TouchcommMove);
    EXPECT_EQ(lastSound(), "se_mascot_touch");
    tapMascot(0);
    EXPECT_EQ(mascot(2).state(), WalkNormal) << "it gives way to the one tapped later";
    mascot(2).object().get<NavAgent>().resetPath();
    wait(0.3f);
    EXPECT_TRUE(plays(0, "testBool"));

    untilState(0, TouchcommWait);
    // The called mascot stops on the floor eight units in front of the camera along z.
    EXPECT_LT(glm::distance(placeOf(0), Vec3(cameraPlace().x, 0, cameraPlace().z + 8)), 0.1f);
    // This tap comes in the moment of arrival and must be lost; the later checks show that it was
    // neither heeded nor saved up.
    tap(kFloor);
    wait(1);
    EXPECT_EQ(mascot(0).state(), TouchcommWait) << "it is deaf for half a second";
    EXPECT_TRUE(faces(0, cameraPlace()));
    EXPECT_FALSE(plays(0, "testBool"));

    // With one mascot waiting, a tap on another counts as a tap elsewhere: the first leaves and
    // the tapped one does not come.
    tapMascot(1);
    frames(10);
    EXPECT_EQ(mascot(0).state(), WalkNormal);
    EXPECT_EQ(mascot(1).state(), Idol);

    // Now that nobody waits, the same mascot can be called. The second that `call` waits at the
    // end outlasts the deafness, so the tap on the floor works at once.
    call(1);
    tap(kFloor);
    frames(2);
    EXPECT_EQ(mascot(1).state(), WalkNormal);
}

TEST_F(Mascots, TheSimpleActsArePlayedToTheirEnd) {
    const std::tuple<std::string_view, const char*, float> acts[] = {{CharaAI::ACT_CAMPE, "actCampe", 4.16f},
                                                                     {CharaAI::ACT_TILT_NECK, "actTiltHead", 1.25f},
                                                                     {CharaAI::ACT_WAVE_HAND, "actWaveHand", 2.5f}};
    enterQuietRoom();
    // The placard breaks its text after ten characters and at the tag: the thirteen before the tag
    // become lines of ten and three, and the rest a third line.
    Room_CampeData::Set({"あいうえおかきくけこさしす<br>たちつ"});
    call(0);
    for (const auto& [act, parameter, seconds] : acts) {
        SCOPED_TRACE(act);
        askFor(0, act);
        // The act is checked 0.3 seconds before its end and again 0.6 seconds after it. For the
        // 4.16 seconds of the first that means 3.86 and 4.76.
        wait(seconds - 0.3f);
        // A tap on the floor would send a waiting mascot away, but must not cut an act short.
        tap(kFloor);
        EXPECT_TRUE(plays(0, parameter));
        const auto* placard = mascot(0).object().tryGetInChildren<TextMesh>();
        EXPECT_EQ(placard ? placard->text : "",
                  act == CharaAI::ACT_CAMPE ? "あいうえおかきくけこ\nさしす\nたちつ" : "");

        wait(0.9f);
        EXPECT_FALSE(plays(0, parameter));
        EXPECT_FALSE(mascot(0).object().findChild("EventItem"));
        ASSERT_EQ(mascot(0).state(), TouchcommWait);
        // Lets the deaf half second after the act pass, so that the next request is heard.
        wait(1);
    }
    tap(kFloor);
    frames(2);
    // Another can be called, so the acts have not left the room blocked.
    call(1);
}

TEST_F(Mascots, TheHighFiveWaitsForATapOnTheRaisedHand) {
    enterQuietRoom();
    call(0);
    askFor(0, CharaAI::ACT_GAME_TOUCH);
    // The raised hand has no time limit that ends it within these ten seconds.
    wait(10);
    const Vec3 camera = cameraPlace();
    // While the mascot holds its hand up, the player can neither turn the view nor open the menu.
    drag({600, 400}, {200, 400});
    EXPECT_EQ(cameraPlace(), camera);
    EXPECT_FALSE(canTap("メニュー"));
    EXPECT_FALSE(plays(0, "hitouch"));

    // The hand is found through the skeleton and projected to the screen, so the circle has to
    // follow where it is really drawn.
    const Vec2 hand = Camera::main()->worldToScreen(rig::rightHand(mascot(0).object())->position());
    EXPECT_LT(glm::distance(app().pointOf("@Circle").onScreen(), hand), 20);
    tap(driver::Point::fromScreen(hand));
    wait(0.7f);
    EXPECT_TRUE(plays(0, "hitouch"));
    EXPECT_EQ(lastSound(), "se_act_hitouch");
    wait(2.9f);
    EXPECT_EQ(mascot(0).state(), TouchcommWait);
    EXPECT_TRUE(canTap("メニュー"));
    EXPECT_FALSE(canTap("@Circle"));
}

TEST_F(Mascots, RockPaperScissorsShowsTheHandAndTheFeelingThatFitTheOutcome) {
    // Holds the player's button, the hand that loses to it and the hand that wins. The mascot
    // shows the second when the player wins and the third when the player loses.
    struct Choice {
        const char *button, *beaten, *beating;
    };
    constexpr Choice kChoices[] = {{"グー", "choki", "per"}, {"チョキ", "per", "goo"}, {"パー", "goo", "choki"}};
    enterQuietRoom();
    call(0);
    const auto& game = Object::find("JankenSystem")->get<JankenSystem>();
    // Collects pairs of choice and outcome. Three choices with a win and a loss each make six, and
    // the loop runs until all have come up.
    std::set<std::pair<int, bool>> seen;
    for (int round = 0; seen.size() < 6; ++round) {
        // The outcome is drawn by the game, so the number of rounds varies; the bound stops a game
        // that never gives one of the outcomes.
        ASSERT_LT(round, 60);
        const Choice& choice = kChoices[round % 3];
        askFor(0, CharaAI::ACT_GAME_JANKEN);
        tap(choice.button);
        wait(3);
        const bool won = game._playerwin;
        seen.emplace(round % 3, won);
        const std::string item = fmt::format("item_janken_{}(Clone)", won ? choice.beaten : choice.beating);
        EXPECT_TRUE(mascot(0).object().findChild(item)) << item;
        EXPECT_FALSE(canTap(choice.button) || canTap("メニュー"));

        wait(2);
        // Feeling and sound are the mascot's own, so it is unhappy when the player has won.
        EXPECT_TRUE(plays(0, won ? "actNG" : "actOK"));
        EXPECT_EQ(lastSound(), won ? "se_act_janken_lose" : "se_act_janken_win");
        untilState(0, TouchcommWait);
        EXPECT_FALSE(mascot(0).object().findChild(item) || sees(choice.button));
        wait(1);
    }
    EXPECT_TRUE(canTap("メニュー"));
}

TEST_F(Mascots, TwoWhoMeetTalkForFiveSecondsUnlessOneIsCalledAway) {
    enterQuietRoom();
    // Sets two mascots four units apart and sends one towards the other. Both must be talking in
    // the same frame, since a talk with one partner would leave that one stuck.
    const auto meet = [&] {
        mascot(0).object().setPosition({-4, 0, -6});
        mascot(2).object().setPosition({-8, 0, -6});
        frames(1);
        mascot(0).object().get<NavAgent>().setDestination(placeOf(2));
        untilState(0, CommTalk);
        ASSERT_EQ(mascot(2).state(), CommTalk);
    };
    meet();
    // The two waits, 4.9 and 0.2 seconds, put the checks on either side of the five-second mark.
    wait(4.9f);
    EXPECT_TRUE(faces(0, placeOf(2)) && faces(2, placeOf(0)));
    EXPECT_TRUE(plays(0, "actTalk") && plays(2, "actTalk"));
    wait(0.2f);
    EXPECT_EQ(mascot(0).state(), WalkAway);
    EXPECT_EQ(mascot(2).state(), WalkAway);

    // Both have to be idle again before they can be brought together for the second talk.
    until([] { return mascot(0).state() == Idol && mascot(2).state() == Idol; });
    meet();
    tapMascot(0);
    // The partner who was not called walks away instead of talking on alone.
    EXPECT_EQ(mascot(2).state(), WalkAway);
    untilState(0, TouchcommWait);
}

TEST_F(Mascots, AnActIsNotCutShortByATalkWhenTheMenuHasClosedMeanwhile) {
    enterQuietRoom();
    call(2);
    askFor(2, CharaAI::ACT_CAMPE);
    // The menu is opened and closed again during the act, which must not make the mascot free to
    // talk.
    toggleMenu();
    tap("メニュー");
    // Puts another mascot right beside the acting one, so that a talk would start if it were
    // allowed.
    mascot(1).object().setPosition(placeOf(2) + Vec3(2.5f, 0, 0));
    frames(5);
    EXPECT_EQ(mascot(2).state(), ActCampe);
    untilState(2, TouchcommWait);
}

// The parameter is the seed, so a failure names the run that can be repeated.
struct LeftAlone : RoomJourney, testing::WithParamInterface<int> {};

TEST_P(LeftAlone, ForTenMinutesNobodyIsStuckOrOutOfBounds) {
    namespace plan = common::room;
    constexpr int kStepsPerMinute = 60 * Time::kStepsPerSecond;
    options.seed = GetParam();
    arriveHome();
    enter();
    NavArea& floor = *NavArea::allLive().front();
    int talkingSteps = 0;
    for (int minute = 0; minute < 10; ++minute) {
        float walked[3] = {};
        for (int step = 0; step < kStepsPerMinute; ++step) {
            // The places are copied before the step, so that each mascot's movement in that one
            // step can be measured.
            const Vec3 before[] = {placeOf(0), placeOf(1), placeOf(2)};
            frames(1);
            for (int i = 0; i < 3; ++i) {
                const Vec2 at{placeOf(i).x, placeOf(i).z};
                // The nearest point of the walkable area is the place itself as long as the mascot
                // stands inside it; a distance means that it has left.
                ASSERT_LT(glm::distance(floor.nearestPoint(at), at), 0.01f);
                ASSERT_GT(glm::distance(at, Vec2(plan::kTable.x, plan::kTable.z)), plan::kTableRadius + 1);
                ASSERT_LT(glm::distance(before[i], placeOf(i)), 0.2f) << "a jump";
                // The length of the path is summed and not the distance from the start, so a
                // mascot that walks in a circle is not taken for a stuck one.
                walked[i] += glm::distance(before[i], placeOf(i));
                talkingSteps += mascot(i).CheckCharaStutas();
            }
        }
        EXPECT_THAT(walked, testing::Each(testing::Gt(3))) << "in minute " << minute;
    }
    EXPECT_GT(talkingSteps, 0);
    // Three mascots over ten minutes give the total of steps, and half of it is the limit.
    EXPECT_LT(talkingSteps, 3 * 10 * kStepsPerMinute / 2) << "they hardly do anything but talk";
}

INSTANTIATE_TEST_SUITE_P(Seeds, LeftAlone, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace app
