/*
 * Plays or stops the audio source on its own object. Start looks the source up only when none is
 * assigned, and without one the play call does nothing.
 */
#include "battle/actors/MenuBackGroundMusic.h"

#include "battle/actors/NodeAUDGamePlay.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"

namespace game {

void MenuBackGroundMusic::Start() {
    if (!audPlayer && gameObject()) audPlayer = gameObject()->GetComponent<engine::AudioSource>();
}

void MenuBackGroundMusic::BMenuBackGroundMusic(bool isPlay) {
    engine::AudioSource* player = audPlayer.get();
    if (!player) return;
    if (isPlay)
        player->Play();
    else
        player->Stop();
}

}  // namespace game
