/*
 * Sorts the live views by `order`; equals keep the sequence `allLive` gives.
 */
#include "engine/core/view.h"

#include <algorithm>

namespace engine {

std::vector<View*> View::ordered() {
    std::vector<View*> views = allLive();
    std::ranges::stable_sort(views, {}, &View::order);
    return views;
}

}  // namespace engine
