/*
 * Loads and saves dolls and room decorations, and supplies defaults on reading when no row exists.
 * The defaults are not written back, so they follow the mascots and starter items of the moment
 * until something is saved. A save replaces the whole row, so callers pass every field.
 */
#include "server/core/rooms.h"

#include <algorithm>

#include "server/core/belongings.h"

namespace server::rooms {
namespace {

int starterOf(common::ItemKind kind) {
    const auto offered = common::items(kind);
    const auto starter = std::ranges::find_if(offered, &common::Item::starter);
    // A kind without a starter item leaves its slot empty.
    return starter == offered.end() ? common::kNoItem : starter->id;
}

}  // namespace

std::vector<Doll> dolls(Context& context, UserId user) {
    std::vector<int> unused = belongings::mascots(context, user);
    // Three mascots give two dolls, one gives one, and none skips the loop, which keeps front()
    // below off an empty list.
    const int count = std::min<int>(unused.size(), kMostDolls);
    std::vector<Doll> found;
    for (int index = 0; index < count; ++index) {
        const auto saved = context.db.one<Doll>(
            "SELECT bodytype, head, face, body, back, arm, paint, effect, scalex, scaley, scalez FROM dolls "
            "WHERE user_id = ? AND number = ?",
            user, index);
        // front() is evaluated even when a saved doll exists, so unused must not run out. Each
        // round removes one id at most, provided the ids are distinct. With mascots 7 and 8 and
        // doll 0 saved as 8, the unsaved doll 1 gets 7.
        found.push_back(saved.value_or(Doll{.bodytype = unused.front()}));
        std::erase(unused, found.back().bodytype);
    }
    return found;
}

void saveDoll(Context& context, UserId user, int index, const Doll& doll) {
    // No columns are named, so the values must keep the order of the table's columns.
    context.db.run("INSERT OR REPLACE INTO dolls VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", user, index,
                   doll.bodytype, doll.head, doll.face, doll.body, doll.back, doll.arm, doll.paint, doll.effect,
                   doll.scalex, doll.scaley, doll.scalez);
}

// A saved row wins as a whole: a slot saved as kNoItem stays empty and does not fall back to its
// starter. The defaults are listed in the order of Decoration's fields.
Decoration decoration(Context& context, UserId user) {
    using enum common::ItemKind;
    return context.db
        .one<Decoration>("SELECT room, poster, tapestry, ontable, rightcorner FROM decorations WHERE user_id = ?", user)
        .value_or(Decoration{starterOf(Room), starterOf(Poster), starterOf(Tapestry), starterOf(OnTable),
                             starterOf(RightCorner)});
}

void saveDecoration(Context& context, UserId user, const Decoration& decoration) {
    context.db.run("INSERT OR REPLACE INTO decorations VALUES (?, ?, ?, ?, ?, ?)", user, decoration.room,
                   decoration.poster, decoration.tapestry, decoration.ontable, decoration.rightcorner);
}

}  // namespace server::rooms
