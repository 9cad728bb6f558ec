#pragma once
// The floating text of one hit above an enemy: a normal hit rises and fades, a critical one pops
// larger in orange; a negative amount (a heal) grows and stays. Taken from the hit-text pools.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class WorldText;
}

namespace game {

class DelTxtHit : public engine::Behaviour {
public:
    void Init(int32_t amount) { Init(amount, false); }
    void Init(int32_t amount, bool isCritDmg);
    // The rise-and-fade of a normal and of a critical text.
    void Disable();
    void DisableForCrit();
    // Pauses the three running tweens.
    void StopDisable();
    // Moves the text by vectorGetUp times the frame time.
    void ChangePos();

    engine::Vector3 vectorGetUp{0, 2, 0};
    engine::Ref<engine::WorldText> myTxt;
    bool cDisable = false;  // the critical animation was chosen
    engine::Vector2 scaleDefult{1.3f, 1.3f};
    engine::Vector2 scaleCrit{1.6f, 1.6f};
    float valueScaleDefult = 1.3f;
    float valueScaleCrit = 1.6f;
    engine::Color colorCrit{1, 125 / 255.0f, 0, 1};
    engine::Tween animRectTransform, animTransform, animColor;

private:
    void Look(engine::Vector2 scale, engine::Color color, int order);
    void Hide();
};

}  // namespace game
