#pragma once
// An animated sticker view: the picture of one sticker with its animation state "anim". Playing it
// records the starting pose of every rectangle under it once; hiding it stops the animation and
// puts that pose back (and hides the view when the player asked for that). The view hides itself
// when its animation reaches the event "HideSticker".
#include <cstdint>
#include <string>
#include <vector>

#include "cards/StickerName.h"
#include "cards/StickerType.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "shell/ObjectDefult.h"

namespace engine {
class Animator;
}

namespace game {

class StickerController : public engine::Behaviour {
public:
    static constexpr const char* kAnim = "anim";
    static constexpr const char* kHideEvent = "HideSticker";

    // Binds the animation's hide event to DeActive.
    void Awake() override;

    // Activates the view; the animation runs exactly when `runAnimation`.
    virtual void Init(bool runAnimation);
    // Unless CantDeActive: stops the animation, puts the recorded pose back and, when the last Run
    // asked for it, hides the view.
    virtual void DeActive();
    // Activates the view, records its pose the first time, plays "anim" from its start and keeps
    // `canSetActive` for the next DeActive.
    virtual void Run(bool canSetActive);
    // Back to the default pose: the recorded pose is put back, then recorded afresh.
    void ForceSetDefult();
    // The lock notice of a sticker the player does not own (the hub's toast): the season that
    // gives a Season sticker, the key text "DefaultStickerDescription" for any other.
    void ShowMsgLock();
    // The lock notice's text.
    std::string MsgLock() const;
    // Touching the view itself does nothing.
    void OnClick() {}

    engine::Ref<engine::Animator> animator;
    game::StickerName StickerName = game::StickerName::None;
    game::StickerType StickerType = game::StickerType::Common;
    // The season in which a Season sticker is given.
    int32_t indexSeason = 0;
    bool canSetActive = false;
    bool CantDeActive = false;

private:
    void TakeSnapshot();
    std::vector<ObjectDefult> snapshot_;
    bool hasSnapshot_ = false;
};

}  // namespace game
