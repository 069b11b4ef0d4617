/*
 * Turns two compact tables into linked units and talents and answers lookups from the result.
 * Talent rows name neither their unit nor their code: the tables are read in step, each unit
 * taking as many of the next rows as its size says, so order and sizes together decide codes such
 * as "0305". The first call that needs this data builds it in a function-local static. From then
 * on it is only read, and the spans and pointers handed out stay valid while the program runs. The
 * functions for words, titles and tints do without it and index small arrays by enum value.
 */
#include "common/roster.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <vector>

namespace common {
namespace {

using enum TalentColor;

struct UnitRow {
    std::string_view word;
    std::string_view displayName;
    Species species;
    // How many talent rows the unit takes. The sizes must add up to the length of kTalentRows, now
    // 85: a larger sum reads past the table, a smaller one leaves its last rows out.
    int size;
    // The number of member 1's mascot, from which the others count up. It can't be derived from
    // the unit order: unit 9 has 28 to 33, while unit 5 starts at 34.
    int firstMascotNumber;
};

// Tied to its unit by position alone. A row inserted in the middle of a unit, even with the size
// raised, gives the members after it new codes and mascot numbers.
struct TalentRow {
    std::string_view name;
    std::string_view mascotName;
    TalentColor color;
    Birthday birthday;
};

// clang-format off
constexpr UnitRow kUnitRows[] = {
    {"Brennock", "ブレノック", Species::Duved, 7, 2},
    {"Quillane", "クイレーン", Species::Duved, 7, 9},
    {"Tavik", "タヴィク", Species::Duved, 6, 16},
    {"Morrin", "モーリン", Species::Duved, 6, 22},
    {"TORVE", "トルヴェ", Species::Dog, 6, 34},
    {"Kelvane", "ケルヴェイン", Species::Dog, 5, 40},
    {"Dunmere", "ダンミア", Species::Quob, 5, 45},
    {"PRASK", "プラスク", Species::Quob, 4, 50},
    {"Wendrigo", "ウェンドリゴ", Species::Varro, 6, 28},
    {"Ploxa", "プロクサ", Species::Cat, 6, 54},
    {"Gristhorn", "グリストーン", Species::Cat, 6, 60},
    {"ulmaro", "ウルマロ", Species::Pomul, 2, 66},
    {"Sevrane", "セヴラン", Species::Pomul, 19, 66},
};
// clang-format on

constexpr TalentRow kTalentRows[] = {
    // 01 Brennock
    {"陽野森 奏多", "カナタまる", Yellow, {1, 11}},
    {"紫藤院 玲司", "レイジ卿", Purple, {6, 5}},
    {"緋田川 烈", "レツぴょん", Red, {11, 13}},
    {"若葉台 樹生", "いつきち", Green, {4, 21}},
    {"小金沢 晴真", "ハルもち", Yellow, {9, 2}},
    {"碧海野 透也", "トウヤん", Blue, {2, 3}},
    {"森ノ瀬 悠里", "ユウリーフ", Green, {7, 27}},
    // 02 Quillane
    {"翠ヶ丘 律希", "りつきゅん", Green, {12, 18}},
    {"氷見坂 蒼弥", "ソウヤミルク", Blue, {5, 4}},
    {"紅林堂 朔", "サクらんぼ", Red, {10, 12}},
    {"灯野 琥太郎", "こたぽん", Yellow, {3, 19}},
    {"柚木原 照", "てるゆず", Yellow, {8, 2}},
    {"灰島崎 静流", "しずるん", Gray, {1, 17}},
    {"銀杏田 真冬", "まふもふ", Gray, {6, 7}},
    // 03 Tavik
    {"日向森 こはね", "こはねっと", Yellow, {11, 2}},
    {"菫ヶ原 詩乃", "しのすみれ", Purple, {4, 3}},
    {"茜橋 まつり", "まつりんご", Red, {9, 14}},
    {"芹ノ沢 若菜", "わかなっぱ", Green, {2, 14}},
    {"蜜野 ひまわ", "はにひま", Yellow, {7, 3}},
    {"汐見台 瑠衣", "るいしずく", Blue, {12, 8}},
    // 04 Morrin
    {"笹舟 みのり", "みのささ", Green, {5, 3}},
    {"湖ノ宮 澪里", "みおりぼん", Blue, {10, 18}},
    {"苺谷 あかり", "あかりベリー", Red, {3, 14}},
    {"檸檬坂 すず", "すずれもん", Yellow, {8, 27}},
    {"麦ノ穂 千陽", "ちはるぱん", Yellow, {1, 19}},
    {"霧ヶ瀬 小夜", "さよふわ", Gray, {6, 4}},
    // 05 TORVE
    {"波切 航士", "コウシわん", Blue, {11, 8}},
    {"蔦ノ木 隼也", "シュンすけ", Green, {4, 19}},
    {"雷門寺 輝", "テルたろう", Yellow, {9, 19}},
    {"藍沢渡 凪人", "なぎしば", Blue, {2, 19}},
    {"焔坂 豪太", "ゴウまる", Red, {7, 13}},
    {"砂金 陸翔", "りくころ", Yellow, {12, 2}},
    // 06 Kelvane
    {"青磁川 慧", "ケイはかせ", Blue, {5, 8}},
    {"鈴掛台 光流", "ひかるっぷ", Yellow, {10, 2}},
    {"朱鷺野 篤斗", "あつとん", Red, {3, 18}},
    {"藤ノ端 雅臣", "まさおみ丸", Purple, {8, 28}},
    {"苔庭 宗介", "そうすけ抹茶", Green, {1, 5}},
    // 07 Dunmere
    {"宵待 紫乃香", "しのかぐま", Purple, {6, 10}},
    {"月見里原 杏", "あんずぐま", Yellow, {11, 14}},
    {"椿ヶ谷 紅葉", "もみじろう", Red, {4, 5}},
    {"瑠璃垣 雫", "しずくま", Blue, {9, 18}},
    {"薄墨 千景", "ちかげん", Gray, {2, 4}},
    // 08 PRASK
    {"空木野 迅", "ジンベア", Blue, {7, 19}},
    {"葉隠田 来夢", "らいむっく", Green, {12, 10}},
    {"群青寺 海里", "かいりっく", Blue, {5, 18}},
    {"赤銅 大牙", "タイガぐま", Red, {10, 27}},
    // 09 Wendrigo
    {"ルベルカ", "ルベこん", Red, {3, 22}},
    {"フィオネル", "フィオのこ", Green, {8, 6}},
    {"ソラッテ", "ソラこんこん", Yellow, {1, 4}},
    {"ミントリ", "ミントのしっぽ", Green, {6, 19}},
    {"Dr.ポルカ", "ポルカ助手", Yellow, {11, 19}},
    {"ネレイオ", "ネレこん", Blue, {4, 7}},
    // 10 Ploxa
    {"葡萄野 りら", "りらにゃ", Purple, {9, 12}},
    {"藤波浦 めい", "めいみゃあ", Purple, {2, 18}},
    {"珊瑚崎 ねね", "ねねこ", Red, {7, 23}},
    {"金平 とわ", "とわぷりん", Yellow, {12, 3}},
    {"菜種川 ちか", "ちかたま", Yellow, {5, 19}},
    {"薄荷田 のあ", "のあミント", Green, {10, 20}},
    // 11 Gristhorn
    {"鉄ヶ峰 玄", "ゲンにゃん", Gray, {3, 7}},
    {"夜凪沢 怜央", "レオねこ", Blue, {8, 16}},
    {"樅ノ内 伊吹", "いぶきち", Green, {1, 22}},
    {"深水戸 湊介", "みなとら", Blue, {6, 18}},
    {"墨染野 冬馬", "トウマくろ", Gray, {11, 25}},
    {"柘榴井 蓮治", "レンジにゃ", Red, {4, 11}},
    // 12 ulmaro
    {"双星野 よる", "よるまろ", Purple, {7, 7}},
    {"双星野 あさ", "あさまろ", Yellow, {7, 7}},
    // 13 Sevrane
    {"丸芽 歩夢", "", Green, {7, 12}},
    {"早蕨 結人", "", Green, {12, 26}},
    {"四葉台 つむぎ", "", Green, {5, 6}},
    {"灯台守 勇", "", Red, {10, 23}},
    {"桔梗屋 綾芽", "", Purple, {3, 25}},
    {"花火野 千夏", "", Red, {8, 8}},
    {"水鏡 理玖", "", Blue, {1, 3}},
    {"向日 小麦", "", Yellow, {6, 17}},
    {"楓ノ橋 旭", "", Red, {11, 16}},
    {"雨音坂 しおん", "", Blue, {4, 24}},
    {"稲光 瞬太", "", Yellow, {9, 10}},
    {"林檎沢 もも", "", Red, {2, 20}},
    {"帆風 渉", "", Blue, {7, 4}},
    {"露草 ゆきの", "", Blue, {12, 17}},
    {"琥珀井 周", "", Yellow, {5, 14}},
    {"柳瀬戸 風花", "", Green, {10, 6}},
    {"紫雲 楽人", "", Purple, {3, 11}},
    {"蒲公 ひなの", "", Yellow, {8, 5}},
    {"星渡 昴也", "", Blue, {1, 16}},
};

// Number n sits at index n - 2 of mascotOwners, so 66, the last, is at 64.
constexpr int kFirstMascotNumber = 2;

// "TORVE" gives "torve_talent_icon". The lowering goes byte by byte, which suits the ASCII words
// of the table.
std::string iconBundleOf(std::string_view unitWord) {
    std::string name(unitWord);
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name + "_talent_icon";
}

using Index = std::unordered_map<std::string_view, const Talent*>;

/// The rows above, linked up and indexed.
struct Roster {
    std::vector<Unit> units;
    std::vector<Talent> talents;
    // One entry for each number from 2 to 66, null until the constructor fills it. The units'
    // number ranges must leave no gap, because mascotOwners(Species) dereferences the entries it
    // passes.
    std::vector<const Talent*> mascotOwners;
    // The keys are views of the talents' own code strings, one more reason why the talents must
    // stay where they are.
    Index byCode;
    Index byName;

