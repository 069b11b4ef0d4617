#include "tests/driver/tours.h"

#include "tests/driver/way_home.h"

namespace driver {
namespace {

constexpr Tour kTours[] = {
    {"Startup", goHome},
};

}  // namespace

std::span<const Tour> tours() { return kTours; }

}  // namespace driver
