#pragma once

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

namespace content {

/// One line of a .shape file: a verb, plain words, and options written `name=value`. What does not parse fails the
/// build.
struct Statement {
    using Values = std::map<std::string, std::string>;

    std::string place;
    std::string verb;
    std::vector<std::string> words;
    Values options;
    /// The lines up to the matching `end`.
    std::vector<Statement> body;

    /// A copy without the body, in which every `$name` is replaced.
    Statement filledIn(const Values& values) const;

    bool says(std::string_view word) const;
    bool has(const std::string& option) const { return options.contains(option); }
    /// The first plain word.
    const std::string& name() const;
    const std::string& text(const std::string& option) const;
    float number(const std::string& option, float otherwise) const;
    /// Written "x,y,z", or "x,y" with z as 0, or as one number for all three.
    glm::vec3 vector(const std::string& option, glm::vec3 otherwise) const;
    /// Vectors parted by ";".
    std::vector<glm::vec3> vectors(const std::string& option) const;
};

glm::vec3 parseVector(std::string_view text);

/// Written "#rrggbb".
uint32_t parseColor(std::string_view text);

/// The statements of a file in content/.
std::vector<Statement> readStatements(const std::string& path);

}  // namespace content
