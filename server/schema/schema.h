#pragma once

#include <string>
#include <vector>

#include "server/core/db.h"

namespace server::schema {

/// One step of the schema, which a database remembers by its name.
struct Migration {
    std::string name;
    Sql statements;
};

/// Runs the core's and then the features' steps that the database has not had. Throws for a database that has had a
/// step we do not know, which a newer server must have written.
void migrate(Db& db, const std::vector<Migration>& ofFeatures);

}  // namespace server::schema
