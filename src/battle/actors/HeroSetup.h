#pragma once
// Puts the heroes of a match into a scene, in one place: the hero table service with the shipped
// table and pictures, and for each side a hero portrait with its morale bar (the player's with its
// glow and its tap), the Trainer's trap on the side's route, Hadi's dumbbell rain over the side's
// board and the pivot Arash's arrows leave from. The match controller and the opponent side get
// their heroes. MatchScene calls it (MatchSetup::withHeroes) once both sides and their routes exist.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace engine {
class Scene;
}

namespace game {

class GameCTRL;
class Hero;
class HeroDataCTRL;
class OppCTRL;
class TrapCTRL;

class HeroSetup {
public:
    struct Built {
        engine::Ref<HeroDataCTRL> table;
        engine::Ref<Hero> player;
        engine::Ref<Hero> opp;
    };

    // The trap's reach around its centre, world units.
    static constexpr float kTrapArea = 0.9f;
    // Seconds of Hadi's rain and of Arash's shooting.
    static constexpr float kHadiActive = 2.5f;
    static constexpr float kArashActive = 2.0f;
    // Child names of a portrait.
    static constexpr const char* kBar = "Bar";
    static constexpr const char* kFill = "Fill";
    static constexpr const char* kGlow = "Glow";

    static Built Build(engine::Scene& scene, GameCTRL& match, OppCTRL& opp, engine::Vector2 playerBoard,
                       engine::Vector2 oppBoard);
    // Arash's arrow, "BulletArrowArash".
    static engine::Prefab ArashArrow();
};

}  // namespace game
