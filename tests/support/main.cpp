#include <gmock/gmock.h>

#include "platform/folders.h"
#include "tests/support/temp_folder.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // No test may touch the user's own files or keyring.
    support::TempFolder root;
    platform::folders::setRoot(root.path());
    return RUN_ALL_TESTS();
}
