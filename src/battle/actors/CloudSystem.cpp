/*
 * Builds clouds stacked on one start point and lets a coroutine release them in list order. Init
 * clears and refills cloudMoveList, which the routine, the spacing test and the show and hide
 * calls share; the routine can be suspended while that happens, so it goes by index and checks the
 * size again. The clouds call back here for pictures and the return distance.
 */
#include "battle/actors/CloudSystem.h"

#include "battle/actors/CloudMove.h"
#include "battle/actors/CloudSystemData.h"
#include "data/ExtensionMethods.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace game {

void CloudSystem::Init() {
    SetActive(true);
    // Clear has to come before Spawn, which only tops the list up to cloudCount and would add
    // nothing to a full one.
    Clear();
    Spawn();
    StartCoroutine(IE_Play());
}

void CloudSystem::Stop() { SetActive(false); }

void CloudSystem::Play() { StartCoroutine(IE_Play()); }

engine::Routine CloudSystem::IE_Play() {
    // Drawn once for the whole run: with a delay of 2, three clouds start at 2, 4 and 6 seconds if
    // none has to wait for room.
    const float delay = engine::Random::Range(spawnDelay.x, spawnDelay.y);
    for (size_t i = 0; i < cloudMoveList.size(); ++i) {
        co_await engine::WaitForSeconds(delay);
        while (IsAroundRun(static_cast<int>(i))) co_await engine::WaitForSeconds(kStartRetry);
        if (i >= cloudMoveList.size()) break;  // made anew meanwhile
        if (CloudMove* cloud = cloudMoveList[i].get()) {
            cloud->play = true;
            cloud->ResetPosition();
        }
    }
}

void CloudSystem::SetActive(bool active) {
    for (const engine::Ref<CloudMove>& cloud : cloudMoveList)
        if (CloudMove* c = cloud.get()) c->SetEnable(active);
}

void CloudSystem::Clear() {
    cloudMoveList.clear();
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    // A copy of the child list, so destroying objects can't upset the loop.
    const std::vector<engine::Transform*> children = transform().children();
    for (size_t i = 1; i < children.size(); ++i) scene->Destroy(children[i]->gameObject());
}

void CloudSystem::Spawn() {
    const CloudSystemData* data = cloudSystemData.get();
    if (!data || !data->CloudObject.valid()) {
        if (cloudCount > 0) engine::Log::Error("CloudSystem: no cloud template; no clouds are made");
        return;
    }
    const engine::Vector3 start = pivot ? pivot->transform().localPosition() : engine::Vector3{0, 0, 0};
    while (static_cast<int32_t>(cloudMoveList.size()) < cloudCount) {
        engine::GameObject* copy = data->CloudObject.Instantiate(&transform());
        CloudMove* cloud = copy ? copy->GetComponent<CloudMove>() : nullptr;
        // Returning here also ends the loop, which would otherwise never finish because the list
        // doesn't grow.
        if (!cloud) {
            engine::Log::Error("CloudSystem: the cloud template has no CloudMove");
            return;
        }
        // Placed before Init, which records the current position as the point to return to.
        copy->transform().SetPosition(start);
        cloud->Init(MoveDir::X, cloudSpeed, false);
        cloudMoveList.emplace_back(cloud);
    }
}

bool CloudSystem::IsAroundRun(int index) const {
    if (index < 0 || index >= static_cast<int>(cloudMoveList.size())) return false;
    const CloudMove* cloud = cloudMoveList[index].get();
    if (!cloud) return false;
    const engine::Vector3 p = cloud->transform().position();
    // Only earlier clouds count, so cloud 0 never waits; a distance of exactly 0.5 still blocks.
    for (int j = 0; j < index; ++j) {
        const CloudMove* earlier = cloudMoveList[j].get();
        if (!earlier) continue;
        const engine::Vector3 q = earlier->transform().position();
        if (engine::Vector2::Distance({p.x, p.y}, {q.x, q.y}) <= kStartClearance) return true;
    }
    return false;
}

engine::SpritePtr CloudSystem::GetRandomCloudSprite() const {
    const CloudSystemData* data = cloudSystemData.get();
    // On null the calling cloud keeps the picture it has.
    if (!data || data->CloudSprites.empty()) return nullptr;
    const int count = static_cast<int>(data->CloudSprites.size());
    return ExtensionMethods::Pick(data->CloudSprites, engine::Random::Range(0, count));
}

}  // namespace game
