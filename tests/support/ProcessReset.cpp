/*
 * Returns the engine's global state to its defaults by calling each subsystem's reset in turn.
 * Install registers one listener with GoogleTest, whose end-of-test event then calls Run; Run can
 * also be called directly. The order in Run matters: whatever may still call into other subsystems
 * is taken down before them.
 */
#include "support/ProcessReset.h"

#include "engine/Audio.h"
#include "engine/AudioClipLibrary.h"
#include "engine/Device.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Application.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Settings.h"
#include "engine/SortingLayer.h"
#include "engine/SpriteLibrary.h"
#include "engine/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScreenRegistry.h"

namespace test {

namespace {
// Lets Install append one listener at most, and answers Installed.
bool g_installed = false;
}

void ProcessReset::Run() {
    // Services first: a client's workers and the devices may still call into the rest.
    engine::Http::SetDefault(nullptr);
    engine::Audio::SetDevice(nullptr);
    engine::Platform::ResetAll();
    engine::Device::Reset();
    engine::Settings::Reset();
    engine::PlayerPrefs::Reset();
    engine::Paths::ResetDataFolder();
    engine::Paths::SetAssetsFolder("");
    engine::Input::Reset();
    engine::Keyboard::Reset();
    engine::Application::Reset();
    engine::Screen::Reset();
    engine::ui::Localization::Reset();
    engine::SpriteLibrary::ClearCache();
    engine::AudioClipLibrary::ClearCache();
    engine::SortingLayer::Reset();
    engine::Prefab::ClearRegistry();
    engine::ui::ScreenRegistry::Clear();
    // Reseeding with the fixed default makes the shared generator give the same sequence at the
    // start of each test, whatever ran before.
    engine::Random::InitState(engine::Rng::kDefaultSeed);
    engine::Time::Reset();
    engine::Log::SetSink({});
    engine::Log::SetDebugEnabled(false);
}

bool ProcessReset::Installed() { return g_installed; }

// GoogleTest takes ownership of the appended listener and deletes it, so no pointer is kept here.
void ProcessReset::Install() {
    if (g_installed) return;
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessReset);
    g_installed = true;
}

}  // namespace test
