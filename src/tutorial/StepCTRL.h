#pragma once
// The chapter banner of the tutorial: one label with the chapter's number and title.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "tutorial/TutorialStep.h"

namespace engine::ui {
class Label;
}

namespace game {

class StepCTRL : public engine::Behaviour {
public:
    // The format of the banner's text: chapter number, then title.
    static constexpr const char* kFormat = "مرحله {0}: {1}";

    // Shows the banner with "مرحله {step}: {title}".
    void Init(const TutorialStep& tutorialStep);
    // The banner's text for a record.
    static std::string Text(const TutorialStep& tutorialStep);

    engine::Ref<engine::ui::Label> txtDescription;
};

}  // namespace game
