#pragma once

#include <map>

#include "app/backend/bundles/asset_bundle_loader.h"
#include "app/frame/events/velmor_behaviour.h"
#include "app/story/adventure/adv_chara.h"
#include "app/story/adventure/adv_controls.h"
#include "app/story/adventure/adv_data.h"
#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {

/// The root of the adventure player. It reads the chosen script and its pictures (adv_script.cpp), and then plays row
/// after row (adv.cpp): fade out, fade in, type the line, and wait for two seconds or a tap.
///
/// While the log or the question about leaving is open, the row's routines are held, also those that begin meanwhile.
class Adv : public VelmorBehaviour {
public:
    using Names = std::vector<std::string>;

    /// Completes the line that is being typed, or starts the next row if that waits for a tap.
    void TouchAction();
    void ButtonAuto();
    void ButtonLog();
    void ButtonSkip();
    void SkipYes() { DispatchEvent(VelmorEvent::STORY_EVENT_MENU); }
    void SkipNo();

    /// Whether `s` needs no adding to `strings`: it is empty or there already.
    static bool ArrayCheck(const Names& strings, const std::string& s);
    /// How tall the character in that picture is, from 0 to 2.
    int GetCharaPattern(const std::string& chara) const;
    /// Puts a mark by the head of `chara`.
    void SetEmotion(const std::string& chara, std::string_view emotion, Object& emotionObj) const;

    Ref<Object> BG, CharaLeft, CharaCenter, CharaRight, windowObj;
    Ref<Text> charaText, nameText, LoadText;

    std::vector<AdvData> advDataList;
    /// The next row to play.
    int advCount = 0;
    /// The line is being typed.
    bool touchAction = false;

private:
    /// A place on the stage, and the field that holds its mark.
    struct Slot {
        AdvChara& chara;
        Ref<Object>& mark;
    };

    void start() override;

    void readEmotionSetting();
    void FireBaseReadFile(const std::string& data);
    void FireBaseReadFileFaile();
    void CsvSet();
    void LoadComp(int allCount, int loadCount);
    void LoadData();

    void AdvStart();
    void FadeOutEnd();
    /// False when there is no picture of that name.
    bool FadeInCheck(SpriteRenderer& spriteRenderer, const AdvData& advData, const std::string& chara,
                     AdvChara& advChara, Object& Chara);
    void FadeInEnd();
    void AdvEnd() { DispatchEvent(VelmorEvent::STORY_EVENT_MENU); }

    std::array<Slot, 3> slots();
    std::optional<Slot> slotAt(std::string_view position);
    void afterFade(void (Adv::*next)());
    void endFade(void (Adv::*listener)());
    void reportCharacter(int number, std::string_view why) const;
    /// False when there is no mark of that name.
    bool showMark(const Slot& slot, const AdvData::Part& part);
    void removeMarks();
    void completeLine();

    Routine typeLine();
    Routine expireMarks();
    Routine proceedAfter(float delay, void (Adv::*next)());
    void run(Routine& slot, Routine next);
    bool held() const { return asking_ || _logPanel->active(); }
    /// Stops the two routines while they are `held`, and otherwise lets them go on at once.
    void holdOrResume();

    Names CsvArray;
    Names bgReadArray, charaReadArray, voiceReadArray;
    std::map<std::string, Sprite> dicBg, dicChara;
    int bgCount = 0;
    int charaCount = 0;
    // Voices are loaded and not played.
    std::map<std::string, Clip> dicAudio;
    int voiceCount = 0;
    AudioChannel audioSource;
    Names emotionPattern1, emotionPattern2, emotionPattern3;
    AssetBundleLoader _assetBundleLoader;

    Ref<Cursor> _cursor;
    Ref<Text> _buttonAutoText, _buttonLogText, _logText;
    Ref<Object> _logPanel;
    Ref<ScrollPanel> _scrollPanel;
    Ref<Image> _imageStop;

    /// The current line.
    std::string str;
    /// Newest entry first.
    std::string _log;
    bool _touchNext = false;
    bool _auto = true;
    bool asking_ = false;
    Routine _routine, _routineEmotion;
    /// The slot whose fade the row waits for.
    Ref<AdvChara> _fadeAdvChara;
    Ref<Object> _emotionLeft, _emotionCenter, _emotionRight;
};

void buildAdv(Object& root);

}  // namespace app
