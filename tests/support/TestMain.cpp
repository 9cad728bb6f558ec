// The main of every test program: GoogleTest with the process reset after each test.
#include <gtest/gtest.h>

#include "support/ProcessReset.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    test::ProcessReset::Install();
    return RUN_ALL_TESTS();
}
