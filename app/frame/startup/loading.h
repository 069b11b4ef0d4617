#pragma once

#include <set>

#include "app/backend/bundles/bundle_cache.h"
#include "app/frame/events/velmor_behaviour.h"
#include "engine/ui/text.h"

namespace app {

/// The download screen, which every start passes: compares the storage's list of bundles with the cached one, says
/// how much is to be fetched, fetches one bundle after another, and moves on to the home menu. A bundle that fails is
/// skipped and is tried again at the next start.
class Loading : public VelmorBehaviour {
public:
    /// The storage's list, as it was read.
    std::string FireBaseText;
    /// The bundles to fetch, and the place in them.
    std::vector<bundleCache::Entry> fireBaseLoadFiles;
    int loadCount = 0;
    Ref<Text> _pregressTxt;
    /// Shows the child "downloading".
    bool blink = false;
    Routine routine;

private:
    void start() override;
    void FireBaseLogin();
    void FireBaseReadFile(const std::string& list);
    void FireBaseReadFileFaile();
    void FireBaseLoadFile();
    void LoadingComp();
    void LoadingFailed();
    void showProgress(float percent);
    Routine finish(bool lowerGuard);

    std::set<std::string> failed_;
};

void buildLoading(Object& root);

}  // namespace app
