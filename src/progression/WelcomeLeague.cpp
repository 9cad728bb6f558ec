#include "progression/WelcomeLeague.h"

#include "engine/PlayerPrefs.h"

namespace game {

void WelcomeLeague::SaveIsFirst() {
    if (engine::PlayerPrefs::GetInt("IsFirstShow", 0) == 1) return;
    engine::PlayerPrefs::SetInt("IsFirstShow", 1);
    engine::PlayerPrefs::Save();
}

}  // namespace game
