/*
 * Fills the tournament's picture and template names from JSON: the two icon members become lists
 * through DesignerTable::Names, the other five are single texts.
 */
#include "data/CoreTournament.h"

#include "data/DesignerTable.h"

namespace game {

CoreTournament::CoreTournament(const JsonNode& js)
    : TournamentPageIcon(DesignerTable::Names(js["TournamentPageIcon"])),
      TournamentWindowIcon(DesignerTable::Names(js["TournamentWindowIcon"])),
      WinIndex(js["WinIndex"].Text()),
      LoseIndex(js["LoseIndex"].Text()),
      LoseIndexPage(js["LoseIndexPage"].Text()),
      Page(js["Page"].Text()),
      ItemReward(js["ItemReward"].Text()) {}

}  // namespace game
