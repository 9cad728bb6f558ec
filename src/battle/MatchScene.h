#pragma once
// Assembles a match in a scene from a set-up: the unit table with the unit templates, the cell-effect
// registry, the object pools and the battle effects' templates, the pool front with the deck-button
// templates and the decoration objects, the theme colours, the wave director, the match controller
// with the player's board, mana, spawner and deck bar, and the opponent (with its bot) with its own;
// when asked, the sound-effect generator with the shot pool, the enemies' side (the enemy table,
// both routes around the boards, the player-side spawner), the wave side (the wave table and the
// boss-health labels), the heroes (HeroSetup), the sticker displays and panel (StickerSetup) and the presentation
// (PresentationSetup). The window, the tests and the benchmarks build their matches here, so a
// match is wired in one place; later battle parts add their fields to MatchSetup and their managers
// to MatchObjects.
#include <cstdint>
#include <vector>

#include "backend/Deck.h"
#include "backend/myUnit.h"
#include "battle/actors/PresentationSetup.h"
#include "data/UnitName.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace game {

class AICTRL;
class AUDGanerate;
class CellCTRL;
class ColorCtrl;
class EndGamePlay;
class EndPoint;
class GamePlay;
class EnemyAttackCtrl;
class EnemyDataCTRL;
class EnergyCTRL;
class GameCTRL;
class Hero;
class HeroDataCTRL;
class ObjectGamePlayController;
class ObjectPooler;
class OppCTRL;
class ParticleController;
class ShootAudioSystem;
class StickerPageController;
class StickerShowerController;
class UnitCreator;
class UnitDataCTRL;
class WaveCTRL;
class WaveDataCTRL;
class WoodDownController;

// What a match is built from.
struct MatchSetup {
    // The middles of the two boards and the distance between neighbouring cells.
    engine::Vector3 playerBoard{0, -3, 0};
    engine::Vector3 oppBoard{0, 3, 0};
    float cellSpacing = 1.1f;
    // A tile under each cell (a window); bare cells otherwise.
    bool cellTiles = false;
    // The object that carries the player's spawner (the spawn button in a window); a new object
    // when null.
    engine::GameObject* spawnerHost = nullptr;
    // The objects that hold each side's deck buttons; the deck bar's own object when null.
    engine::GameObject* playerDeckRoot = nullptr;
    engine::GameObject* oppDeckRoot = nullptr;
    // The sound-effect generator and the shot pool (a window or a run that listens to the match);
    // the match music starts at the end of the first frame.
    bool withAudio = false;
    // The enemies' side: the enemy table and templates, both routes around the boards with their
    // end points, and the player-side spawner. A bare board leaves it out.
    bool withEnemies = false;
    // The wave side: the shipped wave table linked to the wave director, and the boss-health
    // labels over the boards. Takes the enemies' side with it.
    bool withWaves = false;
    // The heroes: the hero table, each side's portrait with its morale bar and its skills' parts.
    bool withHeroes = false;
    // The sticker displays above both sides, the player's sticker panel and its button.
    bool withStickers = false;
    // The match's screens (MatchScreens): search, versus window, result screen, hearts, opponent
    // name and leave button.
    bool withScreens = false;
    // The presentation (PresentationSetup): background and clouds, board decorations, the boss
    // roulette, the damage flashes, the start banner and the main camera's zoom.
    bool withPresentation = false;
    // A unit table already in the scene (a menu built first) is used instead of a new one.
    bool shareUnitTable = false;
    // Decks that start the two sides at the end of the first frame, once the unit table is read,
    // with every card at `cardLevel`; an empty deck leaves that side for the caller to start.
    std::vector<UnitName> playerDeck;
    std::vector<UnitName> oppDeck;
    int32_t cardLevel = 1;
};

// The managers of a built match.
struct MatchObjects {
    bool ok = false;  // false when the unit table could not be loaded (logged)
    engine::Ref<UnitDataCTRL> units;
    engine::Ref<ParticleController> effects;
    engine::Ref<ObjectPooler> pooler;
    engine::Ref<ObjectGamePlayController> front;
    engine::Ref<ColorCtrl> colours;
    engine::Ref<AUDGanerate> audio;
    engine::Ref<ShootAudioSystem> shots;
    engine::Ref<WaveCTRL> waves;
    // The enemies' side (withEnemies or withWaves).
    engine::Ref<EnemyDataCTRL> enemyTable;
    engine::Ref<EnemyAttackCtrl> spawner;
    engine::Ref<EndPoint> endPlayer;
    engine::Ref<EndPoint> endOpp;
    // The wave side (withWaves).
    engine::Ref<WaveDataCTRL> waveTable;
    // The heroes (withHeroes).
    engine::Ref<HeroDataCTRL> heroTable;
    engine::Ref<Hero> playerHero;
    engine::Ref<Hero> oppHero;
    // The stickers (withStickers).
    engine::Ref<StickerShowerController> playerStickers;
    engine::Ref<StickerShowerController> oppStickers;
    engine::Ref<StickerPageController> stickerPanel;
    engine::Ref<engine::ui::Button> stickerButton;
    // The presentation (withPresentation).
    PresentationSetup::Built presentation;
    // The screens (withScreens).
    engine::Ref<GamePlay> screens;
    engine::Ref<EndGamePlay> result;
    engine::Ref<engine::ui::Button> leaveButton;
    engine::Ref<engine::ui::Button> quitButton;
    // The player's side.
    engine::Ref<GameCTRL> match;
    engine::Ref<CellCTRL> board;
    engine::Ref<EnergyCTRL> mana;
    engine::Ref<UnitCreator> creator;
    engine::Ref<WoodDownController> deckBar;
    // The opponent's side.
    engine::Ref<OppCTRL> opp;
    engine::Ref<AICTRL> bot;
    engine::Ref<CellCTRL> oppBoard;
    engine::Ref<EnergyCTRL> oppMana;
    engine::Ref<WoodDownController> oppDeckBar;
};

class MatchScene {
public:
    // The routes' geometry around each board: half the distance between the two vertical legs,
    // half the legs' length, and the radius of the end point that takes the enemies arriving.
    static constexpr float kRouteHalfWidth = 3.4f;
    static constexpr float kRouteHalfHeight = 2.0f;
    static constexpr float kRouteEndRadius = 0.4f;
    // The boss-health labels stand this far above the centre of each board.
    static constexpr float kBossLabelLift = 0.6f;

    // Builds the match's objects in the scene (use from the scene's builder, so a reload builds it
    // again). Object templates of the units are registered by name.
    static MatchObjects Build(engine::Scene& scene, const MatchSetup& setup);

    // Starts a side with a deck of the kinds in slot order (slots 1..5), every card at `level`:
    // its board, mana (100), spawner and deck bar are bound. Needs the unit table read (after the
    // scene's first frame).
    static void StartPlayer(const MatchObjects& m, const std::vector<UnitName>& kinds, int32_t level = 1);
    static void StartOpp(const MatchObjects& m, const std::vector<UnitName>& kinds, int32_t level = 1);

    // A deck of the kinds in slot order (slots 1..5).
    static Deck MakeDeck(const std::vector<UnitName>& kinds);
    // One card of each kind at `level`.
    static std::vector<myUnit> Cards(const std::vector<UnitName>& kinds, int32_t level = 1);
};

}  // namespace game
