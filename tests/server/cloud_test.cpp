// The cloud client against the real server.

#include "platform/cloud.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/text.h"
#include "server/cloud/push.h"
#include "tests/support/test_server.h"

namespace server {
namespace {

using namespace platform;
using platform::cloud::Client;
using platform::cloud::Failure;
using testing::HasSubstr;
using testing::Not;

class Cloud : public testing::Test {
protected:
    Cloud() { EXPECT_TRUE(client.signInAnonymously()); }
    ~Cloud() override {
        clock::setSource({});
        http::setInterceptor({});
    }

    static support::TestServer& withOwnContent(support::TestServer& server) {
        server.options.content = server.folder / "content";
        server.restart();
        return server;
    }

    support::TestServer server;
    Client client{withOwnContent(server).url()};
    std::string storage = server.url() + "/storage/";
};

TEST_F(Cloud, TheAnonymousUserOutlivesRestartsFailuresAndVisitsToOtherServers) {
    support::TestServer other;
    EXPECT_NE(Client(other.url()).signInAnonymously().value, client.userId());

    server.restart();
    http::setInterceptor([](const http::Request& request, http::Transport network) {
        return request.url.ends_with("/token") ? http::Response{.status = 500} : network(request);
    });
    EXPECT_FALSE(Client(server.url()).signInAnonymously());

    http::setInterceptor({});
    EXPECT_EQ(Client(server.url()).signInAnonymously().value, client.userId());
}

TEST_F(Cloud, StorageTellsItsFailuresApartAndRenewsAnOldToken) {
    files::write(server.options.content / "storage/ss/話 1+2.png", "12345");
    clock::freeze(clock::now() + std::chrono::hours(2));

    EXPECT_EQ(client.readObject(storage, "/ss//話 1+2.png", 5).value, "12345");
    EXPECT_EQ(client.readObject(storage, "ss/話 1+2.png", 4).failure, Failure::TooLarge);
    EXPECT_EQ(client.readObject(storage, "ss/none.png", 5).failure, Failure::NotFound);
    EXPECT_EQ(client.readObject(storage, "../db/encript", 999).failure, Failure::Refused);
    EXPECT_EQ(Client(server.url()).readObject(storage, "ss/none.png", 5).failure, Failure::NotSignedIn);
    server.restart();
    EXPECT_EQ(client.readObject(storage, "ss/none.png", 5).failure, Failure::NoConnection);
}

TEST_F(Cloud, AUserWritesTheirOwnThumbnailAndNode) {
    support::TestUser device(server);
    device.login(client.refreshIdToken().value);
    std::string png = "\x89PNG\r\n\x1a\n" + std::string(200'000, '\0');
    ASSERT_TRUE(client.writeObject(storage, fmt::format("thumbnail//thum{}.png", device.id), png));
    EXPECT_EQ(device.send("GET", fmt::format("/storage//thumbnail//thum{}.png", device.id)).body, png);

    std::string database = server.url() + "/db/";
    EXPECT_EQ(client.readNode(database, "keys/" + client.userId()).failure, Failure::NotFound);
    ASSERT_TRUE(client.writeNode(database, "keys/" + client.userId(), R"({"userData":"1"})"));
    EXPECT_EQ(client.readNode(database, fmt::format("keys/{}", device.id)).value, R"({"userData":"1"})");
}

TEST_F(Cloud, AnEmailReachesTheLinkedUserUntilItIsChanged) {
    ASSERT_TRUE(client.linkEmail("fan@mail.example", "first secret"));
    Client second(server.url());
    EXPECT_EQ(second.createEmailUser("FAN@mail.example", "other secret").failure, Failure::Refused);
    EXPECT_EQ(second.signInWithEmail("fan@mail.example", "wrong secret").failure, Failure::NotSignedIn);
    EXPECT_EQ(second.signInWithEmail("", "").failure, Failure::NotSignedIn);
    EXPECT_EQ(second.signInWithEmail("fan@mail.example", "first secret").value, client.userId());

    ASSERT_TRUE(client.changeEmail("new@mail.example", "second secret"));
    EXPECT_TRUE(client.refreshIdToken());
    EXPECT_EQ(second.refreshIdToken().failure, Failure::NotSignedIn);
    EXPECT_EQ(second.signInWithEmail("new@mail.example", "second secret").value, client.userId());

    ASSERT_TRUE(client.sendVerificationEmail());
    std::string link = text::lines(*files::read(server.options.data / "outbox" / (client.userId() + ".eml"))).back();
    EXPECT_EQ(http::send({.url = server.url() + link}).status, 200);
    EXPECT_EQ(http::send({.url = server.url() + link}).status, 404);
}

TEST_F(Cloud, TheDatabaseHoldsNoSecretInTheClear) {
    auto user = support::TestUser::registered(server);
    ASSERT_TRUE(client.createEmailUser("fan@mail.example", "open sesame"));
    std::string stored = server.snapshot();
    ASSERT_THAT(stored, HasSubstr("fan@mail.example"));
    for (const std::string& secret : {user.identity.refreshToken, user.pair.key, std::string("open sesame")}) {
        EXPECT_THAT(stored, Not(HasSubstr(secret)));
    }
}

TEST_F(Cloud, AMessageReachesItsTopicsSubscribersOnce) {
    ASSERT_TRUE(client.subscribe("CD_KV") && client.subscribe("TV_KV") && client.unsubscribe("TV_KV"));
    server.transact([](Context& context) {
        cloud::publish(context, "CD_KV", "新譜", "本日発売");
        cloud::publish(context, "TV_KV", "放送", "今夜");
    });
    EXPECT_THAT(client.takeMessages().value,
                testing::ElementsAre(testing::FieldsAre("/topics/CD_KV", "新譜", "本日発売")));
    EXPECT_THAT(client.takeMessages().value, testing::IsEmpty());
    EXPECT_THAT(client.pushToken().value, Not(testing::IsEmpty()));
}

TEST_F(Cloud, AnIdleConnectionDoesNotDelayStoppingAndATakenPortIsAnError) {
    Options same = server.options;
    same.port = *text::parseInt(text::split(server.url(), ':').back());
    EXPECT_THROW(Server{same}, std::runtime_error);

    auto start = std::chrono::steady_clock::now();
    server.restart();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace server
