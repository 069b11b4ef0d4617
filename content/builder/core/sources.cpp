/*
 * Reads the project's files and splits data files into words. The folder is read without a lock,
 * so it must be set before other threads start, while file contents are kept for the whole run
 * behind a mutex. Data lines are split by `words` first and lose their comments after that.
 */
#include "content/builder/core/sources.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "content/builder/core/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace content {
namespace {

namespace fs = std::filesystem;

fs::path sourceFolder;

}  // namespace

void setSourceFolder(fs::path folder) { sourceFolder = std::move(folder); }

const std::string& source(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, std::string> known;
    // Held during the reading too, so that threads asking for the same file do not both read it.
    // The returned references stay valid, as a map does not move its elements and nothing erases
    // them.
    const std::lock_guard lock(mutex);
    if (const auto found = known.find(path); found != known.end()) return found->second;
    auto bytes = platform::files::read(sourceFolder / path);
    if (!bytes) fail("cannot read {}", (sourceFolder / path).string());
    return known[path] = std::move(*bytes);
}

std::vector<std::string> sourcesIn(const std::string& folder) {
    const fs::path root = sourceFolder / folder;
    std::vector<std::string> paths;
    if (!fs::is_directory(root)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden) paths.push_back(entry.path().lexically_relative(root));
    }
    // Folders are walked in no fixed order, and the result of `codeDigest` depends on the order.
    std::ranges::sort(paths);
    return paths;
}

std::vector<std::string> words(std::string_view line) {
    constexpr std::string_view kSpace = " \t\r\n";
    std::vector<std::string> found;
    for (size_t start = line.find_first_not_of(kSpace); start != line.npos;) {
        const size_t end = line.find_first_of(kSpace, start);
        found.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(kSpace, end);
    }
    return found;
}

std::vector<SourceLine> dataLines(const std::string& text) {
    std::vector<SourceLine> lines;
    int count = 0;
    for (const std::string& line : platform::text::lines(text)) {
        // Blank and comment lines count too, so that the number matches the file.
        ++count;
        auto found = words(line);
        // "coin #ff0000 # old" keeps its first two words, as only a lone "#" cuts.
        found.erase(std::ranges::find(found, "#"), found.end());
        if (!found.empty()) lines.push_back({fmt::format("line {}", count), std::move(found)});
    }
    return lines;
}

double number(std::string_view word) {
    const auto value = platform::text::parseDouble(word);
    if (!value) fail("\"{}\" is not a number", word);
    return *value;
}

}  // namespace content
