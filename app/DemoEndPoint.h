#pragma once
// The demo route's end: a trigger area that counts the "Enemy" and "Boss" objects entering it
// and plays the kill sound for each.
#include "engine/Behaviour.h"
#include "engine/ITriggerReceiver2D.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
class WorldText;
}  // namespace engine

namespace game {

class DemoEndPoint : public engine::Behaviour, public engine::ITriggerReceiver2D {
public:
    engine::Ref<engine::AudioSource> player;
    engine::Ref<engine::WorldText> label;

    int arrivals() const { return arrivals_; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    int arrivals_ = 0;
};

}  // namespace game
