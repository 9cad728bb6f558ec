#pragma once
// Designer pictures and templates of the classic tournament: page and window icons, the names of
// the win and lose marks, the page template and the reward item template (a value record of the
// interface data).
#include <string>
#include <vector>

#include "data/JsonNode.h"

namespace game {

class CoreTournament {
public:
    CoreTournament() = default;
    explicit CoreTournament(const JsonNode& js);

    std::vector<std::string> TournamentPageIcon;
    std::vector<std::string> TournamentWindowIcon;
    std::string WinIndex;
    std::string LoseIndex;
    std::string LoseIndexPage;
    std::string Page;        // template of TournamentClassicPage
    std::string ItemReward;  // template of ItemReward
};

}  // namespace game
