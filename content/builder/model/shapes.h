#pragma once

#include "content/builder/model/figure.h"
#include "content/builder/model/statement.h"

namespace content {

/// The models of all .shape files in content/data/models/, whose notation docs/models.md explains.
class Shapes {
public:
    Shapes();

    /// The `model` of that name, with `values` for its `$name`s. An unknown name fails the build.
    Figure figure(const std::string& name, const Statement::Values& values = {}) const;

private:
    class Sculptor;

    const Statement& block(const std::string& name) const;

    std::map<std::string, Statement> blocks_;
    std::string digest_;
};

}  // namespace content
