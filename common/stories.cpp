/*
 * Keeps the stories in one list, built on the first call, and searches it from the front; spans
 * and pointers into it stay valid while the program runs.
 */
#include "common/stories.h"

namespace common {

std::span<const Story> stories() {
    using enum StoryKind;
    // A row without the last two numbers has both prices at 0 and is free; Chat 4 costs 600 coins
    // or 20 diamonds.
    static const Story catalogue[] = {
        {Chat, 1, "pudding", "消えたプリン事件<br>～容疑者は全員～", {"0103", "0101", "0102", "0104", "0106"}},
        {Chat, 2, "surprise", "ないしょの誕生日会<br>～送信先にご注意～", {"0301", "0303", "0302", "0306"}},
        {Chat, 3, "lost_dog", "迷子はどっちだ<br>～本番まであと１時間～", {"0501", "0503", "0504", "0506"}},
        {Chat, 4, "midnight", "午前０時のパンケーキ", {"0403", "0406", "0405"}, 600, 20},
        {Chat, 5, "cat", "楽屋に猫がいる<br>～最凶バンド、陥落～", {"1101", "1102", "1104", "1106"}, 900, 30},
        {Adventure, 1, "encore", "屋上のアンコール", {"0101", "0102", "0103"}},
        {Adventure, 2, "fireworks", "雨あがりの線香花火", {"0301", "0303", "0306"}},
        {Adventure,
         3,
         "shooting_star",
         "流れ星のつかまえかた<br>～ふたごと博士の夜～",
         {"1201", "1202", "0905"},
         1200,
         40},
    };
    return catalogue;
}

// Needs the kind as well, since Chat 1 and Adventure 1 both exist.
const Story* storyById(StoryKind kind, int id) {
    for (const Story& story : stories()) {
        if (story.kind == kind && story.id == id) return &story;
    }
    return nullptr;
}

}  // namespace common
