/*
 * Turns the lines of a data file into a tree of statements and reads typed values out of them.
 * Reading splits lines into plain words and options and nests blocks by their `end`, but leaves
 * values as text. The accessors parse a value only when it is asked for, so a malformed number
 * shows up there and not while reading. A statement that holds `$name` has to pass through
 * filledIn before its options are read as numbers.
 */
#include "content/builder/model/statement.h"

#include <algorithm>
#include <charconv>

#include "content/builder/core/error.h"
#include "content/builder/core/sources.h"
#include "platform/text.h"

namespace content {
namespace {

constexpr std::string_view kBlockVerbs[] = {"model", "define", "group", "node"};

// Searches from the start again after a replacement, so a value may itself hold `$other`. A name
// runs over letters and digits only: with size as 3, `$size,0` becomes `3,0`.
std::string filled(std::string text, const Statement::Values& values) {
    for (size_t start; (start = text.find('$')) != std::string::npos;) {
        size_t end = start + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const auto value = values.find(text.substr(start + 1, end - start - 1));
        if (value == values.end()) fail("{} has no value", text.substr(start, end - start));
        text.replace(start, end - start, value->second);
    }
    return text;
}

}  // namespace

Statement Statement::filledIn(const Values& values) const {
    Statement copy{place, verb, words, options};
    for (std::string& word : copy.words) word = filled(word, values);
    // Option names and the verb stay as written; only words and option values are filled.
    for (auto& [option, value] : copy.options) value = filled(value, values);
    return copy;
}

bool Statement::says(std::string_view word) const { return std::ranges::count(words, word) > 0; }

const std::string& Statement::name() const {
    if (words.empty()) fail("{} needs a name", verb);
    return words.front();
}

const std::string& Statement::text(const std::string& option) const {
    if (!has(option)) fail("{} needs {}=", verb, option);
    return options.at(option);
}

float Statement::number(const std::string& option, float otherwise) const {
    return has(option) ? content::number(text(option)) : otherwise;
}

glm::vec3 Statement::vector(const std::string& option, glm::vec3 otherwise) const {
    return has(option) ? parseVector(text(option)) : otherwise;
}

// Has no default, unlike number and vector: text() fails when the option is absent.
std::vector<glm::vec3> Statement::vectors(const std::string& option) const {
    std::vector<glm::vec3> found;
    for (const std::string& piece : platform::text::split(text(option), ';')) found.push_back(parseVector(piece));
    return found;
}

glm::vec3 parseVector(std::string_view text) {
    const auto pieces = platform::text::split(text, ',');
    if (pieces.size() == 1) return glm::vec3(number(text));
    if (pieces.size() > 3) fail("{} is no vector", text);
    glm::vec3 vector(0);
    for (size_t i = 0; i < pieces.size(); ++i) vector[i] = number(pieces[i]);
    return vector;
}

uint32_t parseColor(std::string_view text) {
    uint32_t rgb = 0;
    // from_chars stops at the first character that is no hex digit, so comparing its end with the
    // text's end rejects "#12345g", which has the right length.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], text.end(), rgb, 16).ptr != text.end())
        fail("{} is no colour", text);
    return rgb;
}

std::vector<Statement> readStatements(const std::string& path) {
    // The first entry is a root without a verb that gathers the top-level statements. Those above
    // it are blocks still waiting for their `end`.
    std::vector<Statement> open(1);
    const auto close = [&] {
        open[open.size() - 2].body.push_back(std::move(open.back()));
        open.pop_back();
    };
    for (const SourceLine& line : dataLines(source(path))) {
        Statement statement{.place = path + ", " + line.place, .verb = line.words.front()};
        if (statement.verb == "end") {
            if (open.size() == 1) fail("{}: there is nothing to end", statement.place);
            close();
            continue;
        }
        for (size_t i = 1; i < line.words.size(); ++i) {
            const std::string& word = line.words[i];
            const size_t equals = word.find('=');
            if (equals == std::string::npos) {
                statement.words.push_back(word);
            } else {
                statement.options[word.substr(0, equals)] = word.substr(equals + 1);
            }
        }
        // A block verb with the plain word `end` on its own line, as in `node a end`, has no body
        // and closes at once.
        const bool opens = std::ranges::count(kBlockVerbs, statement.verb) > 0 && !statement.says("end");
        open.push_back(std::move(statement));
        if (!opens) close();
    }
    if (open.size() > 1) fail("{}: it has no end", open.back().place);
    return std::move(open.front().body);
}

}  // namespace content
