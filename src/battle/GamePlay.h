#pragma once
// The screens between the battle button and the first wave: the opponent search, then the versus
// window under the clouds, and the timed hand-over from that window to the match (the bot starts
// 5 s and the waves 6 s after the window opens, unless the match has ended by then).
#include "battle/NodePreMatch.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class AUDGanerate;
class GameCTRL;
class PreMatch;
class SearchPlayer;
class StartGamePlay;
class WaveCTRL;

class GamePlay : public engine::Behaviour {
public:
    static inline GamePlay* Instance = nullptr;

    // When the clouds go, and how long the versus window stays after them.
    static constexpr float kCloudsTime = 2.5f;
    static constexpr float kHandOver = 3.5f;

    void Awake() override;
    void OnDestroy() override;

    // Shows this object, then the search screen (`isShow`) or hides it.
    void Search(bool isShow);
    // Clouds and the versus window, the start sound, wave 1's common enemies, and the hand-over.
    void GoToPreMatch();
    void SetPreMatch(const NodePreMatch& nodePlayer, const NodePreMatch& nodeOPP);
    // The match ended (`isLeave` false): the battle audio ends, the clouds and the window hide and
    // the hand-over stops, so neither the bot nor the waves start afterwards.
    void EndGame(bool isLeave);
    // The hand-over routine is running.
    bool IsHandingOver() const { return wave && IsRunning(wave); }

    engine::Ref<game::PreMatch> preMatch;
    engine::Ref<game::SearchPlayer> searchPlayer;
    engine::Ref<engine::GameObject> Clouds;
    engine::Ref<engine::Animator> animCloud;
    engine::Ref<game::GameCTRL> gameCTRL;
    engine::Ref<game::WaveCTRL> WaveCTRL;
    engine::Ref<game::AUDGanerate> aUDGanerate;
    engine::Ref<engine::GameObject> staticGamePlay;
    engine::Ref<engine::GameObject> iconBoss;
    // The start banner, shown when the waves start.
    engine::Ref<game::StartGamePlay> startGamePlay;
    engine::Coroutine wave;

private:
    void Link();
    engine::Routine HandOver(float duration);
};

}  // namespace game
