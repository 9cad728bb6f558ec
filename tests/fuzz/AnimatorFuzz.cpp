// Animator data as object templates author it: what the controller reader accepts plays on an
// object with the animated children it names: every state entered, every parameter set, frames
// of ordinary and very long steps, without a fault.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "FuzzTarget.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"

using namespace engine;

namespace {

// Answers every event function the controller names.
class EventSink : public Behaviour {
public:
    explicit EventSink(const AnimatorController& c) {
        for (const AnimatorState& s : c.states)
            for (const AnimatorState::Event& e : s.events) RegisterMethod(e.function, [this] { ++calls; });
    }
    long calls = 0;
};

// The object at `path` below `root` ("A/B"), made when missing, with a sprite renderer.
void MakePath(Scene& scene, GameObject* root, const std::string& path) {
    Transform* at = &root->transform();
    size_t start = 0;
    while (start <= path.size() && !path.empty()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Transform* next = at->Find(name);
        if (!next) {
            GameObject* child = scene.CreateObject(name, at);
            child->AddComponent<SpriteRenderer>();
            next = &child->transform();
        }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
}

}  // namespace

MD_FUZZ_TARGET(Animator) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    const std::optional<Json> doc = Json::Parse(fuzz::Text(data, size));
    if (!doc) return 0;
    std::string error;
    std::shared_ptr<const AnimatorController> controller = AnimatorController::FromJson(*doc, &error);
    if (!controller) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    {
        Scene scene("Animator");
        GameObject* unit = scene.CreateObject("Unit");
        unit->AddComponent<SpriteRenderer>();
        for (const AnimatorState& s : controller->states) {
            for (const AnimatorState::Track& t : s.tracks) MakePath(scene, unit, t.path);
            MakePath(scene, unit, s.spritePath);
        }
        auto* sink = unit->AddComponent<EventSink>(*controller);
        (void)sink;
        Animator* animator = unit->AddComponent<Animator>(controller);

        for (int i = 0; i < 4; ++i) scene.Step(0.1f);
        for (const AnimatorController::Parameter& p : controller->parameters) {
            animator->SetFloat(p.name, 2.5f);
            animator->SetBool(p.name, true);
            animator->SetTrigger(p.name);
        }
        for (int i = 0; i < 4; ++i) scene.Step(0.1f);
        for (const AnimatorState& s : controller->states) {
            FUZZ_CHECK(animator->Play(s.name, 0.5f));
            scene.Step(0.05f);
            FUZZ_CHECK(std::isfinite(animator->normalizedTime()));
        }
        scene.Step(30.0f);  // a frame after a long stall
        for (const AnimatorController::Parameter& p : controller->parameters) animator->ResetTrigger(p.name);
        scene.Step(0.1f);
    }
    SpriteLibrary::ClearCache();
    return 0;
}
