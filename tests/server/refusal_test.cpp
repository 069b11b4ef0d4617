// Requests that must be turned away with nothing changed.

#include <gmock/gmock.h>

#include "platform/files.h"
#include "tests/support/test_server.h"

namespace server {
namespace {

using namespace platform;
using support::TestUser;

const std::string kPng = "\x89PNG\r\n\x1a\n...";
const Profile kProfile{.charaId = "0101", .mascotId = "2", .userName = "のっとり"};

class Refused : public testing::Test {
protected:
    ~Refused() override {
        EXPECT_EQ(server.snapshot(), before);
        EXPECT_FALSE(std::filesystem::exists(server.options.data / "storage"));
        clock::setSource({});
    }

    int statusWith(const std::string& bearer, const std::string& method, const std::string& path) {
        return http::send({.method = method, .url = server.url() + path, .bearer = bearer}).status;
    }

    support::TestServer server;
    TestUser victim = TestUser::registered(server, "ひかり");
    TestUser user = TestUser::registered(server, "あかり");
    std::string before = server.snapshot();
};

TEST_F(Refused, AnotherUsersIdUnderOnesOwnPairOrTheNodes) {
    for (UserId id : {victim.id, 123456789, 0}) {
        TestUser impostor = user;
        impostor.id = id;
        EXPECT_EQ(impostor.post("profileset", kProfile).text, "error100");
        impostor.pair = user.nodePair();
        EXPECT_EQ(impostor.post("profileset", kProfile).text, "error100");
    }
}

TEST_F(Refused, DataThatIsNotOneObjectUnderThePair) {
    auto encrypted = [&](std::string plain) { return crypto::encrypt(plain, user.pair); };
    const std::string garbled[] = {
        "",
        "{}",
        "====",
        "AAAA",
        crypto::toBase64(std::string(32, 'x')),
        encrypted("[]"),
        encrypted("{} x"),
        encrypted("x{}"),
        encrypted("{}{}"),
        encrypted({"{}\0}", 4}),
        encrypted({"\0", 1}),
        encrypted("{\"a\":\"\xff\"}"),
    };
    for (const std::string& data : garbled) {
        EXPECT_EQ(user.postData("staminaRecovery", data).text, "error100") << data;
        EXPECT_EQ(user.postData("login", data).text, "error100") << data;
    }
}

TEST_F(Refused, ForgedAndExpiredTokens) {
    std::string expired = user.idToken();
    clock::freeze(clock::now() + std::chrono::minutes(61));
    std::string valid = user.idToken();
    std::string renamed = victim.identity.uid + valid.substr(valid.find('.'));
    std::string prolonged = valid.substr(0, valid.rfind('.')) + expired.substr(expired.rfind('.'));

    for (const std::string& token : {expired, renamed, prolonged, victim.identity.uid, std::string()}) {
        EXPECT_EQ(TestUser(user).login(token).text, "error100");
        EXPECT_EQ(statusWith(token, "GET", "/db/encript"), 401);
        EXPECT_EQ(statusWith(token, "GET", "/storage/android/assetbundle.csv"), 401);
        EXPECT_EQ(statusWith(token, "POST", "/push/messages"), 401);
    }
    EXPECT_EQ(user.send("POST", "/auth/token", R"({"refreshToken":"guess"})").status, 401);
}

TEST_F(Refused, ACloudUserIdAsTokenUnlessTheServerIsStaging) {
    auto claim = [&] {
        user.pair = user.nodePair();
        return user.post("login", R"({"isStg":true,"idToken":")" + victim.identity.uid + "\"}");
    };
    EXPECT_EQ(claim().text, "error100");
    EXPECT_EQ(server.snapshot(), before);

