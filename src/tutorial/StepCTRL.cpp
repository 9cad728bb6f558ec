/*
 * Puts a record's number and title into the banner format and shows the banner.
 */
#include "tutorial/StepCTRL.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace game {

std::string StepCTRL::Text(const TutorialStep& tutorialStep) {
    std::string out = kFormat;
    const std::string number = std::to_string(tutorialStep.step);
    // kFormat must contain both marks, since replace throws when find returns npos. The 3 is a
    // mark's length.
    out.replace(out.find("{0}"), 3, number);
    out.replace(out.find("{1}"), 3, tutorialStep.strDescription);
    return out;
}

void StepCTRL::Init(const TutorialStep& tutorialStep) {
    gameObject()->SetActive(true);
    if (engine::ui::Label* label = txtDescription.get()) label->SetText(Text(tutorialStep));
}

}  // namespace game
