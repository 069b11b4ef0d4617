#pragma once

namespace platform {

/// Whether a line may end between two characters: after a space or a hyphen, and next to a Japanese character,
/// but never before closing punctuation or a small kana, nor after opening punctuation.
bool canBreakBetween(char32_t before, char32_t after);

/// Whether a break between `before` and `after`, where one is allowed, falls between phrases rather than inside a
/// word; `previous` is the character before `before` and `next` the one after `after`, or 0. Without a dictionary this
/// goes by the kinds of character. A break is between phrases next to a space, punctuation or a symbol; where kana give
/// way to kanji, katakana or Latin; between kanji and katakana, but not at the ノ or ヶ inside a name in kanji; where
/// Japanese text gives way to Latin; and before the honorific お or ご of a word in kanji ("の|お誕生日"). It is inside
/// a word within a run of one kind, after such an honorific, before the kana that end a word ("申請|しました",
/// "フレンド|に"), and between a number or Latin word and the Japanese after it ("30|個").
bool breaksBetweenPhrases(char32_t previous, char32_t before, char32_t after, char32_t next);

}  // namespace platform
