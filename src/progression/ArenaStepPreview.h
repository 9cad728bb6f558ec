#pragma once
// One segment of the main-menu trophy bar: an arena's stretch of cups, or a league's share of the
// bar, with the player's cups and the best cups as two fill bars.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace game {

class ArenaStepPreview : public engine::Behaviour {
public:
    // The segment's fill for c cups when it spans `needCup` cups ending at `lengthCup`.
    static float Fill(int32_t c, int32_t needCup, int32_t lengthCup);
    // The segment's width: its share of the arena road's cups on a bar `baseSize` wide, truncated;
    // 0 when the road spans no cups.
    static int32_t Width(int32_t needCup, float totalNeedCup, float baseSize);

    // An arena segment: sized by its cups, both fills set at once.
    void Init(int32_t _needCup, int32_t _lengthCup, float _totalNeedCup, float _baseSize);
    // A league segment: one of `count` equal parts, full when `_isEnd`.
    void Init(bool _isEnd, int32_t count, float _baseSize);
    // The fills from the cups; animated over 0.5 s when asked and the cups lie inside the segment.
    void SetNavbar(bool _isCangeWithAnim);
    void SetNavbarMaxCup(bool _isCangeWithAnim);
    void SetNavbar(float _fillAmount);
    void SetNavbarMaxCup(float _fillAmount);

    engine::Ref<engine::ui::Image> navbar, navbarMaxCup;
    engine::Ref<engine::ui::RectTransform> baseRect;  // its own rectangle, fetched on first use
    int32_t needCup = 0, lengthCup = 0;
    float detailBaseSize = 0, detailneedCup = 0, detaillengthCup = 0, detailsize = 0, detailTotalCup = 0;

private:
    void Apply(const engine::Ref<engine::ui::Image>& bar, int32_t cups, bool animate);
    void SetWidth(float width);
};

}  // namespace game
