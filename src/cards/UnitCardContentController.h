#pragma once
// The unit-cards tab of the card collection page: rows of four owned cards and rows of the cards
// not owned yet. The tab bar asks it how many owned cards can be levelled up now.
#include <cstdint>
#include <vector>

#include "data/Grouping.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "shell/ContentTab.h"

namespace game {

class UnitCardContentController : public ContentTab {
public:
    // The owned cards under the owned rows that can be levelled up now (UnitCard::CanUpgrade).
    int32_t GetCountCardCanUpdate() const;

    // Rows of owned cards, made on demand and reused; never shrinks.
    std::vector<engine::Ref<engine::GameObject>> insFindUnit;
    // The grouping shown last.
    Grouping lastGrouping = Grouping::All;
};

}  // namespace game
