/*
 * Sets up the log watch for every test, then runs them.
 */
#include <gtest/gtest.h>

#include "support/LogWatch.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    snackvolt::LogWatch::WatchEveryTest();
    return RUN_ALL_TESTS();
}
