#pragma once
// The asynchronous picture loader of the scene: a request by address ("Group/Name[Key]") answers
// on a later frame's update, never inside the call, as the game's asset loader does. Answers are
// never null: a missing picture answers with its placeholder. Pending requests are dropped when
// the scene is cleared (their owners are gone). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"

namespace engine {

class PictureLoader : public SceneSystem {
public:
    using SpriteCallback = std::function<void(SpritePtr)>;
    using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;

    // Returns a request id for Cancel.
    uint64_t LoadSprite(std::string address, SpriteCallback done);
    // An atlas by name (see SpriteAtlas::Load); answers with an empty atlas when it has no folder.
    uint64_t LoadAtlas(std::string name, AtlasCallback done);
    // The request's callback will not run; false when it already ran or is unknown.
    bool Cancel(uint64_t id);
    size_t pending() const { return requests_.size(); }

    // The current scene's loader; null without a scene.
    static PictureLoader* Current();

    void OnUpdate() override;
    void OnSceneCleared() override;

private:
    struct Request {
        uint64_t id;
        int frame;  // frame of the request; answered on a later one
        std::string address;
        SpriteCallback sprite;
        AtlasCallback atlas;
    };
    std::vector<Request> requests_;
    std::vector<Request> answering_;  // the requests being answered now
    uint64_t nextId_ = 1;
};

}  // namespace engine
