/*
 * Drives buttons, scroll views, sliders, text fields and stacked layouts with simulated touches,
 * keys and text, and checks the state they settle in. The fixture builds the common controls on
 * the test canvas, and button clicks meet in one counter. Input goes through the same press, move
 * and release path as a finger, so position and covering objects matter. Expected sizes and
 * offsets follow from the box sizes given in the tests.
 */
#include "platform/clipboard.h"
#include "tests/support/touch_test_base.h"

namespace engine {
namespace {

struct Controls : support::TouchTest {
    Button& button(Object& parent, Vec2 offset = {0, 0}) {
        auto& made = box(parent, {200, 100}, offset).add<Button>();
        made.onClick.add({&made, [this] { ++clicks; }});
        return made;
    }

    /// A view 400 high over a content 1000 high.
    ScrollView& scrollView() {
        Object& viewport = box(canvas, {400, 400});
        viewport.add<Mask>();
        auto& view = viewport.add<ScrollView>();
        view.content = viewport.addChild("Content");
        // Hung from the middle of the top edge, the content starts with its top in view and can
        // scroll by 1000 - 400 = 600.
        view.content->anchorMin = view.content->anchorMax = view.content->pivot = {0.5f, 1};
        view.content->sizeDelta = {400, 1000};
        return view;
    }

    InputField& field() {
        auto& made = box(canvas, {400, 60}).add<InputField>();
        Object& label = made.object().addChild("Text");
        label.sizeDelta = {400, 60};
        made.setLabel(label.add<Text>());
        // The tap gives the field the focus, which the text and key events sent later depend on.
        tap(made.object());
        return made;
    }

