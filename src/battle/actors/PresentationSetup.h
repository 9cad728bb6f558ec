#pragma once
// Puts the match's presentation into a scene, in one place: the battle background with the
// clouds over it, the board decorations and their holder, the boss roulette with the boss icon,
// both sides' damage flashes, the start banner and the zoom of the main camera. It links them to
// the match controller, the opponent side, the screen hub and the pre-match screens when those
// exist. MatchScene calls it for a match (MatchSetup::withPresentation).
#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class CameraZoomAnim;
class CloudSystem;
class CloudSystemData;
class GameCTRL;
class HitScren;
class MapController;
class OppCTRL;
class ShakeController;
class StartGamePlay;
class StaticGameplayAnimCTRL;

class PresentationSetup {
public:
    struct Built {
        engine::Ref<MapController> map;
        engine::Ref<CloudSystem> clouds;
        engine::Ref<StaticGameplayAnimCTRL> decorations;
        engine::Ref<ShakeController> roulette;
        engine::Ref<engine::GameObject> bossIcon;
        engine::Ref<HitScren> playerFlash;
        engine::Ref<HitScren> oppFlash;
        engine::Ref<StartGamePlay> banner;
        engine::Ref<CameraZoomAnim> zoom;  // null without a main camera
    };

    // The canvas of the roulette, the flashes and the banner: under the match's screens.
    static constexpr int kSortingOrder = 35;
    // The background and the clouds are drawn behind the boards.
    static constexpr int kMapOrder = -100;
    static constexpr int kCloudOrder = -50;

    static Built Build(engine::Scene& scene, GameCTRL& match, OppCTRL& opp, engine::Vector3 playerBoard,
                       engine::Vector3 oppBoard);
    // The designer data of the clouds: three pictures and the cloud template.
    static std::shared_ptr<CloudSystemData> Clouds();
    static engine::Prefab CloudTemplate();
};

}  // namespace game
