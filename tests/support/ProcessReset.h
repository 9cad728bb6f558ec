#pragma once
// Puts the engine's process-wide state back to its start-up defaults after every test, so no test
// sees what an earlier one left: the HTTP client, the audio device, the platform services, the
// device facts, the settings, the preferences store, the data and assets folders, the input
// routing, the screen, the localisation tables, the sprite, clip and sorting-layer caches, the
// object templates, the shared random generator, the clocks and the log. The test programs'
// main (TestMain.cpp) installs it as a GoogleTest listener.
#include <gtest/gtest.h>

namespace test {

class ProcessReset : public ::testing::EmptyTestEventListener {
public:
    // The reset itself.
    static void Run();
    // Whether the running program has the listener installed.
    static bool Installed();
    // Appends the listener to GoogleTest's (once).
    static void Install();

    // Runs after the test's fixture is gone.
    void OnTestEnd(const ::testing::TestInfo&) override { Run(); }
};

}  // namespace test
