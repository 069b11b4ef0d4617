#include "platform/json.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

struct Item {
    int id = 7;
    RECORD(id)
};

struct Order {
    std::string name;
    int coin = -1;
    std::optional<std::string> note;
    std::optional<std::vector<Item>> items;
    float scale = 1;
    bool default_ = false;
    std::int64_t ticks = 0;
    RECORD(name, coin, note, items, scale, default_, ticks)
};

struct Nothing {
    RECORD()
};

TEST(Json, WritesEveryFieldCompactlyInDeclaredOrder) {
    EXPECT_EQ(json::write(Order{.name = "あ\"\n\xff", .scale = 0.1f, .ticks = 1LL << 60}),
              R"({"name":"あ\"\n�","coin":-1,"note":"","items":[],"scale":0.1,"default":false,)"
              R"("ticks":1152921504606846976})");
    EXPECT_EQ(json::write(Order{.items = {{Item{}}}}, json::Absent::LeftOut),
              R"({"name":"","coin":-1,"items":[{"id":7}],"scale":1.0,"default":false,"ticks":0})");
    EXPECT_EQ(json::write(Nothing{}), "{}");
}

TEST(Json, KeepsDefaultsAndTellsAbsentFromEmpty) {
    auto absent = json::read<Order>(R"({"other":[1,{}],"note":null})");
    EXPECT_EQ(absent.coin, -1);
    EXPECT_FALSE(absent.note || absent.items);

    auto present = json::read<Order>(R"({"note":"","items":[{},{"id":2}],"default":true})");
    EXPECT_EQ(present.note, "");
    EXPECT_THAT(*present.items, testing::ElementsAre(testing::FieldsAre(7), testing::FieldsAre(2)));
    EXPECT_TRUE(present.default_);
}

TEST(Json, ConvertsBetweenNumbersAndTextsUnlessStrict) {
    auto order = json::read<Order>("{\"name\":12.50,\"coin\":\"34\",\"scale\":\"x\",\"note\":\"\xe3\x81\"}");
    EXPECT_EQ(order.name, "12.50");
    EXPECT_EQ(order.coin, 34);
    EXPECT_EQ(order.scale, 1);
    EXPECT_EQ(order.note, "�");

    for (auto misfit : {R"({"name":1})", R"({"coin":"1"})", R"({"coin":1.5})", R"({"coin":2147483648})",
                        R"({"items":[1]})", R"({"items":[{"id":true}]})", R"({"default":1})", R"({"scale":1e99})"}) {
        EXPECT_TRUE(json::tryRead<Order>(misfit)) << misfit;
        EXPECT_FALSE(json::tryRead<Order>(misfit, json::Types::Strict)) << misfit;
    }
}

TEST(Json, RefusesWhatIsNotOneObject) {
    std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& broken :
         {std::string(), std::string("[]"), std::string("{}{}"), std::string("{}\0x", 4), deep}) {
        EXPECT_THROW(json::read<Order>(broken), json::Error) << broken.substr(0, 20);
    }
}

}  // namespace
}  // namespace platform
