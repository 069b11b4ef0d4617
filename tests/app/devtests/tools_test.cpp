/*
 * Exercises the developers' tools by calling their handlers directly or letting frames pass, then
 * reading the objects, texts and lists they change. The rig and slider tests hand a Slider to a
 * handler and check the bone or target it turns. The present list and the start prompt are checked
 * by the order of children and by visibility over time. The last two tests deal with plain text:
 * an escaped mail address and a log line with its secrets blanked.
 */
#include "app/devtests/debug_tools.h"
#include "app/devtests/leftover_screens.h"
#include "app/devtests/loader_samples.h"
#include "app/frame/kit/kit.h"
#include "platform/text.h"
#include "tests/support/touch_test_base.h"

namespace app::devtests {
namespace {

using Tools = support::TouchTest;

TEST_F(Tools, EachRigSliderTurnsItsOwnBoneAboutItsOwnAxis) {
    using Handler = void (BornSetting::*)(const Slider&);
    // Ties a handler to the bone it turns and to the Euler component it writes, 0 for x, 1 for y
    // and 2 for z. The names do not tell the axis: earX turns the bone in Test about y, and
    // spin002Y_Anim turns its bone about x.
    struct Row {
        Handler handler;
        Ref<Object> BornSetting::*bone;
        int axis;
    };
    const Row rows[] = {
        {&BornSetting::earX, &BornSetting::Test, 1},
        {&BornSetting::earY, &BornSetting::EarY, 1},
        {&BornSetting::earY2, &BornSetting::EarY2, 1},
        {&BornSetting::spin002X_Anim, &BornSetting::spin_002X, 1},
        {&BornSetting::spin002Z_Anim, &BornSetting::spin_002Z, 2},
        {&BornSetting::spin002Y_Anim, &BornSetting::spin_002Y, 0},
        {&BornSetting::arm_upper1X_Anim, &BornSetting::arm_upper1X, 0},
        {&BornSetting::arm_upper1Y_Anim, &BornSetting::arm_upper1Y, 1},
        {&BornSetting::arm_hand1Z_Anim, &BornSetting::arm_hand1Z, 2},
        {&BornSetting::foot_1Z_Anim, &BornSetting::foot_1Z, 2},
        {&BornSetting::foot_1Y_Anim, &BornSetting::foot_1Y, 0},
        {&BornSetting::toe_1_Anim, &BornSetting::toe_1, 2},
    };
    auto& rig = canvas.add<BornSetting>();
    Slider& slider = kit::slider(canvas, "Slider", at::fill());
    // The range is widened before the value is set, so that 30 lies inside it.
    slider.minValue = -90;
    slider.maxValue = 90;
    slider.setValue(30);
    // Test is still unset at this point, so the handler has to leave an absent bone alone.
    rig.earX(slider);  // without its bone

    for (const Row& row : rows) {
        SCOPED_TRACE(&row - rows);
        // Three different angles give away a handler that disturbs another axis: after earX the
        // bone must stand at (5, 30, 15).
        const Vec3 start(5, 10, 15);
        Object& bone = canvas.addChild("bone");
        bone.setLocalEuler(start);
        rig.*(row.bone) = bone;
        (rig.*(row.handler))(slider);
        Vec3 expected = start;
        expected[row.axis] = 30;
        EXPECT_LT(glm::distance(bone.localEuler(), expected), 0.01f);
    }
}

TEST_F(Tools, TheSliderToolTurnsAboutItsFlagsAxisOrNotAtAll) {
    auto& tool = canvas.add<AnimBorn>();
    Slider& slider = kit::slider(canvas, "Slider", at::fill());
    slider.maxValue = 90;
    slider.setValue(40);
    // The tool finds its target and axis in the AnimSlider on the slider's own object, so the loop
    // changes only the setting and passes the same slider each time.
    auto& setting = slider.object().add<AnimSlider>();
    for (const auto& [flag, expected] : std::vector<std::pair<std::string, Vec3>>{
             {"X", {40, 0, 0}}, {"Y", {0, 40, 0}}, {"Z", {0, 0, 40}}, {"W", {0, 0, 0}}, {"", {0, 0, 0}}}) {
        SCOPED_TRACE(flag);
        Object& target = canvas.addChild("target");
        setting.obj = target;
        setting.flag = flag;
        tool.Animation(slider);
        EXPECT_LT(glm::distance(target.localEuler(), expected), 0.01f);
    }
    // The setting still holds the loop's last target and an empty flag; scaling does not depend on
    // the flag and puts the value on all three axes.
    tool.Scaling(slider);
    EXPECT_EQ(setting.obj->localScale, Vec3(40));
}

TEST_F(Tools, ThePresentListKeepsTheAvailableAheadOfTheReceived) {
    auto& list = canvas.add<GiftProcess>();
    list.giftObj = {"Gift", [](Object& root) {
                        kit::addCard(root);
                        kit::picture(root, "Icon", at::fill());
                        kit::button(root, "Button", at::fill(), "受け取る");
                    }};
    // Twelve presents come from giftNum in the first frame and twelve from TestFrindAdd, 24 in
    // all.
    list.giftNum = 12;
    step();
    for (int i = 0; i < 12; ++i) list.TestFrindAdd();

    // The number of available presents is counted, not fixed. The two asserts make sure that both
    // kinds occur, since with one kind alone the order would prove nothing.
    const auto available = std::ranges::count_if(list.giftList, &GiftProcess::GIFT_DATA::giftRectFlag);
    ASSERT_GT(available, 0);
    ASSERT_LT(available, 24);
    EXPECT_EQ(list.trueCount, available);
    const auto children = canvas.children();
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        // The children give the order on screen; each is looked up in giftList by its object, so
        // the test does not depend on the order of that list.
        const auto entry = std::ranges::find(list.giftList, children[i], [](const auto& gift) { return &*gift.obj; });
        ASSERT_NE(entry, list.giftList.end());
        EXPECT_EQ(entry->giftRectFlag, i < available);
        EXPECT_EQ(children[i]->child("Button").get<Button>().interactable, entry->giftRectFlag);
    }
}

TEST_F(Tools, TheTapToStartPromptShowsAtOnceThenBlinksEveryHalfSecondUntilTapped) {
    // At 60 frames a second a half-second is 30 frames. The checks fall on frames 21, 41 and 71,
    // inside the first, second and third half-second.
    auto& top = canvas.add<Top>();
    top.touchStart = canvas.addChild("TouchStart");
    step();
    const Object& prompt = *top.touchStart;
    EXPECT_TRUE(prompt.active());
    step(20);
    EXPECT_TRUE(prompt.active()) << "a third of a second on";
    step(20);
    EXPECT_FALSE(prompt.active()) << "two thirds of a second on";
    step(30);
    EXPECT_TRUE(prompt.active()) << "past a second";
    top.TouchAction();
    step(60);
    EXPECT_TRUE(prompt.active()) << "it stops blinking";
}

TEST_F(Tools, TheTestMailCarriesTheMachineEscaped) {
    const std::string address = OpneMailer::mailAddress("dev@example.com");
    EXPECT_TRUE(address.starts_with("mailto:dev@example.com?subject=%E3%81%A6"));
    // A raw space or newline is not allowed in an address and could cut the mail short, so both
    // must be escaped.
    EXPECT_EQ(address.find_first_of("\n "), address.npos);
    // The 6 skips the length of "&body=".
    const std::string body = text::percentDecode(address.substr(address.find("&body=") + 6));
    EXPECT_THAT(body, testing::StartsWith("\n\n---------以下の内容はそのままで---------\n\nDevice   : "));
    EXPECT_THAT(body, testing::MatchesRegex("(.|\n)*\nOS       : [^\n]+\nLanguage : [A-Za-z]+\n"));
}

TEST(SampleLog, BlanksSecretsAtAnyDepthAndLeavesOutWhatIsNoJson) {
    // Each pair is a reply and its log text. Secret keys are blanked inside arrays and nested
    // objects while their neighbours stay, and zero bytes after the JSON do not stop it from being
    // read. A reply that is no JSON has no keys to tell a secret by, so a fixed text replaces all
    // of it.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"key":"k","iv":"v","coin":3})", R"({"key":"***","iv":"***","coin":3})"},
        {R"({"a":[{"idToken":"t","name":"n"}],"b":{"encKey":"c"}})",
         R"({"a":[{"idToken":"***","name":"n"}],"b":{"encKey":"***"}})"},
        {std::string(R"({"changeCode":"x"})") + std::string(3, '\0'), R"({"changeCode":"***"})"},
        {"error100", "(JSONではありません)"},
    };
    for (const auto& [reply, logged] : cases) EXPECT_EQ(blankSecrets(reply), logged) << reply;
}

}  // namespace
}  // namespace app::devtests
