#include "app/profile/push/push_op.h"

#include <span>

#include "app/backend/api/api.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "app/frame/kit/kit.h"
#include "app/frame/state/save_load_manager.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

/// The body of "tokenchange".
struct PushTokenJson {
    std::string token = "none";
    RECORD(token)
};

bool isOn(std::string_view key) { return SaveLoadManager::Instance().Push_date(key, "get") != 0; }

void turnOver(std::string_view key) { SaveLoadManager::Instance().Push_date(key, "set"); }

/// A topic whose `other` switch is off was dropped when that was turned off, and is left alone.
void follow(std::string topic, std::string_view changed, std::string_view other) {
    if (!isOn(changed)) {
        FireBaseManager::Instance().Unsubscribe(std::move(topic));
    } else if (isOn(other)) {
        FireBaseManager::Instance().Subscribe(std::move(topic));
    }
}

}  // namespace

void Push_OP::PushBt_init() {
    applyMaster();
    for (const auto category : info_list) showSwitch(category);
    for (const auto series : unit_list) showSwitch(series);
}

void Push_OP::PushChange_bt() {
    turnOver(PUSH_SET);
    applyMaster();
}

void Push_OP::applyMaster() {
    const bool on = isOn(PUSH_SET);
    object().child("push_setView/PUSH_SET").get<Image>().sprite = on ? pushon_bt : pushoff_bt;
    // The other switches do not look at the master, and would subscribe behind its back. Each control is locked
    // itself, so that it also looks disabled.
    for (auto* group : object().allInChildren<CanvasGroup>()) {
        for (auto* control : group->object().allInChildren<Selectable>()) control->interactable = on;
    }
    on ? Push_ONChange_bt() : Push_OFFChange_bt();
}

void Push_OP::Push_ONChange_bt() {
    for (const auto category : info_list) Info_set(category);
    api::post("tokenchange", PushTokenJson{FireBaseManager::Instance().MessageToken}, {this, &Push_OP::GetJson});
}

void Push_OP::Push_OFFChange_bt() {
    for (const auto category : info_list) {
        for (const auto series : unit_list) FireBaseManager::Instance().Unsubscribe(pushTopics::name(category, series));
    }
    api::post("tokenchange", PushTokenJson(), {this, &Push_OP::GetJson});
}

void Push_OP::showSwitch(std::string_view key) {
    object().descendant(key).get<Image>().sprite = isOn(key) ? on_bt : off_bt;
}

void Push_OP::InfoChange_bt(std::string_view category) {
    turnOver(category);
    showSwitch(category);
    Info_set(category);
}

void Push_OP::UnitChange_bt(std::string_view series) {
    turnOver(series);
    showSwitch(series);
    Unit_set(series);
}

void Push_OP::Info_set(std::string_view category) {
    if (info_zen) return;
    for (const auto series : unit_list) follow(pushTopics::name(category, series), category, series);
}

void Push_OP::Unit_set(std::string_view series) {
    if (unit_zen) return;
    for (const auto category : info_list) follow(pushTopics::name(category, series), series, category);
}

void Push_OP::InfozenChange_bt() {
    for (const auto category : info_list) {
        if (!isOn(category)) InfoChange_bt(category);
    }
}

void Push_OP::UnitzenChange_bt() {
    for (const auto series : unit_list) {
        if (!isOn(series)) UnitChange_bt(series);
    }
}

namespace {

using Handler = void (Push_OP::*)();

struct Switch {
    std::string_view key;
    std::string_view caption;
    Handler handler;
};

constexpr Switch kCategories[] = {
    {Push_OP::CD, "CD", &Push_OP::I_bt1},          {Push_OP::BD_DVD, "BD・DVD", &Push_OP::I_bt2},
    {Push_OP::TV, "テレビ", &Push_OP::I_bt3},      {Push_OP::RADIO, "ラジオ", &Push_OP::I_bt4},
    {Push_OP::EVENT, "イベント", &Push_OP::I_bt5}, {Push_OP::SHOP, "ショップ", &Push_OP::I_bt6},
    {Push_OP::COLLABO, "コラボ", &Push_OP::I_bt7}, {Push_OP::GOODS, "グッズ", &Push_OP::I_bt8},
    {Push_OP::BOOK, "書籍", &Push_OP::I_bt9},      {Push_OP::GAME, "ゲーム", &Push_OP::I_bt10},
    {Push_OP::STAGE, "舞台", &Push_OP::I_bt11},
};

constexpr Switch kSeries[] = {
    {Push_OP::MARWICK, "MARWICK", &Push_OP::U_bt1},
    {Push_OP::BRELLO, "BRELLO", &Push_OP::U_bt2},
    {Push_OP::KV, "KV", &Push_OP::U_bt3},
    {Push_OP::TOLLIVAN, "TOLLIVAN", &Push_OP::U_bt4},
    {Push_OP::WENDRIGO, "WENDRIGO", &Push_OP::U_bt5},
    {Push_OP::SEVRANE, "SEVRANE", &Push_OP::U_bt6},
    {Push_OP::ULMARO, "ULMARO", &Push_OP::U_bt7},
};

void addSwitch(Object& card, Push_OP& push, const Switch& entry, const kit::Type& type) {
    kit::label(card, "Text", at::fill(26, 0, 132, 0), std::string(entry.caption), type.left());
    kit::tint(kit::picture(card, std::string(entry.key), at::midRight(20, kit::kToggleSize)));
    kit::addButton(card, {&push, entry.handler});
}

void addGroup(Push_OP& push, std::string name, std::string heading, std::span<const Switch> switches, Handler allOn) {
    Object& head = kit::group(push.object(), name + "_Head", at::inColumn(kit::kTouch));
    // A group marks what the master switch locks.
    head.add<CanvasGroup>();
    kit::sectionTitle(head, std::move(heading), at::fill(0, 0, 260, 0));
    kit::button(head, "AllOn", at::midRight(0, {240, 72}), "すべてON", {&push, allOn}, kit::Style::Secondary);

    Object& cells = kit::grid(push.object(), std::move(name), at::inColumn(0), 2, {338, kit::kTouch}, {14, 14});
    cells.add<CanvasGroup>();
    for (const Switch& entry : switches) {
        addSwitch(kit::card(cells, fmt::format("{}_bt", entry.key), at::fill()), push, entry, kit::kHeading.sized(28));
    }
}

}  // namespace

Object& buildPushPanel(Object& panel) {
    Object& list = kit::scrollColumn(panel, "Switches", at::fill(), {.spacing = 12});
    auto& push = list.add<Push_OP>();
    push.pushon_bt = push.on_bt = resource<Sprite>("Option/switch_on");
    push.pushoff_bt = push.off_bt = resource<Sprite>("Option/switch_off");
    addSwitch(kit::card(list, "push_setView", at::inColumn(120)), push,
              {Push_OP::PUSH_SET, "プッシュ通知を受け取る", &Push_OP::PushChange_bt}, kit::kHeading);
    addGroup(push, "info_setView", "お知らせの種類", kCategories, &Push_OP::InfozenChange_bt);
    addGroup(push, "unit_setView", "シリーズ", kSeries, &Push_OP::UnitzenChange_bt);
    return list;
}

}  // namespace app
