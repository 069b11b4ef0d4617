#pragma once

#include "app/prelude.h"

namespace app {

/// The base of the loaders that a screen owns to fetch a list of things one after another. A new list, `Destroy` and
/// the loader's end each drop the run under way.
class ListLoader : public Trackable {
public:
    /// Receives how many items there are and how many are done, after each one; for an empty list, never.
    using EventCallback = Callback<int, int>;

protected:
    void begin(std::vector<std::string> items, EventCallback progress);
    void stop();

    /// Starts on one item, with callbacks that belong to `run`, and calls `itemDone` when it is stored or skipped.
    virtual void loadItem(const std::string& item, Trackable& run) = 0;
    void itemDone();

private:
    void loadNext();

    EventCallback eventCallback;
    std::vector<std::string> _loaderList;
    int _loadCount = 0;
    int _allCount = 0;
    std::unique_ptr<Trackable> run_;
};

}  // namespace app
