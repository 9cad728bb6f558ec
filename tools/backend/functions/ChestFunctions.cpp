// The four chest slots: adding a chest, starting its unlock and opening it, free when its time
// has come and for gems ("finishNowSPG" seconds a gem) before.
#include <algorithm>

#include "../AuthoredData.h"
#include "../GameNames.h"
#include "Common.h"
#include "Functions.h"

namespace standin::functions {
namespace {

// Valid slot indexes are 0 to 3. A chest's slot is its own "index" value, not its position in the
// stored array.
constexpr int64_t kSlots = 4;

// Puts an empty array in place of a missing or non-array "chests", so even a lookup may write to
// the record. The reference is into the stored data: callers change chests through it.
Json& Slots(Player me) {
    Json& chests = me.server()["chests"];
    if (!chests.is_array()) chests = Json::array();
    return chests;
}

// The pointer goes into the array of Slots, so a push_back or erase there makes it stale.
Json* FindChest(Player me, int64_t index) {
    for (Json& chest : Slots(me))
        if (Int(chest, "index", -1) == index) return &chest;
    return nullptr;
}

// The gems an early opening costs at `now`, as the client prices it (an absent or negative
// "finishNowSPG" counts as 0: one gem).
int64_t GemPrice(const Json& chest, int64_t now, int64_t secondsPerGem) {
    if (secondsPerGem < 0) secondsPerGem = 0;
    // Guards the division: with 0 seconds a gem every quotient is 0 and every branch below prices
    // the chest at 1 gem.
    auto q = [secondsPerGem](int64_t x) { return secondsPerGem == 0 ? 0 : x / secondsPerGem; };
    int64_t len = Int(chest, "len", 1), end = Int(chest, "endUnix");
    if (end != 0) {
        // Unlock running: with len 3600 and 600 seconds a gem, 1500 seconds left cost 1500 / 600 +
        // 1 = 3 gems, while the full 3600 cost 6.
        int64_t left = end - now;
        if (left < 0) return 1;
        if (left < len) return q(left) + 1;
        return std::max<int64_t>(q(len), 1);
    }
    return len <= secondsPerGem ? q(len) + 1 : std::max<int64_t>(q(len), 1);
}

// All checks come before the "takedChest" counter moves, so a refused call uses up no number.
Reply AddChest(Backend&, Call& call) {
    int64_t index = Int(call.body, "index", -1);
    std::string type = Str(call.body, "type");
    if (index < 0 || index >= kSlots || FindChest(call.me(), index)) return Refused("notValid");
    if (!names::IsChestType(type)) return BadBody("unknown chest type");
    Json& meta = call.me().profile()["meta"];
    int64_t number = Int(meta, "takedChest") + 1;
    meta["takedChest"] = number;
    // An "endUnix" of 0 marks a chest whose unlock has not started; StartChest and GemPrice both
    // rely on it.
    Json chest = {{"index", index},
                  {"chestType", type},
                  {"takedChest", number},
                  {"len", authored::ChestSeconds(type)},
                  {"endUnix", 0},
                  {"lvl", std::max<int64_t>(1, Int(call.body, "lvl", 1))}};
    Slots(call.me()).push_back(chest);
    call.changed = true;
    return Reply::Of(chest);
}

Reply StartChest(Backend&, Call& call) {
    Json* chest = FindChest(call.me(), Int(call.body, "index", -1));
    if (!chest || Int(*chest, "endUnix") != 0) return Refused("notValid");
    // Only one unlock runs at a time. A chest whose end has been reached no longer blocks the
    // next, even while it still fills its slot.
    for (const Json& other : Slots(call.me()))
        if (Int(other, "endUnix") > call.now) return Refused("notValid");
    int64_t end = call.now + Int(*chest, "len", 1);
    (*chest)["endUnix"] = end;
    call.changed = true;
    return Reply::Of({{"endUnix", end}});
}

Reply OpenChest(Backend&, Call& call) {
    Player me = call.me();
    int64_t index = Int(call.body, "index", -1);
    Json* chest = FindChest(me, index);
    if (!chest) return Reply::Of({{"res", "noChest"}});
    PrizeBudget budget(call.config);
    budget.AddChest(Str(*chest, "chestType"));
    const Json& rolled = Member(call.body, "prize");

    bool instant = Bool(call.body, "isInstant");
    int64_t charge = 0;
    if (!instant) {
        int64_t end = Int(*chest, "endUnix");
        bool due = end != 0 && call.now >= end;
        int64_t need = due ? 0 : GemPrice(*chest, call.now, call.config.Int("finishNowSPG", -1));
        // A negative offer becomes 0; subtracted later, it would add gems.
        int64_t offered = std::max<int64_t>(0, Int(call.body, "openGem"));
        int64_t gems = Int(me.profile(), "gem");
        // With a price of 3 and an offer of 0, a player holding 2 gems gets "gemNeed" and one
        // holding 5 gets "notYet".
        if (offered < need) return Reply::Of({{"res", gems < need ? "gemNeed" : "notYet"}});
        if (gems < offered) return Reply::Of({{"res", "gemNeed"}});
        charge = offered;
    }
    Reply refusal;
    // On a refusal neither the gems nor the chest have been touched yet.
    if (!GrantWithin(call, budget, rolled, refusal)) return refusal;
    // The balance is read again because the grant may have changed it; the earlier `gems` could be
    // out of date.
    me.profile()["gem"] = Int(me.profile(), "gem") - charge;
    rules::ApplyQuestDeltas(me, Member(call.body, "questIdList"));
    if (!instant) {
        Json& slots = Slots(me);
        slots.erase(std::remove_if(slots.begin(), slots.end(), [index](const Json& c) { return Int(c, "index", -1) == index; }),
                    slots.end());
    }
    return Reply::Of({{"res", "ok"}});
}

}  // namespace

void AddChestFunctions(Backend& backend) {
    backend.AddFunction("OpenChest", OpenChest);
    backend.AddFunction("StartChest", StartChest);
    backend.AddFunction("AddChest", AddChest);
}

}  // namespace standin::functions
