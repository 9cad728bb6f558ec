/*
 * Queues each request with its frame number; OnUpdate moves the requests of earlier frames to
 * answering_, resolves each one and calls its callback. Callbacks may re-enter the loader, so
 * while a pass runs, entries of answering_ are only emptied, not erased, which keeps the loop's
 * index and reference valid.
 */
#include "engine/PictureLoader.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/Time.h"

namespace engine {

uint64_t PictureLoader::LoadSprite(std::string address, SpriteCallback done) {
    uint64_t id = nextId_++;
    requests_.push_back({id, Time::frameCount(), std::move(address), std::move(done), nullptr});
    return id;
}

uint64_t PictureLoader::LoadAtlas(std::string name, AtlasCallback done) {
    uint64_t id = nextId_++;
    requests_.push_back({id, Time::frameCount(), std::move(name), nullptr, std::move(done)});
    return id;
}

bool PictureLoader::Cancel(uint64_t id) {
    // An entry already answered or cancelled in this pass has two empty callbacks, so it is
    // skipped here and the result is false.
    for (auto& r : answering_)
        if (r.id == id && (r.sprite || r.atlas)) {
            r.sprite = nullptr;
            r.atlas = nullptr;
            return true;
        }
    auto it = std::find_if(requests_.begin(), requests_.end(), [id](const Request& r) { return r.id == id; });
    if (it == requests_.end()) return false;
    requests_.erase(it);
    return true;
}

void PictureLoader::OnSceneCleared() {
    requests_.clear();
    for (auto& r : answering_) {
        r.sprite = nullptr;
        r.atlas = nullptr;
    }
}

PictureLoader* PictureLoader::Current() {
    Scene* s = Scene::Current();
    return s ? &s->GetSystem<PictureLoader>() : nullptr;
}

void PictureLoader::OnUpdate() {
    int frame = Time::frameCount();
    // Take the due requests out first: callbacks may add or cancel requests.
    if (!answering_.empty()) return;  // a callback stepped the scene; the outer pass goes on
    // Requests to keep go first and both halves keep their order, so answers come in request
    // order. At frame 8 a request of frame 7 is taken and one of frame 8 stays.
    auto split = std::stable_partition(requests_.begin(), requests_.end(), [frame](const Request& r) { return r.frame >= frame; });
    std::move(split, requests_.end(), std::back_inserter(answering_));
    requests_.erase(split, requests_.end());
    for (size_t i = 0; i < answering_.size(); ++i) {
        Request& r = answering_[i];
        if (r.sprite) {
            SpritePtr s = SpriteLibrary::Resolve(r.address);
            // The callback leaves its slot before it runs, so cancelling its own id from inside
            // returns false and clearing the scene does not destroy the function being executed.
            auto cb = std::move(r.sprite);
            r.sprite = nullptr;
            Scene::SafeCall("picture load callback", nullptr, [&] { cb(s); });
        } else if (r.atlas) {
            auto atlas = SpriteAtlas::Load(r.address);
            auto cb = std::move(r.atlas);
            r.atlas = nullptr;
            Scene::SafeCall("atlas load callback", nullptr, [&] { cb(atlas); });
        }
    }
    answering_.clear();
}

}  // namespace engine
