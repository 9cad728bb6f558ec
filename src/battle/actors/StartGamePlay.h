#pragma once
// The start banner: shown opaque, then fading out over 1 s and hidden 2 s after it appeared. The
// wave start shows it with the war trumpet 1 s in; showStarted shows it silently.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Image;
}

namespace game {

class StartGamePlay : public engine::Behaviour {
public:
    void Awake() override;

    void Init();
    void showStarted();
    // Fades the banner out and hides it 2 s later (one frame more for the wave start).
    engine::Routine Hied(bool isStartWave);

    engine::Ref<engine::ui::Image> Image;

private:
    void Show();
};

}  // namespace game
