#pragma once
// Pages of the widget sample for the stickers tab, each on one situation: "sticker-tab-none" (no
// sticker owned), "sticker-tab-some" (a few owned), "sticker-selector-orange" and
// "sticker-selector-grey" (the selector on a sticker outside and inside the deck),
// "sticker-change" (a change waiting for a deck card) and "sticker-lock-toast" (a season sticker's
// lock notice).
namespace engine {
class Scene;
}

namespace game {

class StickerSamplePages {
public:
    static void BuildNone(engine::Scene& scene);
    static void BuildSome(engine::Scene& scene);
    static void BuildSelectorOrange(engine::Scene& scene);
    static void BuildSelectorGrey(engine::Scene& scene);
    static void BuildChange(engine::Scene& scene);
    static void BuildLockToast(engine::Scene& scene);
};

}  // namespace game
