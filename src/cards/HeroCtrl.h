#pragma once
// A hero-name label: shows a name when it is one of the names it knows.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class HeroCtrl : public engine::Behaviour {
public:
    // Writes the name into myName when heroName holds it.
    void Init(const std::string& name);

    std::vector<std::string> heroName;
    engine::Ref<engine::ui::Label> myName;
};

}  // namespace game
