/*
 * Plays the loaded script one row at a time: `AdvStart` fades out whoever leaves, `FadeOutEnd`
 * sets the pictures and fades newcomers in, `FadeInEnd` starts actions and marks, and `typeLine`
 * types the text and leads to the next row. The steps are chained by the `FADE_END` of the slot in
 * `_fadeAdvChara`, or run straight on when nothing fades. Timed work sits in `_routine` and
 * `_routineEmotion`, which are filled through `run` so that an open log or question holds it.
 * `advCount` moves on in `FadeInEnd`, before typing starts.
 */
#include "app/story/adventure/adv.h"

#include "app/frame/dialog/pop_up_manager.h"
#include "app/story/adventure/emotion_marks.h"
#include "app/story/chosen_story.h"
#include "platform/text.h"

namespace app {
namespace {

// In seconds.
constexpr float kCharacterTime = 0.07f;
constexpr float kReadingTime = 2;
constexpr float kMarkTime = 3;
constexpr float kFarewellTime = 1;

// In the order of `slots()`, since `slotAt` uses the index here as an index there.
constexpr std::string_view kPlaces[] = {"left", "center", "right"};

}  // namespace

void Adv::start() {
    _cursor = windowObj->child("Image/Cursor").get<Cursor>();
    _buttonAutoText = object().child("ButtonAuto/Text").get<Text>();
    _buttonLogText = object().child("ButtonLog/Text").get<Text>();
    _logPanel = object().child("LogPanel");
    _logText = _logPanel->child("Log").get<Text>();
    _scrollPanel = _logPanel->get<ScrollPanel>();
    _imageStop = object().child("Option_Button_auto_Panel/ImageStop").get<Image>();

    _cursor->StoptAction();
    _logText->text.clear();
    _logPanel->setActive(false);
    readEmotionSetting();
    // Comes last, as the callbacks lead to `run`, which asks `_logPanel` through `held`.
    readChosenScript("adventure", {this, &Adv::FireBaseReadFile}, {this, &Adv::FireBaseReadFileFaile});
}

std::array<Adv::Slot, 3> Adv::slots() {
    return {{{CharaLeft->get<AdvChara>(), _emotionLeft},
             {CharaCenter->get<AdvChara>(), _emotionCenter},
             {CharaRight->get<AdvChara>(), _emotionRight}}};
}

std::optional<Adv::Slot> Adv::slotAt(std::string_view position) {
    const auto place = std::ranges::find(kPlaces, text::lowerAscii(position));
    if (place == std::end(kPlaces)) return std::nullopt;
    return slots()[place - kPlaces];
}

// ---- The course of a row

void Adv::AdvStart() {
    DispatchEvent(VelmorEvent::SCENE_READY);
    _cursor->StoptAction();
    // With `touchAction` already false, this makes taps do nothing until the new line is being
    // typed.
    _touchNext = false;
    _fadeAdvChara = nullptr;
    removeMarks();
    if (advCount >= std::ssize(advDataList)) {
        object().child("TouchPanel").setActive(false);
        return run(_routine, proceedAfter(kFarewellTime, &Adv::AdvEnd));
    }

    const AdvData& row = advDataList[advCount];
    // A background without a picture leaves the former one in place.
    if (const auto found = dicBg.find(row.bg); found != dicBg.end() && found->second) {
        BG->get<SpriteRenderer>().sprite = found->second;
    }
    for (const Slot& slot : slots()) {
        const auto keepsSlot = [&](const AdvData::Part& part) {
            const auto named = slotAt(part.position);
            return named && &named->chara == &slot.chara && part.chara == slot.chara.CharaName;
        };
        // A slot that has held nobody yet fades as well, so the first row waits half a second on
        // an empty stage.
        if (slot.chara.CharaName != AdvChara::kNobody && std::ranges::any_of(row.parts(), keepsSlot)) continue;
        slot.chara.FadeOut();
        // With several fades the last one is waited for; they start together and last equally
        // long.
        _fadeAdvChara = slot.chara;
    }
    afterFade(&Adv::FadeOutEnd);
}

void Adv::afterFade(void (Adv::*next)()) {
    if (!_fadeAdvChara) return (this->*next)();
    _fadeAdvChara->AddEventListener(VelmorEvent::FADE_END, {this, next});
}

void Adv::endFade(void (Adv::*listener)()) {
    // `FADE_END` ends fades in both directions, so a listener left here would run its step again
    // after the slot's next fade.
    if (_fadeAdvChara) _fadeAdvChara->RemoveEventListener(VelmorEvent::FADE_END, {this, listener});
    _fadeAdvChara = nullptr;
}

void Adv::FadeOutEnd() {
    endFade(&Adv::FadeOutEnd);
    for (const Slot& slot : slots()) {
        // Kept characters lose their picture too, but `FadeInCheck` puts it back within this same
        // call.
        slot.chara.spriteRenderer->sprite = {};
        slot.chara.spriteRenderer->color = Color::white();
    }
    const AdvData& row = advDataList[advCount];
    for (int number = 0; const AdvData::Part& part : row.parts()) {
        ++number;
        const auto slot = slotAt(part.position);
        if (slot && !FadeInCheck(*slot->chara.spriteRenderer, row, part.chara, slot->chara, slot->chara.object())) {
            reportCharacter(number, fmt::format("There is no character \"{}\"", part.chara));
        }
    }
    afterFade(&Adv::FadeInEnd);
}

bool Adv::FadeInCheck(SpriteRenderer& spriteRenderer, const AdvData& advData, const std::string& chara,
                      AdvChara& advChara, Object& Chara) {
    const auto picture = dicChara.find(chara);
    if (picture == dicChara.end()) return false;

    const bool lit = advData.lights(chara);
    spriteRenderer.sprite = picture->second;
    // Set before `FadeIn`, which then takes the alpha down to 0. A lit character gets full
    // brightness and z -1, nearer to the camera at z -10; the others get half brightness and z 0.
    spriteRenderer.color = Color::grey(lit ? 1 : 0.5f);
    Chara.setLocalPosition({Vec2(Chara.localPosition()), lit ? -1 : 0});
    if (advChara.CharaName != chara) {
        advChara.CharaName = chara;
        advChara.FadeIn();
        _fadeAdvChara = advChara;
    }
    return true;
}

void Adv::FadeInEnd() {
    endFade(&Adv::FadeInEnd);
    const AdvData& row = advDataList[advCount];
    for (int number = 0; const AdvData::Part& part : row.parts()) {
        ++number;
        const auto slot = slotAt(part.position);
        if (!slot) continue;
        slot->chara.CharaAction(part.action);
        if (!part.emotion.empty() && !showMark(*slot, part)) {
            reportCharacter(number, fmt::format("There is no emotion mark \"{}\"", part.emotion));
        }
    }
    str = withLineBreaks(row.word);
    nameText->text = row.name;
    nameText->object().parent()->setActive(!row.name.empty());
    // Not earlier: the steps above read this row, and `reportCharacter` adds 1 to the index, so
    // the first row is reported as 1.
    ++advCount;
    touchAction = true;
    run(_routine, typeLine());
    // Replaces the last row's timer, which may still run: five characters take 0.42 s and reading
    // 2 s, less than the marks' 3 s.
    run(_routineEmotion, expireMarks());
}

void Adv::reportCharacter(int number, std::string_view why) const {
    logs::warn("{}", why);
    logs::error("{}行のChara{}のデータが不整合です", advCount + 1, number);
}

bool Adv::showMark(const Slot& slot, const AdvData::Part& part) {
    const std::string path = emotionTemplate(text::lowerAscii(part.emotion));
    if (!templates::defined(path)) return false;
    if (slot.mark) slot.mark->destroy();
    slot.mark = templates::get(path).instantiate(&slot.chara.object());
    SetEmotion(part.chara, part.emotion, *slot.mark);
    return true;
}

void Adv::removeMarks() {
    for (const Slot& slot : slots()) {
        if (slot.mark) slot.mark->destroy();
        slot.mark = nullptr;
    }
}

void Adv::completeLine() {
    charaText->text = str;
    touchAction = false;
    _log = fmt::format("[{}]\n{}\n\n{}", nameText->text, str, _log);
    _logText->text = _log;
    _cursor->StartAction();
}

// ---- Routines

Routine Adv::typeLine() {
    // Cut by code point, so that no multi-byte character is split. The loop starts at nothing and
    // ends at the full text: three characters take four steps, 0.28 s.
    const std::u32string characters = text::decode(str);
    charaText->whole = str;
    for (size_t shown = 0; shown <= characters.size(); ++shown) {
        charaText->text = text::encode(characters.substr(0, shown));
        co_await seconds(kCharacterTime);
    }
    completeLine();
    co_await seconds(kReadingTime);
    // Given up first, because `AdvStart` may fill the slot through `run`, which stops what it
    // still holds.
    _routine = {};
    if (_auto) {
        AdvStart();
    } else {
        _touchNext = true;
    }
}

Routine Adv::expireMarks() {
    co_await seconds(kMarkTime);
    removeMarks();
    _routineEmotion = {};
}

Routine Adv::proceedAfter(float delay, void (Adv::*next)()) {
    co_await seconds(delay);
    _routine = {};
    (this->*next)();
}

// While held, the routine is only stored, and `holdOrResume` starts it later. An empty `next` just
// ends the current one.
void Adv::run(Routine& slot, Routine next) {
    stopRoutine(slot);
    slot = std::move(next);
    if (!held()) startRoutine(slot);
}

// `held` looks at both the log and the question, so answering No while the log is open resumes
// nothing.
void Adv::holdOrResume() {
    // The marks first: the row may go on to a new line, with a timer of its own.
    for (const Routine& routine : {_routineEmotion, _routine}) held() ? stopRoutine(routine) : startRoutine(routine);
}

// ---- Controls

void Adv::TouchAction() {
    if (touchAction) {
        for (const Slot& slot : slots()) slot.chara.ActionReset();
        completeLine();
        run(_routineEmotion, {});
        removeMarks();
        // Also stops `typeLine`, which would otherwise complete the line again and log it twice.
        run(_routine, _auto ? proceedAfter(kReadingTime, &Adv::AdvStart) : Routine{});
        // With auto on this stays false, and further taps have no effect during the two seconds.
        _touchNext = !_auto;
    } else if (_touchNext) {
        AdvStart();
    }
}

// `typeLine` reads the flag after its reading time, so a change during the line still counts. A
// row that already waits for a tap goes on waiting. The caption names what the next press does.
void Adv::ButtonAuto() {
    _auto = !_auto;
    _buttonAutoText->text = _auto ? "AutoOff" : "AutoOn";
    _imageStop->color = _auto ? Color::white() : Color::grey(155 / 255.f);
}

void Adv::ButtonLog() {
    const bool opening = !_logPanel->active();
    _buttonLogText->text = opening ? "LogOff" : "LogOn";
    _logPanel->setActive(opening);
    if (opening) {
        const float height = _logText->preferredHeight();
        _logText->object().sizeDelta.y = height;
        _logPanel->child("Empty").setActive(_log.empty());
        _scrollPanel->EndYSet(height);
    }
    // After `setActive`, whose result `held` reads.
    holdOrResume();
}

void Adv::ButtonSkip() {
    asking_ = true;
    holdOrResume();
    PopUpManager::Instance().PopUpChoice("本当に終了してよろしいですか？", "", {this, &Adv::SkipNo},
                                         {this, &Adv::SkipYes}, {this, &Adv::SkipNo});
}

void Adv::SkipNo() {
    asking_ = false;
    holdOrResume();
}

}  // namespace app
