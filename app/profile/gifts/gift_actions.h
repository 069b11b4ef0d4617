#pragma once

#include "app/backend/api/request_action.h"
#include "app/frame/components/text_target.h"

// The actions of the gift box's graph. They all read the list that the last "present" request brought.
namespace app {

/// The body of "present".
struct SendJson {
    /// "list", "receive" or "disable".
    std::string kind;
    std::vector<std::string> presentIds;
    RECORD(kind, presentIds)
};

struct GiftData {
    std::string presentId, itemId, itemName, itemCount, itemComment, limitTime;
    RECORD(presentId, itemId, itemName, itemCount, itemComment, limitTime)
};

/// The reply of "present".
struct GiftList {
    std::string error;
    /// Those that wait, and those already received.
    std::vector<GiftData> presents, presentAlreadys;
    std::string coin, dia;
    RECORD(error, presents, presentAlreadys, coin, dia)
};

/// Posts "present", counts a list, or adds the id in its text control to the selection.
class GetGiftServer : public RequestAction, public TextTarget {
public:
    enum class GIFT_KIND { LIST, RECEIVE, DISABLE, GIFT_COUNT, ALREADYS_COUNT, ADD };

    static inline GiftList giftList;

    /// Null when the list has no such row.
    static const GiftData* giftAt(int row, bool received);

    GIFT_KIND giftProcessKind = GIFT_KIND::LIST;
    /// The selection, which `RECEIVE` and `DISABLE` send and empty.
    graph::Array<std::string> giftIDList;
    graph::Variable<int> giftCount;
    SendJson sendCodeRequestJson;

private:
    bool ready() override { return giftProcessKind != GIFT_KIND::ADD || takeText(&owner()); }
    void Set() override;
    void getJson(const std::string& text) override;
    void send(std::string kind, std::vector<std::string> ids);
    std::vector<std::string> takeSelection();
};

/// Writes one text of a gift's row.
class GiftSetting : public graph::Action, public TextTarget {
public:
    enum class SettingText { COMENT, ID, ITEM_COUNT, KIND, LIMIT_TIME };

    SettingText settingText = SettingText::COMENT;
    graph::Variable<int> i;
    /// 1 reads the gifts already received.
    graph::Variable<int> isAlreadysFlag;

private:
    void onUpdate() override;
    std::string textOf(const GiftData& gift) const;
};

/// Tells the kind of the item id in its text control.
class GiftKindNum : public graph::Action, public TextTarget {
public:
    enum class ITEM_KIND { NULL_ = -1, COIN = 1, DIA, CREDIT, ACCESSORIES, FURNITURE, MASCOT };

    static ITEM_KIND kindOf(std::string_view itemId);

    graph::Variable<int> giftNumKind;

private:
    void onEnter() override;
};

/// Appends the sums, kind by kind, of rows that show a "Kind" and an "ItemNum" to `uiText`.
class GiftTextSetting : public graph::Action {
public:
    using ITEM_KIND = GiftKindNum::ITEM_KIND;

    graph::Array<Ref<Object>> giftObjList;
    graph::Variable<std::string> uiText;

private:
    void onEnter() override;
    void appendSum(ITEM_KIND kind, std::string_view name);
};

}  // namespace app
