#pragma once
// The end of one route: enemies ("Enemy" or "Boss") that enter its trigger area are watched, and
// one that stands exactly on the end point costs its side its record's damage in hearts and dies
// as a kill. Once the match has ended (outside the tutorial) the watch list is emptied.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ITriggerReceiver2D.h"
#include "engine/Object.h"

namespace game {

class Enemy;
class GameCTRL;
class OppCTRL;
class WaveCTRL;

class EndPoint : public engine::Behaviour, public engine::ITriggerReceiver2D {
public:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Ref<game::OppCTRL> _OppCTRL;
    engine::Ref<game::GameCTRL> _GameCTRL;
    engine::Ref<game::WaveCTRL> waveCTRL;
    std::string strEnemy = "Enemy";
    std::string strBoss = "Boss";
    std::vector<engine::Ref<Enemy>> lsAllEnemy;

private:
    void Link();
    void ReachEnd(Enemy& enemy);
};

}  // namespace game
