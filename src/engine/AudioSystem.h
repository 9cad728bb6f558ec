#pragma once
// Steps the scene's audio players each frame: volume fades and the forgetting of finished sounds.
#include <vector>

#include "engine/Object.h"
#include "engine/SceneSystem.h"

namespace engine {

class AudioSource;

class AudioSystem : public SceneSystem {
public:
    void Add(AudioSource* s);
    void Remove(const AudioSource* s);
    void OnUpdate() override;
    void OnSceneCleared() override { sources_.clear(); }

private:
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioSource>> stepping_;
};

}  // namespace engine
