// Dressing the mascots, saving, and the profile's thumbnail.

#include "app/dressup/doll/doll_dress_up.h"
#include "platform/picture.h"
#include "tests/journeys/dressup/dress_up_journey.h"

namespace app {
namespace {

using Dressing = DressUpJourney;
using testing::ElementsAre;

/// What a PNG's header says of its pixels: width, height, bits per channel and colour type (2 is RGB, 6 RGBA).
std::array<int, 4> pngHeader(std::string_view png) {
    // The cast comes before any shift because char may be signed: a byte above 0x7f would
    // otherwise turn negative and spread its sign over the other bytes. A header that is too short
    // makes at() throw.
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(png.at(at)); };
    // PNG stores numbers with the highest byte first: 00 00 01 2C is 1 << 8 | 44, which is 300.
    const auto word = [&](size_t at) { return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3); };
    // The signature takes 8 bytes, and the length and type of the first chunk 8 more, so the width
    // starts at 16.
    return {word(16), word(20), byte(24), byte(25)};
}

TEST_F(Dressing, WhatIsPutOnAndSavedIsInTheRoomAlsoAfterARestart) {
    // The first run dresses the mascot and saves, and ends.
    const auto firstRun = drive(R"(home
tap @Icons/room
until scene Pirel
tap OK
tap メニュー
frames 80
tap きせかえ
until scene DollDressUp
tap OK
tap あたま
tap @Page_0/0000_001_000005
tap からだ
tap @Page_0/0000_003_000001
frames 30
tap @HeaderBackButton
tap はい
until scene Pirel)");
    // Everything below relies on what this run saved, so the test stops here if it failed.
    ASSERT_TRUE(firstRun) << firstRun;

    arriveHome();
    enterRoom();
    // The icons tapped in the script, 0000_001_000005 and 0000_003_000001, belong to items 1005
    // and 3001, the ribbon and the shirt. The second run knows of them only through what was
    // saved.
    EXPECT_EQ(worn(room().CharaData_Head, 0), model(kRibbon));
    EXPECT_EQ(worn(room().CharaData_Body, 0), model(kShirt));
    EXPECT_TRUE(room().Charadata.at(0)) << "the body stays";

    open("きせかえ", "DollDressUp");
    tap("あたま");
    EXPECT_TRUE(marked(kRibbon) && !marked(kBeret));
    tapItem(kBeret);
    // A doll wears one item for each part, so the new hat has to replace the old one and not join
    // it.
    until([] { return !Object::find(model(kRibbon)) && Object::find(model(kBeret)); });
    EXPECT_TRUE(marked(kBeret) && !marked(kRibbon));
    tap("もちもの");
    tapItem(kMike);
    tap("からだ");
    // The shirt is still on from the first run, so this tap removes it.
    tapItem(kShirt);
    until([] { return !Object::find(model(kShirt)); });
    EXPECT_FALSE(marked(kShirt)) << "a second tap takes it off";

    std::string thumbnail;
    // Keeps a copy of the uploaded picture and still passes the request on, so the save runs its
    // usual course. It must be in place before leaving, as the upload belongs to the save.
    http::setInterceptor([&](const http::Request& request, http::Transport network) {
        if (request.method == "PUT" && request.url.find("/storage/thumbnail/thum") != std::string::npos) {
            thumbnail = request.body;
        }
        return network(request);
    });
    leave(true);
    EXPECT_EQ(worn(room().CharaData_Head, 0), model(kBeret));
    EXPECT_EQ(worn(room().CharaData_Arm, 0), model(kMike));
    EXPECT_EQ(worn(room().CharaData_Body, 0), "");
    const server::rooms::Doll stored = dolls().at(0);
    // The extra parentheses keep the macro from splitting the braced list at its commas. In the
    // stored doll a 1 stands for a part with nothing on it.
    EXPECT_THAT((std::array{stored.bodytype, stored.head, stored.face, stored.body, stored.back, stored.arm}),
                ElementsAre(firstMascot(), kBeret, 1, 1, 1, kMike));
    EXPECT_EQ(profileMascot(), std::to_string(firstMascot()));

    // The upload may end after the room is back, so it is awaited.
    until([&] { return !thumbnail.empty(); });
    EXPECT_THAT(pngHeader(thumbnail), ElementsAre(300, 300, 8, 2));
    const auto picture = platform::decodePicture(thumbnail);
    ASSERT_TRUE(picture);
    std::set<std::tuple<int, int, int>> colours;
    // Dividing by 8 leaves 32 steps for each channel, so that slight differences in shade do not
    // count as new colours: 200 and 207 both become 25.
    for (const platform::Rgba& pixel : picture->pixels) colours.emplace(pixel.r / 8, pixel.g / 8, pixel.b / 8);
    EXPECT_GT(colours.size(), 40u) << "a doll, and not only the background";
    // The picture is 300 by 300, so (150, 150) is its centre and (5, 5) lies in a corner.
    EXPECT_NE(picture->at(150, 150), picture->at(5, 5)) << "the doll stands in the middle";
}

