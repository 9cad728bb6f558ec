#include "data/PrizeCollection.h"

namespace game {

void PrizeCollection::SetPrize(const std::vector<Prize>& _prize) {
    for (const Prize& line : _prize) {
        Prize* same = nullptr;
        for (Prize& p : prizes)
            if (p.Type() == line.Type()) {
                same = &p;
                break;
            }
        if (same) {
            same->AddToCount(line.GetCountCollection());
        } else {
            // A copy: it shares the amount list until a merge writes it a new one.
            prizes.push_back(line);
        }
    }
}

}  // namespace game
