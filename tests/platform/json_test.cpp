/*
 * Checks both layers of the JSON code: records, whose fields are read and written through RECORD,
 * and Value, which keeps a parsed text as a tree. Records are read leniently, with defaults for
 * what does not fit, unless strict types are asked for. Value is strict about the grammar and
 * keeps numbers as text, so that large or precise ones lose nothing.
 */
#include "platform/json.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

struct Item {
    int id = 7;
    RECORD(id)
};

// Has one field of each kind a record can meet here, with defaults unlike zero where a test must
// tell a kept default from a read value. The underscore in default_ avoids the C++ keyword and is
// dropped in the JSON key.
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
    // The stray byte 0xff is no UTF-8 and becomes the replacement character. 1 << 60 is written
    // digit by digit, and 0.1f comes out as 0.1 without the tail a double would show.
    EXPECT_EQ(json::write(Order{.name = "あ\"\n\xff", .scale = 0.1f, .ticks = 1LL << 60}),
              R"({"name":"あ\"\n�","coin":-1,"note":"","items":[],"scale":0.1,"default":false,)"
              R"("ticks":1152921504606846976})");
    // LeftOut drops only optionals without a value: note goes, while the empty name stays.
    EXPECT_EQ(json::write(Order{.items = {{Item{}}}}, json::Absent::LeftOut),
              R"({"name":"","coin":-1,"items":[{"id":7}],"scale":1.0,"default":false,"ticks":0})");
    EXPECT_EQ(json::write(Nothing{}), "{}");
}

TEST(Json, KeepsDefaultsAndTellsAbsentFromEmpty) {
    // An unknown key is passed over, and null counts as absent.
    auto absent = json::read<Order>(R"({"other":[1,{}],"note":null})");
    EXPECT_EQ(absent.coin, -1);
    EXPECT_FALSE(absent.note || absent.items);

    auto present = json::read<Order>(R"({"note":"","items":[{},{"id":2}],"default":true})");
    EXPECT_EQ(present.note, "");
    // The first item is an empty object and keeps its default of 7.
    EXPECT_THAT(*present.items, testing::ElementsAre(testing::FieldsAre(7), testing::FieldsAre(2)));
    EXPECT_TRUE(present.default_);
}

TEST(Json, ConvertsBetweenNumbersAndTextsUnlessStrict) {
    // The number keeps its spelling as a text, the text "34" becomes a number, and "x" is no
    // number and leaves the default of 1. The cut-off character becomes a single replacement mark.
    auto order = json::read<Order>("{\"name\":12.50,\"coin\":\"34\",\"scale\":\"x\",\"note\":\"\xe3\x81\"}");
    EXPECT_EQ(order.name, "12.50");
    EXPECT_EQ(order.coin, 34);
    EXPECT_EQ(order.scale, 1);
    EXPECT_EQ(order.note, "�");

    // Each of these is read leniently and refused only when strict. 2147483648 is one more than an
    // int holds, and 1e99 is beyond a float.
    for (auto misfit : {R"({"name":1})", R"({"coin":"1"})", R"({"coin":1.5})", R"({"coin":2147483648})",
                        R"({"items":[1]})", R"({"items":[{"id":true}]})", R"({"default":1})", R"({"scale":1e99})"}) {
        EXPECT_TRUE(json::tryRead<Order>(misfit)) << misfit;
        EXPECT_FALSE(json::tryRead<Order>(misfit, json::Types::Strict)) << misfit;
    }
}

TEST(Json, RefusesWhatIsNotOneObject) {
    // Nesting this deep must be refused by a limit, or a recursive reader would use up the stack.
    std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& broken :
         {std::string(), std::string("[]"), std::string("{}{}"), std::string("{}\0x", 4), deep}) {
        EXPECT_THROW(json::read<Order>(broken), json::Error) << broken.substr(0, 20);
    }
}

TEST(Json, ReadsEveryKindOfValueAsItWasWritten) {
    const auto value = json::Value::parse(
        " \t\r\n{\"text\":\"\\u3042\\ud83d\\ude00\\u0000\\/\\\"\\\\\\b\\f\\n\\r\\tあ\","
        "\"numbers\":[-0,0,1.50,-1e+2,2E-3,12345678901234567890123],\"other\":[true,false,null,{},[[]]]} \n");
    ASSERT_TRUE(value);
    ASSERT_EQ(value->kind, json::Value::Kind::Object);
    EXPECT_THAT(value->keys, testing::ElementsAre("text", "numbers", "other"));
    using namespace std::string_literals;
    EXPECT_EQ(value->find("text")->text, "あ😀\0/\"\\\b\f\n\r\tあ"s);
    std::vector<std::string> numbers;
    for (const json::Value& number : value->find("numbers")->items) numbers.push_back(number.text);
    // Numbers keep the spelling of the input, apart from -0, which reads as 0.
    EXPECT_THAT(numbers, testing::ElementsAre("0", "0", "1.50", "-1e+2", "2E-3", "12345678901234567890123"));
    EXPECT_EQ(value->find("other")->dump(), "[true,false,null,{},[[]]]");

    // 64 levels are the most that is accepted; one more pair of brackets is refused.
    std::string nested = std::string(64, '[') + std::string(64, ']');
    EXPECT_TRUE(json::Value::parse(nested));
    EXPECT_FALSE(json::Value::parse("[" + nested + "]"));
}

TEST(Json, RefusesWhatIsNotJson) {
    // The cases run from empty input through commas, colons and number forms to escapes, literals
    // and trailing text. A surrogate is refused unless a high one is followed by a low one, and
    // 1e999 because it is too large for a double.
    for (const std::string broken : {"",
                                     " ",
                                     "[1,]",
                                     "{\"a\":1,}",
                                     "{\"a\"}",
                                     "{\"a\" 1}",
                                     "{1:2}",
                                     "[1 2]",
                                     "[01]",
                                     "[1.]",
                                     "[.5]",
                                     "[-]",
                                     "[1e]",
                                     "[1e+]",
                                     "[+1]",
                                     "[1e999]",
                                     "[-1e999]",
                                     "\"\\ud800\"",
                                     "\"\\udc00\"",
                                     "\"\\ud800\\u0041\"",
                                     "\"\\u12g4\"",
                                     "\"\\x\"",
                                     "\"a\tb\"",
                                     "\"abc",
                                     "[tru]",
                                     "[nul]",
                                     "[True]",
                                     "{}{}",
                                     "{} x",
                                     "[\"a\"]]"}) {
        EXPECT_FALSE(json::Value::parse(broken)) << broken;
    }
    EXPECT_TRUE(json::Value::parse("[1e-999]")) << "a number too small for a double is read as written";
}

TEST(Json, ReadsPastAByteOrderMarkOnlyAtTheVeryStart) {
    const auto value = json::Value::parse("\xEF\xBB\xBF {\"a\":\"\xEF\xBB\xBF\"}");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->find("a")->text, "\xEF\xBB\xBF") << "within a text the mark is a character like any other";
    // In turn: the mark with no value after it, a space before it, two marks, and one at the end.
    for (const std::string broken :
         {"\xEF\xBB\xBF", " \xEF\xBB\xBF{}", "\xEF\xBB\xBF\xEF\xBB\xBF{}", "{}\xEF\xBB\xBF"}) {
        EXPECT_FALSE(json::Value::parse(broken)) << broken;
    }
}

}  // namespace
}  // namespace platform
