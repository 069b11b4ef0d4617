/*
 * Looks functions up by name in shared libraries, once from eight threads together and then with
 * names that do not resolve. A failed lookup has to surface as a std::runtime_error whose message
 * carries the name that was not found.
 */
#include "platform/library.h"

#include <gmock/gmock.h>

#include <cmath>
#include <thread>
#include <vector>

namespace platform {
namespace {

using testing::HasSubstr;

TEST(Library, OpensOnceForThreadsThatAskTogether) {
    Library maths("libm.so.6");
    std::vector<void*> found(8);
    {
        // Leaving this block joins the threads, so found is complete before it is read. Each
        // thread writes an element of its own and needs no lock.
        std::vector<std::jthread> threads;
        for (void*& address : found) threads.emplace_back([&] { address = maths.address("cos"); });
    }
    for (void* address : found) EXPECT_EQ(address, found[0]);
    EXPECT_DOUBLE_EQ(reinterpret_cast<double (*)(double)>(found[0])(0), 1);
}

TEST(Library, ThrowsForAMissingLibraryEveryTimeAndForAMissingName) {
    Library missing("libpelloran-absent.so.1");
    // The same object is asked twice, so a first failure must not leave it looking loaded.
    for (int time = 0; time < 2; ++time) {
        EXPECT_THAT([&] { missing.address("cos"); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("libpelloran-absent.so.1")));
    }
    Library maths("libm.so.6");
    EXPECT_THAT([&] { maths.address("pelloran_absent"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("pelloran_absent")));
}

}  // namespace
}  // namespace platform
