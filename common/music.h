#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

/// The music catalogue: a text file of albums, one a line, that the app reads from storage and the content builder
/// draws the jackets for.
///
/// Lines end in a line feed; a carriage return before it is no part of the line. Line 0 is a header. Fields are
/// separated by "," with no quoting, and values within a field by "<br>". A line with fewer than `kColumns` fields is
/// not used.
namespace common::music {

inline constexpr std::size_t kColumns = 12;
inline constexpr std::string_view kValueSeparator = "<br>";

enum Column {
    Release = 1,
    Title = 2,
    Reco = 3,
    Google = 4,
    Amazone = 5,
    Mora = 6,
    Itune = 7,
    Youtube = 8,
    SoundTitle = 9,
    Artist = 10,
    UniqueCode = 11,
};

/// The file's lines, the header and a last empty one included.
std::vector<std::string> lines(std::string_view file);

/// The fields of a usable line: at least `kColumns`, and a catalogue code whose number is decimal. Empty otherwise.
std::optional<std::vector<std::string>> fields(std::string_view line);

/// The values of a field; song `index` of a per-song field, or empty when it has none.
std::vector<std::string> values(std::string_view field);
std::string value(std::string_view field, std::size_t index);

/// The bundle of a catalogue code such as "QXRL-0115": its prefix in lower case and its number divided by ten,
/// "qxrl11". Empty when the number after "-" is not decimal.
std::optional<std::string> jacketBundle(std::string_view uniqueCode);

/// The request of "cdshop".
struct S_CdShareJson {
    std::string kind = "share";
    /// The catalogue code, "_" and the song's number from 1.
    std::string id;
    std::string title;
    std::string song;
    RECORD(kind, id, title, song)
};

/// The reply of "cdshop".
struct R_CdShareJson {
    int error = 0;
    std::string message;
    bool share = false;
    RECORD(error, message, share)
};

}  // namespace common::music
