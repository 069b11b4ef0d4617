/*
 * Two tests run hand-written text through the catalogue's splitting into lines and fields, then
 * through the helpers that turn a code into a bundle name and a column into the values of its
 * songs.
 */
#include "common/music.h"

#include <gmock/gmock.h>

namespace common::music {
namespace {

TEST(MusicCatalogue, ReadsLinesEndingInEitherWayAndSkipsShortOrMalformedOnes) {
    const std::string file =
        "no,release,title,a,b,c,d,e,f,songs,artists,code\r\n"
        "1,2026.01.01,星屑,r,g,a,m,i,y,s1<br>s2,u<br>u,QXRL-0115\r\n"
        "2,2026.01.01,短い,r,g,a,m,i,y,s1,u\n"
        "3,2026.01.01,番号,r,g,a,m,i,y,s1,u,QXRL-01a5\n"
        "4,2026.01.01,印,r,g,a,m,i,y,s1,u,QX/RL-0001\n"
        "5,2026.01.01,余分,r,g,a,m,i,y,s1,u,QXRL-0009,more\n";
    // Six rows each end in a line break, which makes seven pieces. It must hold before going on,
    // because the indexes up to 6 below rely on it.
    const auto all = lines(file);
    ASSERT_EQ(all.size(), 7u) << "the header and a last empty piece included";
    EXPECT_EQ(all.back(), "");
    const auto first = fields(all[1]);
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)[UniqueCode], "QXRL-0115") << "no carriage return left on the code";
    EXPECT_FALSE(fields(all[2])) << "eleven fields";
    EXPECT_FALSE(fields(all[3])) << "a number that is not decimal";
    EXPECT_FALSE(fields(all[4])) << "a prefix that could name another folder";
    EXPECT_TRUE(fields(all[5])) << "more fields than needed";
    EXPECT_FALSE(fields(all[6]));
}

TEST(MusicCatalogue, NamesJacketBundlesByPrefixAndTensAndSplitsSongValues) {
    for (const auto& [code, bundle] :
         {std::pair{"QXRL-0009", "qxrl0"}, std::pair{"QXRL-0010", "qxrl1"}, std::pair{"QXRL-0123", "qxrl12"},
          std::pair{"QXRL-0115", "qxrl11"}, std::pair{"Ab1-7", "ab10"}}) {
        // The prefix goes to lower case and the number loses its last digit: 0123 is 123, and 123
        // / 10 gives `qxrl12`, while 0009 gives 0.
        EXPECT_EQ(jacketBundle(code), bundle) << code;
    }
    for (const char* wrong : {"QXRL0115", "QXRL-", "-0115", "QXRL-+1", "QXRL- 1"}) EXPECT_FALSE(jacketBundle(wrong));
    EXPECT_THAT(values("a<br><br>c"), testing::ElementsAre("a", "", "c"));
    EXPECT_EQ(value("a<br><br>c", 2), "c");
    // An empty value keeps its place, so that "c" stays at index 2 and later songs do not shift.
    EXPECT_EQ(value("a<br><br>c", 1), "");
    EXPECT_EQ(value("a", 3), "") << "a column with fewer values has none for that song";
}

}  // namespace
}  // namespace common::music