TEST_F(Dressing, AnsweringNoSendsNothingAndTheRoomIsAsBefore) {
    arriveHome();
    const int& saves = count("roomentry");
    open("きせかえ", "DollDressUp");
    tap("あたま");
    tapItem(kBeret);
    tap("マスコット");
    EXPECT_TRUE(marked(firstMascot()));
    // The doll already has this body. Where a hat would come off at such a tap, the body has to
    // stay, and the wait gives a wrong change time to show.
    tapItem(firstMascot());
    wait(0.5f);
    EXPECT_TRUE(marked(firstMascot())) << "a body cannot be taken off by its icon";
    leave(false);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(worn(room().CharaData_Head, 0), "");
    EXPECT_EQ(dolls().at(0).head, common::kNoItem);
}

TEST_F(Dressing, TwoMascotsAreDressedApartAndTheSecondGoesOnTheProfile) {
    arriveHome();
    open("きせかえ", "DollDressUp");
    EXPECT_FALSE(canTap("@TouchPanel/Tab2")) << "the second tab is shut while there is one mascot";
    leave(false);

    constexpr int kSecond = 66;
    // Granted while the room is shown, so the screen learns of the second mascot when it is opened
    // again.
    grantMascot(kSecond);
    open("きせかえ", "DollDressUp");
    EXPECT_EQ(DollDressUp::dollDressCharaNum, 0);
    EXPECT_TRUE(Object::find("CharacterObj0") && !Object::find("CharacterObj1")) << "only the chosen doll shows";
    tap("@TouchPanel/Tab2");
    EXPECT_TRUE(Object::find("CharacterObj1") && !Object::find("CharacterObj0"));
    tap("マスコット");
    EXPECT_TRUE(marked(kSecond) && !marked(firstMascot()));
    tap("あたま");
    tapItem(kRibbon);
    until([] { return bool(Object::find(model(kRibbon))); });
    // Changing the doll keeps the grid of hats open, which is why the beret can be tapped below
    // without choosing its tab again.
    tap("@TouchPanel/Tab1");
    EXPECT_FALSE(marked(kRibbon)) << "the first doll wears no hat";
    tapItem(kBeret);
    until([] { return bool(Object::find(model(kBeret))); });

    leave(true);
    const auto stored = dolls();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].head, kBeret);
    EXPECT_EQ(stored[1].head, kRibbon);
    EXPECT_EQ(stored[1].bodytype, kSecond);
    EXPECT_EQ(worn(room().CharaData_Head, 0), model(kBeret));
    EXPECT_EQ(worn(room().CharaData_Head, 1), model(kRibbon));
    // The first doll's tab was the one open on leaving, yet the profile takes the second mascot.
    // The server's profile may follow the save a little later, so it is awaited.
    until([&] { return profileMascot() == std::to_string(kSecond); });
    EXPECT_EQ(StatusKeeper::MascotId, std::to_string(kSecond));
}

TEST_F(Dressing, TakingEverythingOffKeepsTheBodyAndTheProfilesMascot) {
    arriveHome();
    onServer([](server::Context& context, int user) {
        // Dresses the doll in every part on the server before the screen opens, so there is
        // something to take off everywhere.
        server::rooms::saveDoll(context, user, 0, {firstMascot(), kBeret, kGlasses, kShirt, kRucksack, kMike});
    });
    const std::string mascot = profileMascot();
    open("きせかえ", "DollDressUp");
    tap("ぜんぶ外す");
    untilText("すきな子をえらんでね");
    // Even the mascot's own icon loses its mark here, although the body is still stored on
    // leaving.
    for (const int id : {firstMascot(), kBeret, kGlasses, kShirt, kRucksack, kMike}) EXPECT_FALSE(marked(id)) << id;

    leave(true);
    const server::rooms::Doll stored = dolls().at(0);
    EXPECT_THAT((std::array{stored.bodytype, stored.head, stored.face, stored.body, stored.back, stored.arm}),
                ElementsAre(firstMascot(), 1, 1, 1, 1, 1));
    EXPECT_TRUE(room().Charadata.at(0)) << "the room shows the mascot";
    // A change that must not come cannot be awaited, so the test gives a late one two seconds to
    // arrive before it compares.
    wait(2);
    EXPECT_EQ(profileMascot(), mascot);
    EXPECT_EQ(StatusKeeper::MascotId, mascot);
}

TEST_F(Dressing, ASaveTriedAgainAfterARefusalSendsEachDollOnce) {
    arriveHome();
    grantMascot(66);
    // The first save is answered with the refusal, and later ones reach the server.
    const int& saves = count("roomentry", 1);
    open("きせかえ", "DollDressUp");
    tap("あたま");
    tapItem(kRibbon);
    tap("@HeaderBackButton");
    tap("はい");
    untilText("だめでした");
    tap("OK");
    // A refused save leaves the player on the screen with the ribbon still on, ready to try again,
    // and nothing stored.
    EXPECT_EQ(scene(), "DollDressUp");
    EXPECT_EQ(dolls().at(0).head, common::kNoItem);

    leave(true);
    // One of the two is the refused request, so the second try added exactly one.
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(dolls().at(0).head, kRibbon);
    EXPECT_EQ(worn(room().CharaData_Head, 0), model(kRibbon));
}

}  // namespace
}  // namespace app
