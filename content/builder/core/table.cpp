/*
 * Turns the words of a data file into rows that are looked up by key, and reports a bad line by
 * file and place.
 */
#include "content/builder/core/table.h"

#include <span>

#include "content/builder/core/error.h"

namespace content {

Table::Table(std::string path) : path_(std::move(path)) {
    const std::vector<SourceLine> lines = dataLines(source(path_));
    if (lines.empty()) fail("{} is empty", path_);
    const std::vector<std::string>& columns = lines.front().words;
    const size_t last = columns.size() - 1;
    for (const auto& [place, cells] : std::span(lines).subspan(1)) {
        // Only the last cell may be missing. Under "id size note", `last` is 2: "coin 5" gets an
        // empty note, "coin 5 two words" gets "two words", and "coin" alone fails.
        if (cells.size() < last) fail("{}: {}: too few columns", path_, place);
        Row row;
        for (size_t column = 0; column < last; ++column) row[columns[column]] = cells[column];
        row[columns[last]] = fmt::to_string(fmt::join(std::span(cells).subspan(last), " "));
        if (!rows_.emplace(cells.front(), std::move(row)).second) fail("{}: {}: a repeated key", path_, place);
    }
}

const Table::Row& Table::row(const std::string& key) const {
    const auto found = rows_.find(key);
    if (found == rows_.end()) fail("{} has no row \"{}\"", path_, key);
    return found->second;
}

}  // namespace content
