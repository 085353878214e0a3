// Test main for the players: the settings store lives in a temporary directory, never in the
// user's configuration.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "TemporaryConfig.h"

int main(int argc, char** argv) {
    QTemporaryDir config;
    if (!UseTemporaryConfig(config)) return 1;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
