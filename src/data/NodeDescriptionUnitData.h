#pragma once
// The description table: the long text of every unit kind (loaded from the unit description
// asset) and of every hero (set in the designer asset).
#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/HeroType.h"
#include "data/DescriptionHeroData.h"
#include "data/DescriptionUnitData.h"
#include "data/UnitName.h"

namespace game {

class NodeDescriptionUnitData {
public:
    // Shown for a kind or hero without a description.
    static constexpr const char* kComingSoon = "اضافه شدن توضیحات در اپدیت های اینده...";

    // Empties the unit part and reads one entry per element of the asset's JSON array, in order.
    // An element whose "UnitName" names no kind ends the reading there: the entries read before
    // it stay, and the error line "NodeDescriptionUnitData" with the reason is logged, so start-up
    // carries on. Text that is not a JSON array loads nothing (logged).
    void SetData(std::string_view s);

    // The description of the first entry for the kind or hero; kComingSoon when none.
    std::string GetData(UnitName _unit) const;
    std::string GetData(HeroType _hero) const;
    bool IsNullData() const { return data.empty(); }
    int GetCount() const { return static_cast<int>(data.size()); }

    std::vector<DescriptionUnitData> data;
    std::vector<DescriptionHeroData> heroData;
};

}  // namespace game
