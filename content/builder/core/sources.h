#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The files of the project's content/ folder. Paths are relative to it. Safe on any thread.
namespace content {

/// Call once, before anything below.
void setSourceFolder(std::filesystem::path folder);

/// The bytes of a file, read once and kept. A missing file fails the build.
const std::string& source(const std::string& path);

/// The files below `folder` at any depth, relative to it and sorted. None when it does not exist.
std::vector<std::string> sourcesIn(const std::string& folder);

/// The words of a line, split at white space.
std::vector<std::string> words(std::string_view line);

struct SourceLine {
    std::string place;  ///< "line 12", for messages.
    std::vector<std::string> words;
};

/// The lines of a data file that have words on them. A word that is just "#" starts a comment.
std::vector<SourceLine> dataLines(const std::string& text);

/// A word as a number. Anything else fails the build.
double number(std::string_view word);

}  // namespace content