    server.options.settings.set("server.staging", true);
    server.restart();
    EXPECT_EQ(claim().get<UserId>("userid"), victim.id);
    before = server.snapshot();
}

TEST_F(Refused, PathsOutsideTheirFolderAndOtherUsersThings) {
    server.options.content = server.folder / "content";
    files::write(server.options.content / "storage/android/a.bundle", "a");
    files::write(server.options.content / "web/a.html", "a");
    server.restart();
    std::string own = fmt::format("/storage/thumbnail/thum{}.png", user.id);

    const std::tuple<const char*, std::string, std::string, int> cases[] = {
        {"GET", "/storage/../../server/server.key", "", 400},
        {"GET", "/storage/thumbnail/%2e%2e%2f%2e%2e/server.key", "", 400},
        {"GET", "/storage/android/a.bundle%00.png", "", 400},
        {"GET", "/web/../../server/server.key", "", 400},
        {"GET", "/web//etc/passwd", "", 404},
        {"GET", "/storage/android", "", 404},
        {"PUT", fmt::format("/storage/thumbnail/thum{}.png", victim.id), kPng, 403},
        {"PUT", "/storage/android/a.bundle", kPng, 403},
        {"PUT", own, "<html>", 400},
        {"PUT", own, kPng + std::string(1 << 20, 'x'), 413},
        {"PUT", "/db/keys/" + victim.identity.uid, "{}", 403},
        {"GET", fmt::format("/db/keys/{}", victim.id), "", 403},
        {"PUT", "/db/encript", "{}", 404},
        {"POST", "/api/home", std::string(100 << 10, 'x'), 413},
        {"POST", "/api/home", std::string(5 << 20, 'x'), 413},
        {"POST", "/api/unknown", "", 404},
        {"POST", "/auth/signup", R"({"email":"a@b.example\nBcc: c","password":"long enough"})", 400},
        {"POST", "/auth/signup", R"({"email":"a@b.example","password":"short"})", 400},
        {"POST", "/push/subscribe", R"({"topic":7})", 400},
    };
    for (const auto& [method, path, body, status] : cases) {
        EXPECT_EQ(user.send(method, path, body).status, status) << method << ' ' << path;
    }
}

TEST_F(Refused, FieldsOfTheWrongTypeOrRange) {
    const std::string changes[] = {
        R"({"userName":""})",
        R"({"userName":7})",
        R"({"userName":"a\u0000b"})",
        R"({"userName":"unkownunkownunkown"})",
        R"({"userName":")" + std::string(31, 'x') + "\"}",
        R"({"greeting":")" + std::string(141, 'x') + "\"}",
        R"({"charaId":"0000"})",
        R"({"charaId":"../x"})",
        R"({"mascotId":"1"})",
        R"({"mascotId":"67"})",
        R"({"mascotId":" 2"})",
        R"({"birthdayMonth":0})",
        R"({"birthdayMonth":13})",
        R"({"birthdayMonth":"3"})",
        R"({"birthdayMonth":4294967297})",
        R"({"roomId":-1})",
        R"({"area":[]})",
        R"({"area":""})",
    };
    for (const std::string& change : changes) {
        json::Value body = json::toValue(kProfile);
        body.merge(json::Value::parse(change).value());
        EXPECT_TRUE(user.post("profileset", body.dump()).refused(Error::Invalid)) << change;
    }
    EXPECT_TRUE(user.post("username", "{}").refused(Error::Invalid));
    EXPECT_TRUE(user.post("tokenchange", R"({"token":false})").refused(Error::Invalid));
    EXPECT_TRUE(
        user.post("modelChangeCode", R"({"kind":"x","idToken":")" + user.idToken() + "\"}").refused(Error::Invalid));
}

TEST_F(Refused, EverythingDuringMaintenance) {
    server.options.settings.set("server.maintenance", true);
    server.options.settings.set("server.maintenance_message", "あと\nすこし");
    server.restart();
    EXPECT_EQ(user.post("profileset", kProfile).text, "error100");
    EXPECT_THAT(user.send("GET", "/db/encript").body,
                testing::EndsWith(R"("ver":"1.0.8","maintenance":1,"maintenanceMessage":"あと\nすこし"})"));
}

}  // namespace
}  // namespace server
