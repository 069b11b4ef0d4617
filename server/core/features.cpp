/*
 * Expands one feature list twice, first to declare the install functions and then to call them in
 * list order while the server's Features is constructed.
 */
#include "server/core/features.h"

namespace server {

#define FEATURE(name)        \
    namespace name {         \
    void install(Features&); \
    }
#include "feature_list.inc"
#undef FEATURE

Features::Features(const Options& options) : options_(options) {
#define FEATURE(name) name::install(*this);
#include "feature_list.inc"
#undef FEATURE
}

// emplace leaves the first handler in place and reports false for a repeated name, so a clash
// throws instead of silently replacing an answer.
void Features::add(std::map<std::string, Handler>& handlers, const std::string& name, Handler handler) {
    if (!handlers.emplace(name, std::move(handler)).second) throw std::logic_error("Two features answer " + name);
}

}  // namespace server
