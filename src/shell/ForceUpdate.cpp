/*
 * Activates the window's object if needed and hands its button to Authorization, doing nothing
 * when that is absent.
 */
#include "shell/ForceUpdate.h"

#include "engine/GameObject.h"
#include "shell/Authorization.h"

namespace game {

void ForceUpdate::Init() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void ForceUpdate::OnClick() {
    if (Authorization* auth = Authorization::Instance) auth->GoToDownloadNewVersion();
}

}  // namespace game
