#include "shell/LikeSystem.h"

#include "engine/PlayerPrefs.h"

namespace game {

int32_t LikeSystem::Level() { return engine::PlayerPrefs::GetInt(KEY, 0); }

void LikeSystem::AddLevel(int32_t x) {
    const int64_t sum = int64_t{Level()} + x;
    if (sum > kMostLevel) return;
    engine::PlayerPrefs::SetInt(KEY, static_cast<int>(sum));
    engine::PlayerPrefs::Save();
}

}  // namespace game
