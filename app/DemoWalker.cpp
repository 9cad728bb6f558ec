/*
 * Steps towards the next route point at a speed independent of the frame rate, and jumps back to
 * the start after the last.
 */
#include "DemoWalker.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace game {

void DemoWalker::Start() {
    if (!route.empty()) transform().SetPosition(route.front());
    next_ = 1;
}

void DemoWalker::Update() {
    if (route.size() < 2) return;
    engine::Vector3 p = engine::Vector3::MoveTowards(transform().position(), route[next_], speed * engine::Time::deltaTime());
    transform().SetPosition(p);
    if (engine::Vector3::Distance(p, route[next_]) < 1e-4f) {
        if (++next_ >= route.size()) {
            // Target 1, not 0, because the walker is put on point 0 here.
            next_ = 1;
            transform().SetPosition(route.front());
        }
    }
}

}  // namespace game
