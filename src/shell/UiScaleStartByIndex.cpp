/*
 * Replays a scale tween each time the object is enabled, timed by its sibling index.
 */
#include "shell/UiScaleStartByIndex.h"

#include "engine/Transform.h"
#include "engine/TweenTransform.h"

namespace game {

void UiScaleStartByIndex::OnEnable() {
    engine::Transform& t = transform();
    if (!isActive) {
        t.SetLocalScale(maxScale);
        return;
    }
    // The old tween must end before the scale is reset, or it would keep writing over the new
    // start value.
    tween.Kill(true);
    t.SetLocalScale(minScale);
    const auto index = static_cast<float>(t.GetSiblingIndex());
    // With the default durations, index 3 adds 0.27 s: either a wait before a 0.4 s pop, or a
    // single 0.67 s pop.
    if (isDelay)
        tween = engine::DOScale(t, maxScale, fixScaleDefaultDuration).SetDelay(fixScaleExtraDuration * index);
    else
        tween = engine::DOScale(t, maxScale, fixScaleDefaultDuration + fixScaleExtraDuration * index);
}

void UiScaleStartByIndex::OnDisable() { transform().SetLocalScale(minScale); }

void UiScaleStartByIndex::Init(bool delay, engine::Vector3 min, float defaultDuration, float extraDuration) {
    isDelay = delay;
    minScale = min;
    fixScaleDefaultDuration = defaultDuration;
    fixScaleExtraDuration = extraDuration;
}

}  // namespace game
