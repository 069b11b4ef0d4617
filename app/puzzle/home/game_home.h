#pragma once

#include "app/frame/events/velmor_behaviour.h"
#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/user_records.h"
#include "common/credits.h"
#include "common/puzzle.h"
#include "engine/ui/text.h"

namespace app {

using common::puzzle::EventMissionBox;
using common::puzzle::MissionInBox;

/// The puzzle home: counts the credits back up, sells and sends them, and starts the five kinds of game.
class GameHome : public VelmorBehaviour {
public:
    enum DIF_KIND { Easy = 1, Normal, Hard, Event, Practice };
    enum QUEST_TYPE { STEP = common::puzzle::kEraseMission, TIMER = common::puzzle::kScoreMission };

    /// Tells the board which game to play.
    struct StaticStruct {
        /// Null for event and practice games.
        const common::puzzle::Level* level() const {
            return difficulty >= Easy && difficulty <= Hard ? &common::puzzle::kLevels[difficulty - Easy] : nullptr;
        }
        bool event() const { return difficulty == Event; }
        bool timeAttack() const { return event() && eventMissionBox.missionType == TIMER; }

        int difficulty = 0;
        /// The game's mission is known.
        bool startFlag = false;
        MissionInBox inBox;
        EventMissionBox eventMissionBox;
    };

    static constexpr int EVENT = common::puzzle::kEventDifficulty;
    static constexpr int recoveryUnitSeconds = common::credits::kSecondsEach;
    static StaticStruct staticStructs;

    void PlayEasyGame() { play(Easy); }
    void PlayNormalGame() { play(Normal); }
    void PlayHardGame() { play(Hard); }
    void EventGame() { play(EVENT); }
    void PracticeMode();
    /// Offers a recovery of credits.
    void StaminaRecItem();
    /// Sends a credit to every friend.
    void GoingFriendListScene();
    /// Opens the gift box.
    void GoingGiftScene();
    void BackTopMenu() { DispatchEvent(VelmorEvent::TOP_MENU); }
    void MenuOpen() { menu->setActive(!menu->active()); }

    /// Takes the credits and their time from a reply.
    void GetStamina(const std::string& reply);

    /// A game's start is pending.
    bool bluckOutFlag = false;
    /// Seconds until the next credit.
    double restRecoveryTime = 0;
    /// The button that sends credits.
    Ref<Object> friendListObj;
    /// The credits before a recovery.
    int staminaNum = 0;
    app::GetStamina getStamina;
    /// The gift badge and its count.
    Ref<Object> markObj, updateObj;
    Ref<Object> menu;
    /// The time until the next credit.
    Ref<Text> text;
    /// Stops touches while a recovery is being bought.
    Ref<Object> pl;
    Ref<Object> coinObj, diaObj;
    Clip bgm_TopMenu;

private:
    void start() override;
    void update() override;
    void onDestroy() override { DestroyListener(); }

    void regenerate();
    void play(int difficulty);
    void requestMission();
    void getMissionJson(const std::string& reply);
    void getEventJson(const std::string& reply);
    void launch() { staticStructs.startFlag = bluckOutFlag = true; }

    void offerRecovery(std::string_view contents, std::string_view title);
    void buyRecovery(std::string kind);
    void GetStaminaItemJson();
    void getJson();
    /// Coins, diamonds and the number of gifts.
    void showHoldings();
};

/// The body of "useStamina".
struct DiffClass {
    int dif = GameHome::staticStructs.difficulty;
    /// "normal" or "event".
    std::string kind;
    RECORD(dif, kind)
};

void buildGameHome(Object& root);

}  // namespace app
