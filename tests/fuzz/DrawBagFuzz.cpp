// The draw bag's stored text (the bot difficulty bag): any text loads either whole or as the
// defaults; what loads writes back to a text that loads the same; draws take from the bag and a
// drained bag refills from its defaults.
#include <algorithm>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "ai/Difficulty.h"
#include "data/PlayerPrefCTRL.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"

using namespace game;

namespace {

class Bag : public PlayerPrefCTRL<Difficulty> {
public:
    Bag() {
        key = "difficultyAI";
        defultData = {Difficulty::easy, Difficulty::normal, Difficulty::normal, Difficulty::hard};
        emptyFallback = Difficulty::normal;
    }
};

}  // namespace

MD_FUZZ_TARGET(DrawBag) {
    static const bool ready = (fuzz::UseSandbox(), true);
    (void)ready;
    engine::Random::InitState(static_cast<int>(size));
    engine::PlayerPrefs::SetString("difficultyAI", fuzz::Text(data, size));

    Bag bag;
    bag.Load();
    const std::vector<Difficulty> loaded = bag.Data;
    FUZZ_CHECK(!loaded.empty());  // an empty text or any unreadable part gives the defaults

    engine::PlayerPrefs::SetString("difficultyAI", Bag::StoredText(loaded));
    Bag again;
    again.Load();
    FUZZ_CHECK(again.Data == loaded);

    std::vector<Difficulty> left = loaded;
    for (size_t n = 0; n < 6 && !left.empty(); ++n) {
        Difficulty drawn = again.Get();
        auto at = std::find(left.begin(), left.end(), drawn);
        FUZZ_CHECK(at != left.end());
        left.erase(at);
        std::vector<Difficulty> bag = again.Data;
        std::sort(bag.begin(), bag.end());
        std::vector<Difficulty> expected = left;
        std::sort(expected.begin(), expected.end());
        FUZZ_CHECK(bag == expected);
    }
    if (left.empty()) {
        Difficulty drawn = again.Get();
        FUZZ_CHECK(std::find(again.defultData.begin(), again.defultData.end(), drawn) != again.defultData.end());
        FUZZ_CHECK(again.Data.size() == again.defultData.size() - 1);
    }
    return 0;
}
