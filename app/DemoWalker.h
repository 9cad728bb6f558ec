#pragma once
// A demo enemy that walks the route's points over and over; the end point's trigger area
// notices it arriving.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

class DemoWalker : public engine::Behaviour {
public:
    std::vector<engine::Vector3> route;
    float speed = 2.5f;  // world units per second

    void Start() override;
    void Update() override;

private:
    size_t next_ = 1;
};

}  // namespace game
