#pragma once
// Pages of the sample for the settings page and its neighbours, in Persian: the page for a guest
// and for a registered account with an e-mail, the two log-out questions, the rating prompt with
// its own and with its custom text, and a season banner shown from the picture cache.
namespace engine {
class Scene;
}

namespace game {

class SettingsSamplePages {
public:
    static void BuildGuest(engine::Scene& scene);
    static void BuildRegistered(engine::Scene& scene);
    static void BuildLogOutGuest(engine::Scene& scene);
    static void BuildLogOutRegistered(engine::Scene& scene);
    static void BuildRateUs(engine::Scene& scene);
    static void BuildRateUsCustom(engine::Scene& scene);
    static void BuildCachedBanner(engine::Scene& scene);
};

}  // namespace game
