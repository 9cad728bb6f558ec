/*
 * Sizes one bar segment and fills its two images. The arena form of Init stores the segment's cup
 * span before it runs the bool setters, because Apply and Fill compute from that span. The league
 * form writes fixed fills through the float setters and leaves the stored span alone.
 */
#include "progression/ArenaStepPreview.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/ArenaStep.h"

namespace game {

// With a span of 100 ending at 300, 200 cups give 0, 250 give 0.5 and 300 give 1. A span of zero
// never reaches the division, because one of the two returns comes first.
float ArenaStepPreview::Fill(int32_t c, int32_t _needCup, int32_t _lengthCup) {
    if (c > _lengthCup) return 1;
    if (c <= _lengthCup - _needCup) return 0;
    return std::clamp(static_cast<float>(c + _needCup - _lengthCup) / static_cast<float>(_needCup), 0.0f, 1.0f);
}

int32_t ArenaStepPreview::Width(int32_t _needCup, float _totalNeedCup, float _baseSize) {
    if (!(_totalNeedCup > 0)) return 0;
    const float width = static_cast<float>(_needCup) / _totalNeedCup * _baseSize;
    // The clamp keeps the value inside the int32_t range, as converting a float beyond it is
    // undefined. For example, 250 of 1000 cups on a 900 bar give 225.
    return std::isfinite(width) ? static_cast<int32_t>(std::clamp(width, -1e9f, 1e9f)) : 0;
}

void ArenaStepPreview::SetWidth(float width) {
    if (!baseRect) baseRect = engine::ui::RectTransform::Of(gameObject());
    if (baseRect) baseRect->SetSizeWithCurrentAnchors(0, width);
}

void ArenaStepPreview::Init(int32_t _needCup, int32_t _lengthCup, float _totalNeedCup, float _baseSize) {
    needCup = _needCup;
    lengthCup = _lengthCup;
    const int32_t width = Width(_needCup, _totalNeedCup, _baseSize);
    detailBaseSize = _baseSize;
    detailneedCup = static_cast<float>(_needCup);
    detaillengthCup = static_cast<float>(_lengthCup);
    detailsize = static_cast<float>(width);
    detailTotalCup = _totalNeedCup;
    SetWidth(static_cast<float>(width));
    SetNavbar(false);
    SetNavbarMaxCup(false);
}

void ArenaStepPreview::Init(bool _isEnd, int32_t count, float _baseSize) {
    SetWidth(count > 0 ? _baseSize / static_cast<float>(count) : 0.0f);
    // The float literals pick the float overload; a bool would pick the one that computes the fill
    // from cups.
    SetNavbar(_isEnd ? 1.0f : 0.0f);
    SetNavbarMaxCup(_isEnd ? 1.0f : 0.0f);
}

void ArenaStepPreview::Apply(const engine::Ref<engine::ui::Image>& bar, int32_t cups, bool animate) {
    if (!bar) return;
    const float fill = Fill(cups, needCup, lengthCup);
    // Cups exactly at lengthCup count as outside, so a just completed segment is set at once.
    const bool inside = cups > lengthCup - needCup && cups < lengthCup;
    if (animate && inside) {
        engine::Tweens::ToMember(bar.get(), &engine::ui::Image::fillAmount, &engine::ui::Image::SetFillAmount, fill, 0.5f);
        return;
    }
    if (bar->fillAmount() != fill) bar->SetFillAmount(fill);
}

void ArenaStepPreview::SetNavbar(bool _isCangeWithAnim) { Apply(navbar, TopBarCups(), _isCangeWithAnim); }
void ArenaStepPreview::SetNavbarMaxCup(bool _isCangeWithAnim) { Apply(navbarMaxCup, BestCups(), _isCangeWithAnim); }

void ArenaStepPreview::SetNavbar(float _fillAmount) {
    if (navbar && navbar->fillAmount() != _fillAmount) navbar->SetFillAmount(_fillAmount);
}
void ArenaStepPreview::SetNavbarMaxCup(float _fillAmount) {
    if (navbarMaxCup && navbarMaxCup->fillAmount() != _fillAmount) navbarMaxCup->SetFillAmount(_fillAmount);
}

}  // namespace game
