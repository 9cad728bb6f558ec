#pragma once
// What the faction booster reads, set up in a scene: the remote configuration, the server clock,
// the shipped designer data (when the scene has no data hub yet), a two-arena road whose second arena (300 cups) unlocks the booster, the player's cups, the arena
// controller and the screen hub with the booster preview and window installed under a canvas.
// Pieces the scene already has (a remote configuration, a clock, a hub) are reused.
#include <string>

#include "engine/Json.h"

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace game {
class Authorization;
class FactionBlessingPreviewController;
class FactionBlessingWindowController;
class RemoteConfig;
class UiCtrl;
class UnixTimeCtrl;
}  // namespace game

namespace booster_test {

// The end time of the stage's booster, and a server time before it.
constexpr int kEnd = 1'800'000'000;
constexpr int kBefore = kEnd - 3600;

// {"FactionBooster": {...kEnd, grouping, kind}, "BoosterCashBack": cashBack}, as JSON text.
std::string Config(const std::string& grouping = "Past", const std::string& cashBack = "[0,1,2,3]",
                   const std::string& kind = "CashBack", int endUnix = kEnd);

struct Stage {
    // Builds the stage with that remote configuration (JSON text), the server clock at `nowUnix`
    // and the player at `cups` (300 and more unlock the booster).
    void Build(engine::Scene& scene, const std::string& config, int nowUnix = kBefore, int cups = 500);
    // Destroys the preview and the window and installs them again, as a new run of the app would
    // (the preferences are read back from their file).
    void Restart(engine::Scene& scene);
    void SetConfig(const std::string& config);
    void SetCups(int cups);

    game::RemoteConfig* remote = nullptr;
    game::UnixTimeCtrl* clock = nullptr;
    game::Authorization* auth = nullptr;
    game::UiCtrl* hub = nullptr;
    engine::GameObject* screens = nullptr;  // the canvas the booster screens sit on
    game::FactionBlessingPreviewController* preview = nullptr;
    game::FactionBlessingWindowController* window = nullptr;
};

}  // namespace booster_test
