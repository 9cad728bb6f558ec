// The chest service's slot operations: the slot action, the gem price of an early opening, the
// "OpenChest" and "StartChest" requests with their answers, the reveal, and the debug grant.
#include <algorithm>
#include <string>

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "progression/PrizeClaim.h"
#include "progression/QuestController.h"
#include "shell/Authorization.h"
#include "shell/MainCtrl.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/OpenChest.h"

namespace game {
namespace {

profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }
TopMenu* Top() { return UiCtrl::ins ? UiCtrl::ins->topMenu.get() : nullptr; }
// Without a clock the time is 0, so a started chest with a positive end never looks finished and
// Open takes the gem route.
int32_t Now() { return UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0; }

// Prices are worked out in 64 bits; a result outside the 32-bit range is pinned to its nearest
// limit instead of wrapping.
int32_t Clamp(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The main menu's slots drawn again after a slot changed.
void RefreshMenuSlots() {
    if (MainCtrl* menu = UiCtrl::ins ? UiCtrl::ins->mainCtrl.get() : nullptr) menu->SetChests();
}

}  // namespace

// ---- The slot action ---------------------------------------------------------------------------

void ChestCTRL::Open(const Chest& chest) {
    // An end of 0 means the chest was never started, so it is ruled out before the time is
    // compared. The end itself counts as finished: with an end of 1000, a clock of 1000 already
    // opens free.
    if (chest.EndUnix() != 0 && Now() >= chest.EndUnix()) return ServerOpenChest(chest);
    const profile* user = User();
    if (chest.EndUnix() == 0 && user && user->IsCanChestStarted()) return ServerStartChest(chest.Index());
    // Reached by a chest that is still counting down, by a waiting one that may not start now, and
    // by a waiting one when there is no profile.
    const int32_t needGem = CulculatPriceOpenWithGem(chest);
    TopMenu* top = Top();
    if (!top) return engine::Log::Error("ChestCTRL: no top bar in the scene; the chest is not opened");
    // This only checks the wallet; the gems are taken once the server has accepted the opening.
    if (top->CheckGem(needGem))
        ServerOpenChest(chest, needGem);
    else
        top->ShowMsgNotGem();
}

int32_t ChestCTRL::CulculatPriceOpenWithGem(const Chest& chest) { return CulculatPriceOpenWithGem(chest, Now()); }

// Example with s = 600 and a length of 3600: not started, 3600 / 600 = 6 gems; started with 1500
// seconds left, 1500 / 600 = 2, plus 1, gives 3. A length of 300 gives 0 + 1 = 1, so a price is at
// least one gem for any length that is not negative.
int32_t ChestCTRL::CulculatPriceOpenWithGem(const Chest& chest, int32_t currentTime) {
    // A missing config yields -1 and so takes the same path as a negative rate.
    inAdditionToTime = RemoteConfig::ins ? RemoteConfig::ins->FindConfigInt("finishNowSPG") : -1;
    int64_t s = inAdditionToTime;
    if (s < 0) {
        // A negative rate would make a negative price, which the wallet's deduction would add.
        engine::Log::Error("ChestCTRL: \"finishNowSPG\" is absent or negative (" + std::to_string(s) +
                           "); an early opening costs one gem");
        // Only the local rate is replaced; inAdditionToTime keeps the value that was read.
        s = 0;
    }
    // Whole-number division drops the remainder, and the zero test prevents a division by zero.
    auto q = [s](int64_t x) { return s == 0 ? int64_t{0} : x / s; };
    const int64_t len = chest.Len();
    if (chest.EndUnix() != 0) {
        // Widened before subtracting, so distant times cannot overflow 32 bits.
        const int64_t r = int64_t{chest.EndUnix()} - currentTime;
        if (r < 0) return 1;
        // The extra gem covers the part the division drops, but an exact multiple pays it too:
        // 1200 seconds left at 600 a gem costs 3.
        if (r < len) return Clamp(q(r) + 1);
        // As much time left as the full length, or more, as when the clock is behind the start,
        // costs the full-length price and no more.
        return Clamp(std::max<int64_t>(q(len), 1));
    }
    if (len <= s) return Clamp(q(len) + 1);
    return Clamp(std::max<int64_t>(q(len), 1));
}

// ---- "OpenChest" -------------------------------------------------------------------------------

void ChestCTRL::ServerOpenChest(const Chest& chest) { ServerOpenChest(chest, GetPrize(chest.chestType()), 0, false); }

void ChestCTRL::ServerOpenChest(const Chest& chest, int32_t needGem) {
    ServerOpenChest(chest, GetPrize(chest.chestType()), needGem, false);
}

// Rolls, sends, then acts on the answer. The callback holds copies of the chest and the prizes,
// because the caller's objects may be gone and the slot may have changed by the time the answer
// arrives.
void ChestCTRL::ServerOpenChest(const Chest& chest, const std::vector<Prize>& prize, int32_t needGem, bool isInstant) {
    // Rolled once, before sending: the same list goes into the request and to the player, so what
    // is shown matches what the server was told. Rolling again in the callback could give other
    // cards.
    std::optional<std::vector<Prize>> rolled = CalcPrize(prize, chest.chestType());
    if (!rolled) return engine::Log::Error("OpenChest: the chest's prizes could not be rolled; nothing is sent");
    std::vector<Prize> finalPrize = std::move(*rolled);

    engine::Json body = engine::Json::MakeObject();
    body.Set("index", chest.Index());
    body.Set("prize", PrizeClaim::ToJson(finalPrize));
    body.Set("openGem", needGem);
    body.Set("isInstant", isInstant);
    QuestController* quests = UiCtrl::ins ? UiCtrl::ins->questController.get() : nullptr;
    // Decided once and captured, so the local quest progress moves only if the request carried the
    // quest list.
    const bool withQuests = quests && quests->CanAddQuest(QuestVar::OpenChest);
    if (withQuests) {
        engine::Json list = engine::Json::MakeArray();
        for (int32_t id : quests->GetId(QuestVar::OpenChest)) {
            engine::Json entry = engine::Json::MakeObject();
            entry.Set("id", id);
            // Must stay equal to the step given to AddValue after the answer, or the local count
            // and the reported one drift apart.
            entry.Set("added", 1);
            list.push_back(std::move(entry));
        }
        body.Set("questIdList", std::move(list));
    }

    // Paired with the first statement of the callback, which comes before every early return so
    // that no outcome leaves the loading state on.
    PrizeClaim::Loading(true);
    engine::Ref<ChestCTRL> self(this);
    PrizeClaim::Send("OpenChest", std::move(body),
                     [self, chest, finalPrize, needGem, isInstant, withQuests](const engine::HttpResponse& r) {
        PrizeClaim::Loading(false);
        // The service may be destroyed while the request is under way; the answer is then dropped.
        ChestCTRL* service = self.get();
        if (!service) return;
        if (r.status != 200)
            return engine::Log::Warning("OpenChest: answered " + std::to_string(r.status) + " " + r.error);
        // Called only on the two paths where the chest opens, so a refused opening gives no quest
        // progress.
        auto addQuests = [withQuests] {
            if (withQuests && UiCtrl::ins && UiCtrl::ins->questController)
                UiCtrl::ins->questController->AddValue(QuestVar::OpenChest, 1);
        };
        // Handled before the body is parsed, so an instant opening does not look at "res". The
        // slot is marked before the summary opens, since TakePrize starts its fly-ins from the
        // marked slot.
        if (isInstant) {
            addQuests();
            if (MainCtrl* menu = UiCtrl::ins ? UiCtrl::ins->mainCtrl.get() : nullptr) menu->SetOpenChest(chest);
            return service->OpenNow(chest.chestType(), finalPrize);
        }
        // A body that is no object or has no "res" matches none of the refusals below, so the
        // opening goes ahead.
        std::string res;
        if (std::optional<engine::Json> answer = engine::Json::Parse(r.body); answer && answer->IsObject())
            res = ExtensionMethods::GetJsonValue(JsonNode(*answer)["res"], std::string());
        if (res == "gemNeed") {
            if (!MsgCTRL::ins) return engine::Log::Error("OpenChest: no message box for \"gemNeed\"");
            return MsgCTRL::ins->Init(kTitleFailed, kNeedGem, MsgType::question, [](bool yes) {
                // The top bar is looked up again when the player answers, because it may have gone
                // while the box was open.
                if (TopMenu* top = Top(); yes && top) top->ShowGemInShop();
            });
        }
        if (res == "notYet" || res == "noChest") {
            if (!MsgCTRL::ins) return engine::Log::Error("OpenChest: no message box for \"" + res + "\"");
            return MsgCTRL::ins->Init(kTitleFailed, kNotYet);
        }
        addQuests();
        // The gems leave the wallet only after the server's acceptance; a free opening skips the
        // deduction.
        if (TopMenu* top = Top(); top && needGem != 0) top->DecGem(needGem);
        service->OpenNow(chest.Index(), finalPrize);
    });
}

void ChestCTRL::OpenNow(const Chest& chest, bool isInstant) {
    ServerOpenChest(chest, GetPrize(chest.chestType()), 0, isInstant);
}

void ChestCTRL::OpenNow(int32_t index, const std::vector<Prize>& prizes) {
    profile* user = User();
    // This points into the profile, so the kind is copied out before RemChest empties the slot. An
    // empty slot or a missing profile gives None.
    const Chest* slot = user ? user->GetChest(index) : nullptr;
    const ChestType type = slot ? slot->chestType() : ChestType::None;
    if (AnimOpenChestController* screen = UiCtrl::ins ? UiCtrl::ins->AnimOpenChestController.get() : nullptr)
        screen->Init(type, prizes);
    else
        engine::Log::Error("OpenChest: no chest opening screen in the scene; the prizes are not shown");
    // Runs even without an opening screen, because the server has already opened the chest. The
    // menu is redrawn afterwards so that it shows the slot empty.
    if (user) user->RemChest(index);
    RefreshMenuSlots();
}

void ChestCTRL::OpenNow(ChestType type, const std::vector<Prize>& prizes) {
    // The summary grants the prizes as it opens; granting here as well would give them twice.
    if (OpenChest* summary = UiCtrl::ins ? UiCtrl::ins->OpeningChest.get() : nullptr)
        summary->Init(false, type, prizes);
    else
        engine::Log::Error("OpenChest: no prize summary in the scene; the prizes are not granted");
}

// ---- "StartChest" ------------------------------------------------------------------------------

void ChestCTRL::ServerStartChest(int32_t index) {
    engine::Json body = engine::Json::MakeObject();
    body.Set("index", index);
    PrizeClaim::Loading(true);
    engine::Ref<ChestCTRL> self(this);
    PrizeClaim::Send("StartChest", std::move(body), [self, index](const engine::HttpResponse& r) {
        PrizeClaim::Loading(false);
        ChestCTRL* service = self.get();
        if (!service) return;
        if (r.status != 200)
            return engine::Log::Error("StartChest: answered " + std::to_string(r.status) + " " + r.error);
        std::optional<engine::Json> answer = engine::Json::Parse(r.body);
        // An unreadable answer becomes an empty node, which reads as 0 and ends in the error
        // below.
        const JsonNode end = answer ? JsonNode(*answer)["endUnix"] : JsonNode();
        const int32_t endUnix = ExtensionMethods::GetJsonValue(end, 0);
        // Zero is the mark of a chest that was not started, so storing it would leave the slot
        // waiting; negative ends are refused as well.
        if (endUnix <= 0)
            return engine::Log::Error("StartChest: the answer holds no \"endUnix\"; the chest stays waiting");
        service->StartChest(index, endUnix);
    });
}

// Changes only the local profile and the menu; ServerStartChest calls it once the server has
// supplied the end time.
void ChestCTRL::StartChest(int32_t index, int32_t endUnix) {
    if (profile* user = User()) user->StartChest(index, endUnix);
    RefreshMenuSlots();
}

// ---- Debug grant -------------------------------------------------------------------------------

ChestType ChestCTRL::Add() {
    profile* user = User();
    if (!user) {
        engine::Log::Error("ChestCTRL: no player profile; no chest is added");
        return ChestType::None;
    }
    const int32_t index = user->FindPlaneIndex();
    // A negative index means no free slot. Checking it first means no kind is drawn that could not
    // be placed.
    if (index < 0) return ChestType::None;
    const ChestType type = chestTypeSelection.Get();
    if (type == ChestType::None) return ChestType::None;
    engine::Json body = engine::Json::MakeObject();
    body.Set("index", index);
    body.Set("type", EnumText::Name(type));
    body.Set("lvl", user->userLevel);
    // The callback captures nothing: it finds the profile again through the global instance, so it
    // does not depend on this service still existing.
    PrizeClaim::Send("AddChest", std::move(body), [](const engine::HttpResponse& r) {
        if (r.status != 200)
            return engine::Log::Warning("AddChest: answered " + std::to_string(r.status) + " " + r.error);
        std::optional<engine::Json> answer = engine::Json::Parse(r.body);
        if (!answer || !answer->IsObject()) return engine::Log::Error("AddChest: the answer is no chest");
        // The chest is built from the server's answer, not from the kind drawn here.
        if (profile* owner = User()) owner->AddChest(Chest(JsonNode(*answer)));
        RefreshMenuSlots();
    });
    // Returned as soon as the request is sent, so a kind other than None does not mean that the
    // server granted the chest.
    return type;
}

}  // namespace game
