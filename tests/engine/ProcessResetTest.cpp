// The reset of the engine's process-wide state that runs after every test: installed by the test
// programs' main, and bringing each piece of state a test may change back to its default.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Settings.h"
#include "engine/SortingLayer.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Localization.h"
#include "support/FakeHttp.h"
#include "support/ProcessReset.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Checks that the running test program has the reset installed, then changes state across the
// engine's process-wide areas, runs the reset by hand and compares each area with its default. The
// asset folder, the sorting layers and the first random draw are read before anything is changed,
// so those comparisons need a test that starts from default state.
TEST(ProcessReset, TheTestProgramRunsItAfterEveryTest) { EXPECT_TRUE(test::ProcessReset::Installed()); }

TEST(ProcessReset, EveryPieceOfProcessStateGoesBackToItsDefault) {
    test::TempDir dir;  // the preferences written below stay in it
    const std::string defaultAssets = Paths::AssetsFolder();
    const std::vector<std::string> defaultLayers = SortingLayer::layers();
    // A default-constructed generator shows what the default seed draws first. The global
    // generator must give the same number after the reset, although it was reseeded with 99 in
    // between.
    Rng fresh;
    const float firstDraw = fresh.Value();

    // Held until the end of the test, so the later pointer comparison cannot meet a new object at
    // a reused address.
    auto http = std::make_shared<test::FakeHttp>();
    Http::SetDefault(http);
    auto silent = Audio::UseSilent();
    Device::SetDeviceId("changed-by-a-test");
    Settings::Set("server", "http://elsewhere");
    PlayerPrefs::SetInt("k", 5);
    Paths::SetAssetsFolder("/nowhere");
    Input::SetUiEnabled(false);
    Input::SetWorldHandler([](const PointerEvent&) { return true; });
    Screen::SetSize(300, 200);
    ui::StringTable table;
    table.Set("k", "v");
    ui::Localization::SetTable("UI", "en", table);
    SortingLayer::SetLayers({"Only"});
    Prefab::Register(Prefab("Left", [](GameObject&) {}));
    Random::InitState(99);

    test::ProcessReset::Run();

    EXPECT_NE(Http::Default(), http);
    EXPECT_NE(&Audio::Device(), silent.get());
    EXPECT_NE(Device::DeviceId(), "changed-by-a-test");
    EXPECT_FALSE(Settings::Has("server"));
    // The fallback of -1 differs from the stored 5, so getting it back shows that the key is gone.
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(Paths::AssetsFolder(), defaultAssets);
    EXPECT_TRUE(Input::UiEnabled());
    // The handler set above accepts every event, so false here means that it was removed.
    EXPECT_FALSE(Input::Dispatch(PointerEvent{}));
    EXPECT_EQ(Screen::width(), Screen::kReferenceWidth);
    EXPECT_EQ(Screen::height(), Screen::kReferenceHeight);
    EXPECT_FALSE(ui::Localization::HasEntry("UI", "k"));
    EXPECT_EQ(SortingLayer::layers(), defaultLayers);
    EXPECT_EQ(Prefab::Find("Left"), nullptr);
    EXPECT_EQ(Random::Value(), firstDraw);
}

}  // namespace
