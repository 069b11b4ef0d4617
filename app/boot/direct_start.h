#pragma once

#include "app/backend/bundles/bundle_cache.h"
#include "app/prelude.h"

namespace app {

/// Does what the screens from the logo to the download would, without them, so that any scene can be opened first:
/// signs in, registers a default profile for a new user, and brings the cache up to date.
class DirectStart : public Component {
public:
    Callback<> done;

private:
    void start() override;
    void onSignedIn();
    void fetchList();
    void onList(const std::string& text);
    void fetchNext();
    void finish();

    std::string list_;
    std::vector<bundleCache::Entry> queue_;
    size_t next_ = 0;
    std::set<std::string> failed_;
};

}  // namespace app
