/*
 * Listens to the button on its own object and, on a click, hands the profile's id to the platform
 * clipboard. The listener number kept in Awake is what OnDestroy needs to take the listener off
 * again.
 */
#include "shell/CopyCtrl.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "shell/Authorization.h"

namespace game {

void CopyCtrl::Awake() {
    // Without a button the reference stays empty, and both the wiring and the removal are skipped.
    button_ = gameObject()->GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button_.get()) clickListener_ = b->onClick.AddListener([this] { Clicked(); });
}

void CopyCtrl::OnDestroy() {
    if (engine::ui::Button* b = button_.get()) b->onClick.RemoveListener(clickListener_);
}

void CopyCtrl::Clicked() {
    if (!user) user = Authorization::Instance;
    Authorization* auth = user.get();
    if (!auth) {
        engine::Log::Warning("CopyCtrl: no player profile to copy the id of");
        return;
    }
    engine::Platform::Clipboard()->Copy(auth->user.userId);
}

}  // namespace game