    Roster() : mascotOwners(kPomulNumber - kFirstMascotNumber + 1) {
        // Units and talents point at each other, so neither list may move.
        units.reserve(std::size(kUnitRows));
        talents.reserve(std::size(kTalentRows));
        for (const UnitRow& row : kUnitRows) addUnit(row);
        for (const Talent& talent : talents) {
            byCode[talent.code] = byName[talent.name] = &talent;
            // All 21 talents of units 12 and 13 carry number 66. Without this test each would
            // overwrite the one before, and the entry would end up with 1319 instead of 1301.
            if (talent.mascotNumber != kPomulNumber || talent.code == kPomulTalent) {
                mascotOwners[talent.mascotNumber - kFirstMascotNumber] = &talent;
            }
        }
    }

    void addUnit(const UnitRow& row) {
        const int number = static_cast<int>(units.size()) + 1;
        units.push_back({number, row.word, row.displayName, iconBundleOf(row.word), row.species});
        for (int member = 1; member <= row.size; ++member) {
            // The count of talents so far is the index of the next unread row: 7 for Quillane's
            // first member, just after Brennock's seven.
            const TalentRow& talent = kTalentRows[talents.size()];
            // The cap matters only for the shared mascot: member 2 of unit 12 would get 66 + 1 =
            // 67 and gets 66. Unit 11 ends below it, at 60 + 5 = 65.
            const int mascotNumber = std::min(row.firstMascotNumber + member - 1, kPomulNumber);
            talents.push_back({fmt::format("{:02}{:02}", number, member), &units.back(), member, talent.name,
                               talent.mascotName, mascotNumber, talent.color, talent.birthday});
        }
        // Comes after the loop because it spans the talents just added. Later units append behind
        // them without moving them.
        units.back().members = std::span(talents).last(row.size);
    }
};

// Built on first use, so it is ready even for static initializers in other source files;
// concurrent first calls wait for the one construction.
const Roster& roster() {
    static const Roster instance;
    return instance;
}

const Talent* find(const Index& index, std::string_view key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace

std::span<const Unit> units() { return roster().units; }

std::span<const Talent> talents() { return roster().talents; }

std::span<const Talent* const> mascotOwners() { return roster().mascotOwners; }

// Dog, for example, gives 34 to 44, the mascots of units 5 and 6 together.
std::span<const Talent* const> mascotOwners(Species species) {
    // Each species holds one unbroken run of numbers.
    const auto matches = [species](const Talent* talent) { return talent->unit->species == species; };
    const auto all = mascotOwners();
    // If nothing matches, this is the end and the span comes out empty.
    const auto first = std::ranges::find_if(all, matches);
    return {first, std::find_if_not(first, all.end(), matches)};
}

const Talent* talentByCode(std::string_view code) { return find(roster().byCode, code); }

const Talent* talentByName(std::string_view name) { return find(roster().byName, name); }

// The range is tested before the array is touched: 1 and 67 give null, 2 gives talent 0101.
const Talent* talentByMascotNumber(int number) {
    if (number < kFirstMascotNumber || number > kPomulNumber) return nullptr;
    return roster().mascotOwners[number - kFirstMascotNumber];
}

std::string_view mascotDisplayName(const Talent& talent) {
    return talent.mascotName.empty() ? kPomulNickname : talent.mascotName;
}

// The array must follow the order of the enum, where Varro is last, and not that of the unit
// table. The arrays below depend on their enums in the same way.
std::string_view speciesWord(Species species) {
    static constexpr std::string_view kWords[] = {"Duved", "Dog", "Quob", "Cat", "Pomul", "Varro"};
    return kWords[static_cast<int>(species)];
}

std::string_view speciesDisplayName(Species species) {
    static constexpr std::string_view kNames[] = {"デュベうさ", "わんこ", "クオブぐま",
                                                  "にゃんこ",   "ポムル", "ヴァロぎつね"};
    return kNames[static_cast<int>(species)];
}

std::string_view colorWord(TalentColor color) {
    static constexpr std::string_view kWords[] = {"Blue", "Yellow", "Green", "purple", "Red", "Gray"};
    return kWords[static_cast<int>(color)];
}

// Blue's {0, 1} changes nothing; Gray keeps the hue and a fifth of the saturation.
Tint tintOf(TalentColor color) {
    static constexpr Tint kTints[] = {{0, 1.0f}, {164, 0.8f}, {28, 0.7f}, {270, 0.4f}, {198, 1.6f}, {0, 0.2f}};
    return kTints[static_cast<int>(color)];
}

}  // namespace common
