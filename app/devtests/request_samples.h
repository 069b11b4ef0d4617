#pragma once

#include "app/devtests/sample_page.h"
#include "common/music.h"
#include "platform/json.h"

// Samples that each send one request of the app's server with a fixed body and write the reply to the console. Most
// send it when they start; the music sample waits for its buttons.
namespace app::devtests {

struct TestEventPaymentJson {
    int eventId = 2;
    RECORD(eventId)
};

struct TestEventReadJson {
    int ssid = 1;
    RECORD(ssid)
};

struct TestGameClear {
    int level = 0;
    RECORD(level)
};

struct TestSendCodeRequestJson {
    std::string kind;
    int friendId = 0;
    RECORD(kind, friendId)
};

struct TestShopBuyJson {
    std::string category = "body";
    int id = 2;
    RECORD(category, id)
};

/// The body of "mission": a difficulty from 0 to 2, drawn when the record is made.
struct DiffClass2 {
    int dif;
    DiffClass2();
    RECORD(dif)
};

/// The music list's share request and its reply.
using SendCdShareJson = common::music::S_CdShareJson;
using ReceiveCdShareJson = common::music::R_CdShareJson;

/// Sends "{}" or a record to one request when it starts, and writes the reply.
class RequestSample : public Component {
protected:
    void post(std::string_view name, std::string body);
    virtual void getJson(const std::string& json);

    std::string name_;
};

/// "diashop" with "{}".
class DiaSample : public RequestSample {
    void start() override { post("diashop", "{}"); }
};

class EventPayment : public RequestSample {
    void start() override { post("eventpayment", json::write(TestEventPaymentJson{})); }
};

/// The list of adventures, with a body that it does not read.
class EventRead : public RequestSample {
    void start() override { post("advlist", json::write(TestEventReadJson{})); }
};

/// A friend request to the user of the setting "samples.friend_id".
class FriendSample : public RequestSample {
    void start() override;
};

class ScheduleSample : public RequestSample {
    void start() override { post("gameclear", json::write(TestGameClear{})); }
};

class ShopBuySample : public RequestSample {
    void start() override { post("shoppayment", json::write(TestShopBuyJson{})); }
};

/// Despite its name, the mascots' list.
class ShopListRoomSample : public RequestSample {
    void start() override { post("shoplistmascot", "{}"); }
};

class Oracle : public RequestSample {
    void start() override { post("oracle", "{}"); }
};

/// Asks for a mission and hands it to the puzzle, as its home would, without spending a credit.
class TEST : public RequestSample {
public:
    Ref<Text> text;

private:
    void start() override;
    void getJson(const std::string& json) override;
};

/// Shares a song from the settings' catalogue code and titles, or opens the settings' store links.
class CdShopSample : public Component {
public:
    void ButtonShare();
    void ButtonShopUrl();

private:
    void getJson(const std::string& json);
};

/// The root of the scene "FriendSerch": looks up the user of "samples.friend_id", and is ready once the reply is in.
class FriendSerch : public VelmorBehaviour {
public:
    void Return() { DispatchEvent(VelmorEvent::TOP_MENU); }

private:
    void start() override;
    void onDestroy() override { DestroyListener(); }
    void getJson(const std::string& json);
};

/// A 9-digit user id from the settings, as a number.
std::optional<int> userIdSetting(std::string_view key);

}  // namespace app::devtests
