#pragma once
// A test scene of asset loading: while S is held it loads a fixed test picture through the
// asynchronous loader and shows each answer as an object at (0, -2.8, 0); D destroys them all.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

class ShowImageTest : public engine::Behaviour {
public:
    static constexpr const char* kAddress = "Test/ShowImage[Test]";

    void Update() override;
    // One load request; on success the object is made and kept.
    void Show();
    // Destroys every kept object.
    void Clear();

    std::string address = kAddress;
    std::vector<engine::Ref<engine::GameObject>> objects;
};

}  // namespace game
