#pragma once
// The versus window: both players' cards and the VS badge. It grows its badge in, and leaves by
// sliding the cards out and fading its background; the cards go back to where they stood for the
// next match.
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace game {

class NodePreMatch;
class WindowStartDetail;

class PreMatch : public engine::Behaviour {
public:
    // The window's background alpha while it is shown (128 of 255).
    static constexpr float kBackAlpha = 128.0f / 255.0f;

    // Shows the window.
    void Init();
    void SetData(const NodePreMatch& nodePlayer, const NodePreMatch& nodeOPP);
    // The badge at scale 0, growing to 1 over 0.5 s after 2.5 s.
    void StartAnim();
    // The cards slide out, the badge shrinks, the background fades; then the window hides and
    // resets.
    void DeActive();

    // The VS badge.
    engine::Ref<engine::GameObject> Vs;
    engine::Ref<game::WindowStartDetail> detailOpp, detailPlayer;
    engine::Ref<engine::ui::Image> back;
    std::optional<engine::Vector3> PosDefultOPP, PosDefultPlayer;
};

}  // namespace game
