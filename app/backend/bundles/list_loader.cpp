/*
 * Walks through a list one item at a time: `begin` resets the counts and starts the first item,
 * and each `itemDone` reports progress and starts the next.
 */
#include "app/backend/bundles/list_loader.h"

namespace app {

void ListLoader::begin(std::vector<std::string> items, EventCallback progress) {
    // Destroying the old run drops the callbacks tied to it, so this comes before any new item
    // starts.
    run_ = std::make_unique<Trackable>();
    eventCallback = std::move(progress);
    _loaderList = std::move(items);
    _loadCount = 0;
    _allCount = static_cast<int>(_loaderList.size());
    loadNext();
}

void ListLoader::stop() { begin({}, {}); }

void ListLoader::itemDone() {
    // Becomes empty when `run_` is replaced or destroyed, which is how the check below notices.
    const Ref<Trackable> run = run_.get();
    eventCallback(_allCount, ++_loadCount);
    // The callback may have started another list, or destroyed the loader.
    if (run) loadNext();
}

void ListLoader::loadNext() {
    if (_loadCount < _allCount) loadItem(_loaderList[_loadCount], *run_);
}

}  // namespace app
