#pragma once

#include <map>
#include <string>

#include "content/builder/core/sources.h"

namespace content {

/// A data file of columns parted by spaces, under a line of their names. The first column is the key; the last takes
/// the rest of its line, which may be nothing.
class Table {
public:
    /// By column name.
    using Row = std::map<std::string, std::string>;

    explicit Table(std::string path);

    /// A key that is not there fails the build.
    const Row& row(const std::string& key) const;

private:
    std::string path_;
    std::map<std::string, Row> rows_;
};

}  // namespace content
