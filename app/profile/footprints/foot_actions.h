#pragma once

#include "app/backend/api/request_action.h"
#include "app/frame/components/text_target.h"
#include "engine/assets/bundle.h"
#include "engine/render/texture.h"

// The actions of the footprint box's graphs. They all read the lists that the last "footprints" request brought.
namespace app {

/// What both kinds of footprint say about the other user.
struct Footprint {
    /// Without the century.
    std::string visitorDate;
    /// "friend", "noFriend" or "beApplied".
    std::string friendKind;
    std::string area, greeting;
    /// The mascot's number; for an official visitor, the code of its talent.
    std::string mascotId;
    std::string charaId;
    int friendId = 0;
};

/// A footprint that the user left.
struct FootStanpOutingsData : Footprint {
    std::string friendName, birthdayMonth;
    RECORD(visitorDate, friendName, friendKind, area, greeting, mascotId, charaId, birthdayMonth, friendId)
};

/// A footprint that was left with the user.
struct FootStanpVisitorsData : Footprint {
    std::string visitorName;
    /// "official" for an official account.
    std::string kind;
    int birthdayMonth = 0;
    RECORD(visitorDate, visitorName, kind, friendKind, area, greeting, mascotId, charaId, birthdayMonth, friendId)
};

struct FootStanpList {
    std::vector<FootStanpOutingsData> outings;
    std::vector<FootStanpVisitorsData> visitors;
    int error = 0;
    std::string message;
    RECORD(outings, visitors, error, message)
};

/// Posts "footprints", or counts the visitors or the outings.
class FootStanpProcess : public RequestAction {
public:
    enum class FootKind { GET_DATA, FOOT_PRINTS, OUTING_MARK };

    static inline FootStanpList footStanpList;

    explicit FootStanpProcess(FootKind kind) : footProcessKind(kind) {}

    FootKind footProcessKind;
    graph::Variable<int> frindNum;

private:
    void Set() override;
    void getJson(const std::string& text) override;
};

/// Gives one text or the icon of a footprint, or fills in the rest of its profile pop-up, "pop_can3(Clone)".
class FootStanpSetting : public graph::Action, public TextTarget {
public:
    enum class FootSettingText {
        NAME,
        LOGIN_TIME,
        ID,
        KIND,
        BIRTH_MONTH,
        USER_ERIA,
        HITOKOTO,
        /// The pop-up's icons, buttons and id. It finishes at once, and they follow.
        IMAGE_SET,
        /// Waits until the mascot's icon is in `Image`.
        IMAGE_PLOFILE_SET,
    };

    static constexpr int kOfficial = -1;
    static constexpr int kUser = 1;

    FootSettingText settingText = FootSettingText::NAME;
    graph::Variable<int> i;
    graph::Variable<bool> isOutings;
    /// `kOfficial` or `kUser`: written by `KIND` and read by `IMAGE_SET`.
    graph::Variable<int> kind;
    graph::Variable<Sprite> Image;

private:
    /// A footprint of either list.
    struct Row : Footprint {
        std::string name, month;
        bool official = false;
    };

    void onEnter() override;
    void onUpdate() override;
    void onExit() override { iconLoad_.reset(); }

    std::optional<Row> row() const;
    void apply(const Row& row);
    void loadProfileIcons(const Row& row);
    void finishProfile(const Row& row, const std::shared_ptr<Bundle>& mascots);
    void loadRowIcon(const Row& row);

    /// It waits for an icon.
    bool cleaFlag = false;
    /// Owns that icon's callback, which must not reach a later entry.
    std::optional<Trackable> iconLoad_;
};

}  // namespace app
