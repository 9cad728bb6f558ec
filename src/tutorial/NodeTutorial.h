#pragma once
// The tutorial's text store: the dialog records and the chapter banners in file order, refilled
// from their JSON texts and looked up by step or chapter number.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "tutorial/Tutorial.h"
#include "tutorial/TutorialStep.h"

namespace game {

class NodeTutorial {
public:
    // Empties `data` and appends one record per element of the JSON array, in array order; a text
    // that is not an array leaves the list empty (logged).
    void SetData(std::string_view txtData);
    void SetDataStep(std::string_view txtData);

    // The first record in list order with that step number, or none.
    std::optional<Tutorial> GetTutorial(int32_t step) const;
    std::optional<TutorialStep> GetTutorialStep(int32_t step) const;

    std::vector<Tutorial> data;
    std::vector<TutorialStep> tutorialStep;
};

}  // namespace game
