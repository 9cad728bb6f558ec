/*
 * Fills one day's row with its step rows, last step first. Init stores a copy of the day and
 * Refresh matches the rows to it, adopting or making rows only when there are too few.
 */
#include "progression/SeasonDayUI.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "progression/SeasonPassCTRL.h"
#include "progression/SeasonPassDataCTRL.h"
#include "progression/SeasonStepUI.h"

namespace game {

void SeasonDayUI::Init(const SeasonDayUIData& _data) {
    data = _data;
    Refresh();
}

void SeasonDayUI::Refresh() {
    engine::Transform* root = RootStep ? &RootStep->transform() : nullptr;
    const size_t m = data.steps.size();
    if (stepUIList.size() < m && root) {
        for (int i = 0; i < root->childCount(); ++i) {
            SeasonStepUI* row = root->GetChild(i)->gameObject()->GetComponent<SeasonStepUI>();
            // A row adopted by an earlier call is skipped, since listing it twice would make two
            // steps draw into the same row.
            if (!row || std::find(stepUIList.begin(), stepUIList.end(), engine::Ref<SeasonStepUI>(row)) != stepUIList.end())
                continue;
            stepUIList.emplace_back(row);
        }
        // The screen the row stands in makes the rows; a row outside one asks the hub's screen.
        SeasonPassCTRL* screen = gameObject()->GetComponentInParent<SeasonPassCTRL>();
        if (!screen) screen = SeasonPassDataCTRL::SeasonPassCTRL();
        while (stepUIList.size() < m) {
            SeasonStepUI* row = screen ? screen->SetStepUI(root) : nullptr;
            if (!row) {
                engine::Log::Error("SeasonDayUI: no season-pass step template; day " + std::to_string(data.Index) +
                                   " shows " + std::to_string(stepUIList.size()) + " steps");
                break;
            }
            stepUIList.emplace_back(row);
        }
    }
    // With 3 steps, row 0 gets steps[2] and row 2 gets steps[0]. Each row receives a pointer into
    // this object's own copy, so data must not be reassigned without a Refresh to hand out new
    // pointers.
    for (size_t k = 0; k < std::min(m, stepUIList.size()); ++k)
        if (SeasonStepUI* row = stepUIList[k].get()) row->Init(&data.steps[m - 1 - k], this);
}

}  // namespace game