    int clicks = 0;
};

TEST_F(Controls, OnlyAReachableUsableButtonClicks) {
    Object& group = box(canvas, {400, 400});
    Button& target = button(group);
    // Applies a change, taps, and undoes the change before returning the clicks, so that the cases
    // don't affect one another.
    const auto clicksWith = [&](auto change) {
        change(true);
        clicks = 0;
        tap(target.object());
        change(false);
        return clicks;
    };
    auto& flags = group.add<CanvasGroup>();
    // Covers the whole screen from a canvas of order 5, so while active it takes the touch before
    // the button can.
    Object& cover = box(Canvas::cover(Object::create("Guard"), 5).object(), kScreenSize);
    cover.setActive(false);

    EXPECT_EQ(clicksWith([](bool) {}), 1);
    EXPECT_EQ(clicksWith([&](bool on) { cover.setActive(on); }), 0);
    EXPECT_EQ(clicksWith([&](bool on) { target.interactable = !on; }), 0);
    EXPECT_EQ(clicksWith([&](bool on) { flags.interactable = !on; }), 0);
    EXPECT_EQ(clicksWith([&](bool on) { flags.blocksRaycasts = !on; }), 0);
    EXPECT_EQ(clicksWith([&](bool on) { group.localScale = Vec3(on ? 0 : 1); }), 0);
    // The button sits at the group's centre, so a quarter turn leaves it under the tap, and hit
    // testing has to follow the rotation.
    EXPECT_EQ(clicksWith([&](bool on) { group.setLocalEuler({0, 0, on ? 90 : 0}); }), 1);

    clicks = 0;
    // The button reaches 50 up from its centre, so a release 150 up is outside it.
    drag(centreOf(target.object()), {0, 150});
    EXPECT_EQ(clicks, 0) << "let go beside it";
}

TEST_F(Controls, AButtonMayDestroyItselfOrVanishUnderTheFinger) {
    Button& first = button(canvas);
    // Added after the counting callback, so the click is counted and the button then dies while
    // its own callbacks run. The second button adds nothing to the count of 1.
    first.onClick.add({&first, [&] { first.object().destroy(); }});
    tap(first.object());
    Button& second = button(canvas);
    const Vec2 point = centreOf(second.object());
    press(point);
    second.object().destroy();
    step();
    release(point);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, DraggingAListScrollsItInsteadOfClickingAndItCoastsToItsEnd) {
    ScrollView& view = scrollView();
    Button& shown = button(*view.content, {0, 300});
    // Its centre lies 500 + 100 = 600 below the content's top, which is 200 below the view's lower
    // edge, so the first tap must not reach it.
    Button& masked = button(*view.content, {0, -100});
    tap(masked.object());
    drag(centreOf(shown.object()), {0, 400});
    EXPECT_EQ(clicks, 0);

    const float atRelease = view.offset();
    EXPECT_NEAR(atRelease, 400, 45);
    step(180);
    EXPECT_FLOAT_EQ(view.offset(), 600);
    // At offset 600 the button's centre is just on the view's top edge; the wheel brings it back
    // inside for the tap.
    send(platform::WheelEvent{{0, 2}, centreOf(view.object())});
    tap(masked.object());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, APagedViewTurnsOnePageAtATimeAndRestsOnIt) {
    auto& view = box(canvas, {700, 400}).add<PagedScrollView>();
    view.content = view.object().addChild("Content");
    view.pageWidth = 200;
    view.MaxPage = 2;
    const Vec2 middle = centreOf(view.object());

    struct Swipe {
        float by;
        int page;
    };
    // The cases build on each other: from page 0, 30 is too short to turn, 340 spans 1.7 pages but
    // turns one, and 60 is enough. Swipes past the first and last page stay there.
    for (const auto [by, page] : {Swipe{300, 0}, {-30, 0}, {-340, 1}, {-60, 2}, {-300, 2}, {60, 1}}) {
        press(middle);
        move(middle + Vec2(by, 0));
        // Holding still before the release leaves the distance to decide the page, not the speed
        // of the move.
        step(20);
        release(middle + Vec2(by, 0));
        step(60);
        EXPECT_EQ(view.page(), page) << by;
        EXPECT_EQ(view.content->anchoredPosition.x, -200.f * page) << by;
    }
}

TEST_F(Controls, AScrollbarAndItsViewFollowEachOther) {
    ScrollView& view = scrollView();
    auto& bar = canvas.addChild("Bar").add<Scrollbar>();
    view.setScrollbar(bar);
    view.scrollTo(150);
    step();
    // The bar runs from 1 at the top to 0 at the end: 1 - 150/600 = 0.75. Its size is the visible
    // share, 400/1000.
    EXPECT_FLOAT_EQ(bar.value(), 0.75f);
    EXPECT_FLOAT_EQ(bar.size, 0.4f);
    bar.setValue(0);
    EXPECT_FLOAT_EQ(view.offset(), 600);
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRangeAndReportsTheRelease) {
    auto& slider = box(canvas, {400, 60}).add<Slider>();
    slider.maxValue = 360;
    float released = -1;
    slider.onRelease.add({&slider, [&](float value) { released = value; }});
    const Vec2 middle = centreOf(slider.object());
    // 100 left of the middle is a quarter of the 400 wide slider, so 360/4 = 90. The later move
    // ends beyond the slider on both axes and is held at 360.
    press(middle - Vec2(100, 0));
    EXPECT_FLOAT_EQ(slider.value(), 90);
    move(middle + Vec2(300, 200));
    release(middle + Vec2(300, 200));
    EXPECT_FLOAT_EQ(released, 360);
}

TEST_F(Controls, AFieldEditsWholeCharactersWithinItsLimit) {
    InputField& input = field();
    // An emoji counts as two: あ, 😀 and い make 4, and the last 😀 would make 6, so it is dropped
    // whole.
    input.characterLimit = 5;
    send(platform::TextEvent{"あ😀い😀"});
    EXPECT_EQ(input.text(), "あ😀い");
    send(platform::KeyEvent{Key::Left});
    send(platform::KeyEvent{Key::Backspace});
    // With あい left there is room for three. The line break is dropped, the invalid byte becomes
    // U+FFFD, and the "!" no longer fits.
    platform::clipboard::setText("a\nb\xff!");
    send(platform::KeyEvent{Key::Paste});
    EXPECT_EQ(input.text(), "あab\uFFFDい");
}

TEST_F(Controls, AFieldPassesOverAndErasesAnEmojiOfSeveralCharactersWhole) {
    InputField& input = field();
    // Skin tone, variation selector and flag pairs are separate code points. The two flags are
    // four regional indicators in a row, so one backspace must take exactly the last two.
    send(platform::TextEvent{"a👍🏽b❤️🇯🇵🇺🇸"});
    for (const char* left : {"a👍🏽b❤️🇯🇵", "a👍🏽b❤️", "a👍🏽b"}) {
        send(platform::KeyEvent{Key::Backspace});
        EXPECT_EQ(input.text(), left);
    }
    send(platform::KeyEvent{Key::Left});
    send(platform::KeyEvent{Key::Backspace});
    EXPECT_EQ(input.text(), "ab");
    // Three people held together by joiners; one Left must cross them all for Delete to remove
    // them all.
    send(platform::TextEvent{"👨‍👩‍👧"});
    send(platform::KeyEvent{Key::Left});
    send(platform::KeyEvent{Key::Delete});
    EXPECT_EQ(input.text(), "ab");
}

TEST_F(Controls, ACompositionShowsButCountsOnlyOnceItIsConfirmed) {
    InputField& input = field();
    std::string ended;
    input.onEndEdit.add({&input, [&](const std::string& text) { ended = text; }});
    send(platform::CompositionEvent{"こはる"});
    EXPECT_EQ(input.object().child("Text").get<Text>().text, "こはる");
    EXPECT_EQ(input.text(), "");
    send(platform::CompositionEvent{""});
    send(platform::TextEvent{"小春"});
    // Pressing outside the field ends the edit already on the press, before the release.
    press({5, 5});
    EXPECT_EQ(ended, "小春");
    EXPECT_FALSE(input::textInputArea());
    release({5, 5});
}

TEST_F(Controls, TypingAtTheEndOfAWrappedFieldMovesNoEarlierLine) {
    InputField& input = field();
    input.multiline = true;
    const Text& label = input.object().child("Text").get<Text>();
    std::optional<uint32_t> firstLineEnd;
    for (int typed = 0; typed < 20; ++typed) {
        send(platform::TextEvent{"あ"});
        const TextLayout& layout = label.layout();
        if (layout.lines.size() < 2) continue;
        // Remembers where the first line ended when the text first wrapped; later characters may
        // only change the lines after it.
        if (!firstLineEnd) firstLineEnd = layout.lines[0].endByte;
        EXPECT_EQ(layout.lines[0].endByte, *firstLineEnd) << typed;
    }
    EXPECT_TRUE(firstLineEnd) << "the text wraps";
}

TEST_F(Controls, AColumnGrowsWithItsWrappedTextsInOneStep) {
    Object& column = box(canvas, {300, 0});
    auto& stack = column.add<Stack>();
    stack.spacing = 10;
    stack.fitContent = true;
    auto& text = box(column, {300, 0}).add<Text>();
    text.text = "あいうえおかきくけこさしすせそ";
    text.style = {.size = 30, .lineSpacing = 1};
    text.object().add<FitTextHeight>();
    box(column, {300, 500}).setActive(false);
    Object& last = box(column, {300, 50});
    step();
    // Fifteen characters of 30 wrap in a width of 300 to two lines: 60 + 10 spacing + 50 = 120.
    // The inactive box adds neither its height nor a gap.
    EXPECT_FLOAT_EQ(column.size().y, 120);
    EXPECT_FLOAT_EQ(last.worldRect().min.y, column.worldRect().min.y);
}

TEST_F(Controls, ALongTextShrinksBeforeItIsCut) {
    auto& text = box(canvas, {240, 40}).add<Text>();
    text.text = "あいうえおかきくけこ";
    // Ten characters in a width of 240 get 24 each. Twice the text no longer fits by shrinking and
    // is cut.
    EXPECT_FLOAT_EQ(text.layout().style.size, 24);
    EXPECT_FALSE(text.layout().truncated);
    text.text += text.text;
    EXPECT_TRUE(text.layout().truncated);
    EXPECT_LE(text.layout().size.x, 240);
}

}  // namespace
}  // namespace engine
