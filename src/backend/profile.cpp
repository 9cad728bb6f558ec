/*
 * Turns the server's profile answer into the player's state in memory and carries changes to that
 * state to the server. Init reads into a copy, moves it into place and then starts the follow-up
 * work, which may itself send requests. Server calls go through Send, whose handlers treat any
 * status but 200 as failure; a sticker swap and the level-up reward are applied before the answer,
 * while unit, hero and active deck changes wait for it. Coins and crystals go through the top bar
 * when there is one and otherwise straight to the fields.
 */
#include "backend/profile.h"
#include "shell/ButtonClickController.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>

#include "backend/OrvexBackEnd.h"
#include "backend/ProfileJson.h"
#include "backend/RemoteConfig.h"
#include "battle/actors/HeroDataCTRL.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/GaveNewCardUntilFirstClick.h"
#include "cards/HeroesContentController.h"
#include "cards/WindowLevelUP.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/UnitDataCTRL.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "progression/EndLeague.h"
#include "progression/QuestController.h"
#include "progression/RoadTrophy.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/CollectionController.h"

namespace game {
namespace {

constexpr int32_t kMaxUserLevel = 15;

std::string JsonText(const JsonNode& node) { return node.Raw() ? node.Raw()->Dump() : std::string("null"); }

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void DesignEvent(const std::string& id) { engine::Platform::GameAnalytics()->DesignEvent(id); }

// The server clock, or 0 when the scene has none; callers must cope with a time that lies before
// their stored stamps.
int64_t Now() { return UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0; }

// A sum kept within 32 bits: counts, levels and amounts come from the server and may sit at a limit.
int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The smallest whole number at or above a non-negative decimal.
int32_t Ceiling(const Decimal& v) {
    // For 12.3 the whole part 12 is below the value, so the result is 13; for exactly 12 it stays
    // 12.
    int32_t whole = v.ToInt32();
    return Decimal(whole) < v ? Saturate(int64_t{whole} + 1) : whole;
}

}  // namespace

profile::profile() {
    // Fourteen rewards, 100 to 1400 in steps of 100, from which UserLevelUp picks by player level.
    for (int32_t c = 100; c <= 1400; c += 100) lsCoin.push_back(c);
}

// ---- Reading ---------------------------------------------------------------------------------

bool profile::Init(const JsonNode& js) {
    if (!js.IsObject()) {
        engine::Log::Error("The profile could not be read: the answer holds no profile object");
        return false;
    }
    // Reading can throw halfway, so it works on a copy and a failed read leaves the current
    // profile as it was. Starting from a copy also lets fields that Read does not set, such as
    // chestPrizes, carry over.
    profile scratch(*this);
    try {
        scratch.Read(js);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The profile could not be read: ") + e.what());
        return false;
    }
    *this = std::move(scratch);
    // Only after the new state is in place: the work started here reads it, and its requests
    // capture this object, not the scratch copy.
    AfterRead();
    return true;
}

// The object being filled still holds the previous profile's contents, so each list is cleared or
// replaced before elements are added; without that a second read would double them.
void profile::Read(const JsonNode& js) {
    metrixUserId = ProfileJson::Has(js, "metrixUserId") ? ProfileJson::Text(js["metrixUserId"]) : "";

    GiftCode.clear();
    JsonNode codes = js["giftCode"];
    for (size_t i = 0; i < ProfileJson::Count(codes); ++i) GiftCode.push_back(ProfileJson::Text(codes[i]));

    userId = ProfileJson::Text(js["_id"], "nullId");
    // A missing level is logged and becomes 1. A present one is capped from above only: 20 becomes
    // 15, while 0 stays 0, which AddXP allows for.
    if (!ProfileJson::Has(js, "level")) {
        engine::Log::Error("Null Level");
        userLevel = 1;
    } else {
        userLevel = std::min(ProfileJson::Int(js["level"], 1), kMaxUserLevel);
    }

    xp = ProfileJson::Int(js["xp"], 0);
    userName = ProfileJson::Text(js["username"], "");
    nam = ProfileJson::Text(js["nam"], "");

    isban = ProfileJson::Bool(js["isBan"], false);
    coin = ProfileJson::Int(js["coin"], 0);
    gem = ProfileJson::Int(js["gem"], 0);
    Crystal = ProfileJson::Int(js["crystal"], 0);

    // Kept optional so that an absent shareId can be told from an empty one.
    shareId = ProfileJson::Has(js, "shareId") ? std::optional<std::string>(ProfileJson::Text(js["shareId"]))
                                              : std::nullopt;
    shareIdV2 = ProfileJson::Text(js["shareIdV2"], "");
    activeDeckIndex = ProfileJson::Int(js["activeDeckIndex"], 0);

    JsonNode quest = js["quest"];
    // A null quest node is normal and silently gives an empty state; a node of another type does
    // the same with a warning.
    if (quest.IsObject()) {
        _myQuest = myQuest(quest);
    } else {
        if (!quest.IsNull()) engine::Log::Warning("Profile: \"quest\" is not an object; read as no quest state");
        _myQuest = myQuest();
    }

    notifId = ProfileJson::Text(js["notifId"]);
    deviceSn = ProfileJson::Text(js["deviceSn"]);

    selectHero = ProfileJson::Enum(js["currentHero"], HeroType::Trainer);

    myHero.clear();
    JsonNode heroes = js["myHero"];
    for (size_t i = 0; i < ProfileJson::Count(heroes); ++i) {
        JsonNode element = heroes[i];
        // Only a hero name that is present but unknown drops the record; an element without "hero"
        // is left to the MyHero constructor.
        if (ProfileJson::Has(element, "hero") && !ProfileJson::Member<HeroType>(element["hero"])) {
            engine::Log::Error("Profile: a hero record names no hero and is left out: " + JsonText(element));
            continue;
        }
        myHero.emplace_back(element);
    }

    myUnits.clear();
    JsonNode units = js["myUnits"];
    const size_t unitCount = ProfileJson::Count(units);
    for (size_t i = 0; i < unitCount; ++i) myUnits.emplace_back(units[i]);
    // Needs all units in place, since it rebuilds the list grouped by rarity.
    SortUnit();

    myMetaData = MetaData(js["meta"]);

    buy_goods.clear();
    JsonNode bought = js["buy_item"];
    for (size_t i = 0; i < ProfileJson::Count(bought); ++i) buy_goods.emplace_back(bought[i]);

    myDeck.clear();
    JsonNode decks = js["myDeck"];
    for (size_t i = 0; i < ProfileJson::Count(decks); ++i) myDeck.push_back(std::make_shared<Deck>(decks[i]));

    // The member Social hides the class of the same name here, hence the game:: qualifier.
    Social = ProfileJson::Has(js, "onTimePrize") ? game::Social(js["onTimePrize"]) : game::Social();
    Achievement = AchievementProfile(js["achievement"]);

    Arena = ArenaProfile();
    Arena.InitWithJson(js["arena"]);

    JsonNode season = js["lastSeasion"];
    // An empty text is accepted as "no previous season" just like null; other values that are not
    // objects are logged.
    if (season.IsObject()) {
        lastSeasion = SeasionProfile(season);
    } else {
        if (!season.IsNull() && !season.Text().empty())
            engine::Log::Warning("Profile: \"lastSeasion\" is not an object; read as no previous season");
        lastSeasion = SeasionProfile();
    }

    UpdateTournamentUser(js["classicTour"]);
    SetInvitedFriendCollection(js["invitationPrizes"]);

    const std::array<StickerName, 4> defaults = GetDefultDeckSticker();
    // The four default stickers are always owned and come first; the server's list is appended
    // behind them without a check for duplicates.
    StickerCollection.assign(defaults.begin(), defaults.end());
    JsonNode stickers = js["myStickers"];
    for (size_t i = 0; i < ProfileJson::Count(stickers); ++i)
        StickerCollection.push_back(ProfileJson::Enum(stickers[i], StickerName::None));

    JsonNode deckStickers = js["myDeckStickers"];
    // No deck at all means the defaults, but a short deck is not topped up with them: two names
    // give those two and two None slots.
    if (ProfileJson::Count(deckStickers) == 0) {
        DeckSticker = defaults;
    } else {
        DeckSticker.fill(StickerName::None);
        // Bounded by the array as well as the list, so surplus names cannot write past the fourth
        // slot.
        for (size_t i = 0; i < ProfileJson::Count(deckStickers) && i < DeckSticker.size(); ++i)
            DeckSticker[i] = ProfileJson::Enum(deckStickers[i], StickerName::None);
        if (ProfileJson::Count(deckStickers) > DeckSticker.size())
            engine::Log::Warning("Profile: more than four deck stickers; the extra ones are ignored");
    }
}

void profile::AfterRead() {
    // Called for its side effect of looking up and remembering the top bar.
    Top();
    if (UiCtrl::ins && UiCtrl::ins->txtUserName) UiCtrl::ins->txtUserName->SetText(nam);

    // A player without heroes is given the Trainer through the server. The next check covers a
    // Trainer that is owned but still at level 0, which is raised to its first level.
    if (myHero.empty()) RequestAddHero(HeroType::Trainer);
    if (HasHero(HeroType::Trainer) && GetHeroLvl(HeroType::Trainer) < 1) RequestAddLevelHero(HeroType::Trainer);

    // Works on the units just read, so it must follow the read and its sorting.
    CulcCritDmg();
    TakeNewQuest();
    Arena.CheckWelcomeLeague();
    ShowLastSeasion();
}

void profile::ShowLastSeasion() {
    // The last season shown is remembered on the device, so its result window opens once per
    // season and not at each profile read.
    if (engine::PlayerPrefs::GetInt(KEY_SEASION, 0) == lastSeasion.SeasionId) return;
    // Stored before the window opens, and also when there is no window to open.
    engine::PlayerPrefs::SetInt(KEY_SEASION, lastSeasion.SeasionId);
    engine::PlayerPrefs::Save();
    if (UiCtrl::ins && UiCtrl::ins->endLeague) UiCtrl::ins->endLeague->Init(lastSeasion);
}

void profile::InitNewCard() {
    if (GaveNewCardUntilFirstClick::Instance) GaveNewCardUntilFirstClick::Instance->Init();
}

// Null when the interface, the trophy road or its season is missing. The pointer is borrowed from
// the season and must not outlive it.
BattelePassUser* profile::BattelePass() const {
    if (!UiCtrl::ins || !UiCtrl::ins->roadTrophy) return nullptr;
    const auto& season = UiCtrl::ins->roadTrophy->Seasion;
    return season ? season->BattelePass.get() : nullptr;
}

// ---- Services --------------------------------------------------------------------------------

void profile::Send(const std::string& name, engine::Json body, AnswerHandler handler) {
    // The handlers capture a raw profile pointer, so the answer is checked against a weak token
    // first; once that has expired the handler is not run, and neither is any callback it holds.
    std::weak_ptr<char> alive = life.token;
    auto guarded = [alive, handler = std::move(handler)](const engine::HttpResponse& response) {
        if (alive.expired()) return;  // the profile that asked is gone with its scene
        handler(response);
    };
    // Without a backend the handler still runs, with a failed response and before Send returns.
    // Callers therefore get to undo their loading state and flags, but must have set them before
    // calling Send.
    if (!OrvexBackEnd::Ins) {
        engine::Log::Error("Server function " + name + ": no backend client in the scene");
        engine::HttpResponse failed;
        failed.error = "no backend client";
        guarded(failed);
        return;
    }
    OrvexBackEnd::Ins->RunPublicFunctinBackground(name, std::move(body), std::move(guarded));
}

TopMenu* profile::Top() {
    // Looked up on demand and kept, because the profile may be filled before the interface exists;
    // may still return null.
    if (!topMenu && UiCtrl::ins) topMenu = UiCtrl::ins->topMenu;
    return topMenu.get();
}

void profile::WalletAddCoin(int32_t n) {
    if (TopMenu* top = Top()) {
        top->AddCoin(n);
        return;
    }
    // Also used for spending, with a negative amount: 50 coins and -80 give -30, which is refused
    // and leaves the 50 untouched. The 64-bit sum keeps the test valid near the int32 limits.
    const int64_t after = int64_t{coin} + n;
    if (after < 0) {
        engine::Log::Error("Wallet: not enough coins");
        return;
    }
    coin = Saturate(after);
}

void profile::WalletDecCrystal(int32_t n) {
    if (TopMenu* top = Top()) {
        top->DecCrystal(n);
        return;
    }
    // Takes a positive amount to remove: 30 crystals less 10 leaves 20, while less 40 is refused
    // as a whole.
    const int64_t after = int64_t{Crystal} - n;
    if (after < 0) {
        engine::Log::Error("Wallet: not enough crystals");
        return;
    }
    Crystal = Saturate(after);
}

void profile::Loading(bool show) {
    if (UiCtrl::ins) UiCtrl::ins->Loading(show);
}

void profile::ShowNetworkProblem(std::function<void(bool)> onAnswer) {
    if (!MsgCTRL::ins) {
        engine::Log::Error("msg_Title_NetworkProblem: no message box in the scene");
        return;
    }
    MsgCTRL::ins->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", MsgType::info,
                       std::move(onAnswer));
}

void profile::LoadUserLevelsXp() {
    // Loaded once and then reused. While the configuration is missing or yields nothing the list
    // stays empty, so the next call tries again.
    if (!UserLevelsXp.empty() || !RemoteConfig::ins) return;
    UserLevelsXp = RemoteConfig::ins->FindConfig_intList("UserLevelsXp");
}

// ---- Units and heroes: queries -------------------------------------------------------------------

const myUnit* profile::FindUnit(UnitName kind) const {
    // Returns the first record of the kind. The pointer goes stale when myUnits grows or is
    // sorted, which AddUnit does.
    for (const auto& u : myUnits)
        if (u._unit == kind) return &u;
    return nullptr;
}

const MyHero* profile::FindHero(HeroType hero) const {
    for (const auto& h : myHero)
        if (h.hero == hero) return &h;
    return nullptr;
}

// Reuses the const search; the cast only gives back the write access this non-const method already
// has to its own list.
myUnit* profile::GetUnit(UnitName unit) { return const_cast<myUnit*>(FindUnit(unit)); }

int32_t profile::GetUnitCard(UnitName unit) const {
    const myUnit* u = FindUnit(unit);
    return u ? u->card : 0;
}

int32_t profile::GetUnitLvl(UnitName kind) const {
    if (const myUnit* u = FindUnit(kind)) return u->lvl;
    // A unit not owned reports the card level of its first table row, not 0, so this result cannot
    // tell whether it is owned.
    return UnitDataCTRL::BaseCardLvl(kind);
}

int32_t profile::GetUnitIndexLvl(UnitName kind) const {
    const myUnit* u = FindUnit(kind);
    // 0 stands for a unit not owned as well as for a missing table.
    if (!u) return 0;
    UnitDataCTRL* table = UnitDataCTRL::ins;
    return table ? table->GetIndexLvl(kind, u->lvl) : 0;
}

// Returns copies in list order, so changing them does not change the player's units; empty without
// a unit table.
std::vector<myUnit> profile::SelectUnitWithType(Rarity rarity) const {
    std::vector<myUnit> out;
    UnitDataCTRL* table = UnitDataCTRL::ins;
    if (!table) return out;
    for (const auto& u : myUnits)
        if (table->GetRarity(u._unit) == rarity) out.push_back(u);
    return out;
}

std::vector<UnitName> profile::GetUnitCollection() const {
    std::vector<UnitName> out;
    for (const auto& u : myUnits) out.push_back(u._unit);
    return out;
}

int32_t profile::GetCountRarity(Rarity rarity) const {
    return static_cast<int32_t>(SelectUnitWithType(rarity).size());
}

int32_t profile::GetHeroLvl(HeroType hero) const {
    const MyHero* h = FindHero(hero);
    // A hero not owned reads as level 1, whereas an owned but locked one can read as 0; use
    // HasHero to tell ownership.
    return h ? h->lvl : 1;
}

MyHero* profile::GetHeroData(HeroType hero) { return const_cast<MyHero*>(FindHero(hero)); }

std::vector<MyHero> profile::GetHeroUnlocked() const {
    std::vector<MyHero> unlocked;
    const HeroDataCTRL* table = HeroDataCTRL::ins;
    for (const MyHero& h : myHero) {
        const HeroData* record = table ? table->GetData(h.hero) : nullptr;
        // Unlocked means a level above 0, or enough cards to unlock. With needUnlock 10, a level 0
        // hero with 10 cards is listed and one with 9 is not. Without a table record only the
        // level counts.
        if (h.lvl > 0 || (record && h.card >= record->needUnlock)) unlocked.push_back(h);
    }
    return unlocked;
}

// ---- Units and heroes: local grants --------------------------------------------------------------

void profile::SortUnit() {
    UnitDataCTRL* table = UnitDataCTRL::ins;
    std::vector<myUnit> sorted;
    sorted.reserve(myUnits.size());
    // One pass per rarity keeps units of the same rarity in their former order: rare A, common B,
    // rare C becomes B, A, C.
    for (Rarity rarity : {Rarity::common, Rarity::rare, Rarity::epic, Rarity::Legendary})
        for (const auto& u : myUnits)
            if (table && table->GetRarity(u._unit) == rarity) sorted.push_back(u);
    myUnits = std::move(sorted);
}

void profile::AddCardToUnit(UnitName unit, int32_t card) {
    // Cards for a unit not owned yet create the record, and AddUnit announces it as new.
    if (!CheckMyUnits(unit)) {
        AddUnit(unit, card);
        return;
    }
    for (auto& u : myUnits)
        if (u._unit == unit) u.card = Saturate(int64_t{u.card} + card);
}

void profile::AddUnit(UnitName unit, int32_t card) {
    // One of the cards becomes the unit itself and the rest are spare: 5 cards give a new unit
    // with 4.
    myUnits.emplace_back(Saturate(int64_t{card} - 1), unit);
    // Moves the records, so pointers from GetUnit taken before this call are no longer valid.
    SortUnit();
    if (GaveNewCardUntilFirstClick::Instance) GaveNewCardUntilFirstClick::Instance->AddNewUnit(unit);
    if (UiCtrl::ins && UiCtrl::ins->TabCardDetail) UiCtrl::ins->TabCardDetail->InitCountOnTabCard();
    engine::Log::Debug("AddUnit Type: " + EnumText::Name(unit));
}

void profile::AddCardToHero(HeroType hero, int32_t count) {
    if (MyHero* h = GetHeroData(hero)) {
        h->card = Saturate(int64_t{h->card} + count);
        return;
    }
    // A new hero starts at level 0 with its cards; GetHeroUnlocked lists it once they reach
    // needUnlock.
    myHero.emplace_back(hero, 0, count);
}

void profile::HeroLevelUp(HeroType hero, int32_t n) {
    if (MyHero* h = GetHeroData(hero)) h->lvl = Saturate(int64_t{h->lvl} + n);
}

void profile::LvlUpUnit(UnitName unit, int32_t card) {
    myUnit* u = GetUnit(unit);
    if (!u) return;
    // Raised before the table is asked, because the experience gained is that of the new level. It
    // is the sword value times 100, rounded: 0.12 gives 12.
    u->lvl = Saturate(int64_t{u->lvl} + 1);
    u->card = Saturate(int64_t{u->card} - card);
    int32_t gained = 0;
    if (UnitDataCTRL* table = UnitDataCTRL::ins)
        gained = (table->GetUnitData(unit, u->lvl).Sword() * Decimal(100)).RoundToInt32();
    // May go on to a player level-up, which credits coins and sends its own request.
    AddXP(gained);
}

// Credits experience by one of three routes, then asks for a level-up if the current total reaches
// the need for the player's level.
void profile::AddXP(int32_t value) {
    engine::Log::Debug("AddXP:" + std::to_string(value));
    LoadUserLevelsXp();

    // The fly-in credits the experience when it plays; without a fly-in layer or a top bar there is
    // nothing to wait for.
    if (CollectionController::instance)
        CollectionController::instance->AddTask(NodeInstantiateCollecting(TypeParticle::Xp, value));
    else if (TopMenu* top = Top())
        top->XpValue(value);
    else
        xp = Saturate(int64_t{xp} + value);

    // Without a level table there is no need to reach (a level of 0 or less would otherwise ask for
    // the first value of an empty list).
    if (UserLevelsXp.empty() || userLevel >= static_cast<int32_t>(UserLevelsXp.size())) return;
    int32_t need = ExtensionMethods::PickIndex(UserLevelsXp, userLevel);
    if (xp < need) return;
    engine::Log::Error("need:" + std::to_string(need));
    engine::Log::Error("xp:" + std::to_string(xp));
    engine::Log::Error("userLevel:" + std::to_string(userLevel));
    UserLevelUp(need);
}

// ---- Units and heroes: requests ------------------------------------------------------------------

void profile::RequestAddHero(HeroType hero, std::function<void()> afterDone) {
    // Makes the call harmless to repeat for an owned hero; afterDone is not run in that case.
    if (HasHero(hero)) return;
    if (UiCtrl::ins) UiCtrl::ins->StartLoading();
    engine::Json body = engine::Json::MakeObject();
    body.Set("heroId", EnumText::Name(hero));
    Send("addHero", std::move(body), [this, hero, afterDone](const engine::HttpResponse& r) {
        if (UiCtrl::ins) UiCtrl::ins->EndLoading();
        if (r.status != 200) {
            if (MsgCTRL::ins) MsgCTRL::ins->Init("Title", r.body, MsgType::info, [](bool) {});
            return;
        }
        DesignEvent("Hero-Added:" + EnumText::Name(hero));
        // The hero joins the list at level 1 with no cards, and before the refresh and afterDone,
        // which can then find it.
        myHero.emplace_back(hero, 1, 0);
        if (HeroesContentController::Instance) HeroesContentController::Instance->Refresh();
        if (afterDone) afterDone();
    });
}

void profile::RequestAddLevelHero(HeroType hero) {
    // A level needs a record to raise, so an unowned hero is added instead, which already puts it
    // at level 1.
    if (!HasHero(hero)) {
        RequestAddHero(hero);
        return;
    }
    Loading(true);
    engine::Json body = engine::Json::MakeObject();
    body.Set("heroId", EnumText::Name(hero));
    Send("lvlUpHero", std::move(body), [this, hero](const engine::HttpResponse& r) {
        Loading(false);
        if (r.status != 200) {
            if (MsgCTRL::ins)
                MsgCTRL::ins->Init("Title", r.body, MsgType::info, [this, hero](bool) { RequestAddHero(hero); });
            return;
        }
        DesignEvent("Hero " + EnumText::Name(hero) + " Added 1 Level");
        // The local level follows the server's yes, and precedes the refresh so that the new level
        // is what gets drawn.
        HeroLevelUp(hero, 1);
        if (HeroesContentController::Instance) HeroesContentController::Instance->Refresh();
    });
}

void profile::RequestChangeHero(HeroType hero) {
    Loading(true);
    engine::Json body = engine::Json::MakeObject();
    body.Set("heroId", EnumText::Name(hero));
    Send("changeHero", std::move(body), [this, hero](const engine::HttpResponse& r) {
        Loading(false);
        if (r.status != 200) {
            if (MsgCTRL::ins)
                MsgCTRL::ins->Init("Title", r.body, MsgType::info, [this, hero](bool) { RequestAddHero(hero); });
            return;
        }
        DesignEvent("Hero-Changed:" + EnumText::Name(hero));
        // Changed only after the server agreed, and before the hero view is told to show the
        // current hero.
        selectHero = hero;
        if (HeroesContentController::Instance) HeroesContentController::Instance->SetCurrentHero();
    });
}

void profile::DataAddCardToUnit(UnitName unit, int32_t card, BoolCallback callback) {
    Loading(true);
    engine::Json body = engine::Json::MakeObject();
    body.Set("unit", EnumText::Name(unit));
    body.Set("card", card);
    Send("addCardToUnit", std::move(body), [this, unit, card, callback](const engine::HttpResponse& r) {
        if (r.status == 200) {
            // Local cards are added before the callback, so it already sees the new count, or the
            // new unit.
            AddCardToUnit(unit, card);
            if (callback) callback(true);
        } else {
            if (callback) callback(false);
            engine::Log::Debug("Cancel Add Unit");
        }
        // Hidden after the callback on both outcomes, so the loading screen covers whatever the
        // callback does.
        Loading(false);
    });
}

// Sends a unit upgrade with its full cost and, on success, applies that cost locally. Callers
// learn the outcome through callback, which gets false on a failure and is called again if the
// player chooses to retry.
void profile::DataLvlUpUnit(UnitCard* unitCard, UnitName unit, int32_t card, int32_t coin_, BoolCallback callback) {
    UnitDataCTRL* table = UnitDataCTRL::ins;
    if (!table) {
        engine::Log::Error("lvlUpUnit: no unit table in the scene");
        if (callback) callback(false);
        return;
    }
    // Level before the upgrade: the experience is looked up one level above it, the crystal cost
    // at its own row index.
    const int32_t level = GetUnitLvl(unit);
    const int32_t xpAdded = Ceiling(table->GetUnitData(unit, Saturate(int64_t{level} + 1)).Sword() * Decimal(100));
    engine::Log::Debug("XP:" + std::to_string(xpAdded));

    engine::Json body = engine::Json::MakeObject();
    body.Set("xpAdded", xpAdded);
    body.Set("unit", EnumText::Name(unit));
    body.Set("card", card);
    body.Set("coin", coin_);

    int32_t crystalAmount = 0;
    if (table->GetRarity(unit) == Rarity::Legendary) {
        // Only legendary units cost crystals; for the others the amount stays 0, is not sent and
        // is not deducted later.
        const std::vector<int32_t>* list = &DetailsCardCtrl::CrystalList();
        if (list->empty())
            engine::Log::Error("lvlUpUnit: no crystal costs (\"unitLvlCrystalNeed_Legendary\"); 0 is sent");
        else
            crystalAmount = ExtensionMethods::Pick(*list, table->GetIndexLvl(unit, level));
        body.Set("crystalAmount", crystalAmount);
        engine::Log::Debug("MY Cristal: " + std::to_string(Crystal) + " / CrystalAmount: " + std::to_string(crystalAmount));
    }

    QuestController* quests = UiCtrl::ins ? UiCtrl::ins->questController.get() : nullptr;
    // Decided once and captured, so local quest progress is added only if the quest ids went out
    // with the request, even if the quests change before the answer.
    const bool withQuests = quests && quests->CanAddQuest(QuestVar::UpdateCharacter);
    if (withQuests) {
        engine::Json list = engine::Json::MakeArray();
        for (int32_t id : quests->GetId(QuestVar::UpdateCharacter)) {
            engine::Json entry = engine::Json::MakeObject();
            entry.Set("id", id);
            entry.Set("added", 1);
            list.push_back(std::move(entry));
        }
        body.Set("questIdList", std::move(list));
    }

    // Opens before the answer arrives; CallEndUpgrade in the success branch closes this step.
    if (UiCtrl::ins) UiCtrl::ins->ShowUpgradeUnit(unit);
    Send("lvlUpUnit", std::move(body),
         [this, unitCard, unit, card, coin_, callback, crystalAmount, withQuests](const engine::HttpResponse& r) {
             if (r.status != 200) {
                 if (callback) callback(false);
                 // A retry goes through the whole method again, so level, experience, crystals and
                 // quest ids are taken afresh from the state at that moment.
                 ShowNetworkProblem([this, unitCard, unit, card, coin_, callback](bool again) {
                     if (again) DataLvlUpUnit(unitCard, unit, card, coin_, callback);
                 });
                 return;
             }
             if (withQuests && UiCtrl::ins && UiCtrl::ins->questController)
                 UiCtrl::ins->questController->AddValue(QuestVar::UpdateCharacter, 1);
             // Level and cards first, then crystals and coins, each through the wallet route; the
             // callback comes last and sees the finished state.
             LvlUpUnit(unit, card);
             if (crystalAmount != 0) WalletDecCrystal(crystalAmount);
             // The price is negated in 64 bits because the lowest int32 has no positive
             // counterpart; a price of 200 adds -200.
             WalletAddCoin(Saturate(-int64_t{coin_}));
             if (UiCtrl::ins) UiCtrl::ins->CallEndUpgrade();
             if (callback) callback(true);
         });
}

void profile::UserLevelUp(int32_t xpNeed) {
    // AddXP can reach this again before the level has changed. The flag stops a second request
    // and, as the reward is credited up front, a second payment for the same level.
    if (userLevelUpInFlight) {
        engine::Log::Debug("userLevelUp: a level-up is already waiting for its answer");
        return;
    }
    userLevelUpInFlight = true;
    const int32_t reward = ExtensionMethods::PickIndex(lsCoin, userLevel);
    WalletAddCoin(reward);

    engine::Json body = engine::Json::MakeObject();
    body.Set("xpNeed", xpNeed);
    body.Set("coin", reward);
    Send("userLevelUp", std::move(body), [this, reward](const engine::HttpResponse& r) {
        // Cleared first, before the answer is judged, so a failed level-up can be asked for again
        // by the next AddXP.
        userLevelUpInFlight = false;
        // The body is parsed only for status 200, and anything but a JSON object counts as a
        // failure.
        std::optional<engine::Json> answer = r.status == 200 ? engine::Json::Parse(r.body) : std::nullopt;
        if (!answer || !answer->IsObject()) {
            engine::Log::Error("userLevelUp: " + r.body);
            return;
        }
        JsonNode a(*answer);
        // The server's figures replace the local ones; a missing member falls back to the current
        // value.
        userLevel = ProfileJson::Int(a["level"], userLevel);
        xp = ProfileJson::Int(a["xp"], xp);
        if (TopMenu* top = Top()) {
            top->SetUserLvl(userLevel);
            top->SetUserXP(static_cast<float>(xp));
        }
        // The level dimension of the analytics follows the player's level.
        engine::Platform::GameAnalytics()->SetCustomDimension(2, std::to_string(userLevel));
        // Copied because the notice may be shown later, when userLevel can have moved on.
        const int32_t level = userLevel;
        auto showNotice = [level, reward]() {
            if (UiCtrl::ins && UiCtrl::ins->windowLevelUP) UiCtrl::ins->windowLevelUP->Init(level, reward);
        };
        // With an interface the notice is queued behind the upgrade display; without one there is
        // nothing to wait for and it runs at once.
        if (UiCtrl::ins)
            UiCtrl::ins->SetNextShowUpgrade(showNotice);
        else
            showNotice();
    });
}

// Derives the critical damage from all units and reports it. A missing table or an error leaves
// CritDmg as it was and sends nothing.
void profile::CulcCritDmg() {
    UnitDataCTRL* table = UnitDataCTRL::ins;
    if (!table) {
        engine::Log::Error("CulcCritDmg: no unit table in the scene; the critical damage is not reported");
        return;
    }
    try {
        CritDmg = table->GetSword(myUnits);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CulcCritDmg: ") + e.what());
        return;
    }
    UpdateCritDmg();
}

void profile::UpdateCritDmg() {
    engine::Json body = engine::Json::MakeObject();
    body.Set("sword", CritDmg);
    // The answer is ignored: nothing local depends on it, and the value is sent again at the next
    // profile read.
    Send("updateSwordCup", std::move(body), [](const engine::HttpResponse&) {});
}

// ---- Decks and stickers -----------------------------------------------------------------------

std::shared_ptr<Deck> profile::GetActiveDeck() {
    // Matches the deck's own index, not its position in the list. If none matches, a default deck
    // with that index is stored, so the next call returns the same one; it is not sent to the
    // server here.
    for (const std::shared_ptr<Deck>& d : myDeck)
        if (d->index == activeDeckIndex) return d;
    myDeck.push_back(std::make_shared<Deck>(DefultDeck(activeDeckIndex)));
    return myDeck.back();
}

Deck profile::DefultDeck(int32_t i) {
    const UnitName units[] = {UnitName::archer, UnitName::coldMage, UnitName::fireMage, UnitName::lightningMage,
                              UnitName::poisoner};
    std::vector<DeckNode> slots;
    // Slots are numbered from 1 while the array counts from 0: archer takes slot 1 and poisoner
    // slot 5.
    for (int32_t s = 0; s < 5; ++s) slots.emplace_back(s + 1, units[s]);
    return Deck(i, std::move(slots));
}

void profile::DataChangeActiveDeck(int32_t index, BoolCallback callback) {
    Loading(true);
    engine::Json body = engine::Json::MakeObject();
    body.Set("indexDeck", index);
    Send("changeActiveDeck", std::move(body), [this, index, callback](const engine::HttpResponse& r) {
        Loading(false);
        if (r.status == 200) {
            // Switched before the callback, so GetActiveDeck called from there already returns the
            // new deck.
            activeDeckIndex = index;
            if (callback) callback(true);
        } else if (callback) {
            callback(false);
        }
    });
}

void profile::DataChangeDeck(const Deck& deck) {
    Loading(true);
    // Sends the deck as it stands at this moment; the answer is only logged and changes no local
    // deck.
    Send("changeDeck", deck.ToJson(), [this](const engine::HttpResponse& r) {
        if (r.status == 200)
            engine::Log::Debug("changeDeck: " + r.body);
        else
            engine::Log::Debug("Cancel Change Deck");
        Loading(false);
    });
}

void profile::ChangeStickerDeck(StickerName current, StickerName next, BoolCallback callback) {
    auto it = std::find(DeckSticker.begin(), DeckSticker.end(), current);
    if (it == DeckSticker.end()) return;
    // The slot number is remembered because the failure branch restores by position; searching for
    // the new sticker could hit another slot holding the same one.
    const size_t slot = static_cast<size_t>(it - DeckSticker.begin());
    // Swapped before sending, since the request carries all four names and must contain the new
    // one.
    DeckSticker[slot] = next;

    Loading(true);
    engine::Json names = engine::Json::MakeArray();
    for (StickerName s : DeckSticker) names.push_back(EnumText::Name(s));
    engine::Json body = engine::Json::MakeObject();
    body.Set("myDeckStickers", std::move(names));
    Send("changeDeckSticker", std::move(body), [this, slot, current, callback](const engine::HttpResponse& r) {
        Loading(false);
        if (r.status == 200) {
            if (callback) callback(true);
            return;
        }
        DeckSticker[slot] = current;
        if (callback) callback(false);
        engine::Log::Debug("Cancel Change Deck");
    });
}

std::array<StickerName, 4> profile::GetDefultDeckSticker() {
    return {StickerName::WitcherAngry, StickerName::WitcherCry, StickerName::WitcherGang, StickerName::WitcherWink};
}

// ---- Chest slots ------------------------------------------------------------------------------

void profile::AddChest(const Chest& chest) {
    // A refused chest takes no slot and does not count towards the taken total.
    if (chest.chestType() == ChestType::None) {
        engine::Log::Error("AddChest: a chest of no known kind is not taken");
        return;
    }
    chestPrizes.push_back(chest);
    engine::Log::Debug(EnumText::Name(chest.chestType()));
    myMetaData._takedChest = Saturate(int64_t{myMetaData._takedChest} + 1);
}

int32_t profile::FindPlaneIndex() const {
    // Returns the lowest free slot from 0 to 3, or -1 when full: with chests in 0 and 2 it gives
    // 1.
    if (chestPrizes.size() >= 4) return -1;
    for (int32_t i = 0; i < 4; ++i)
        if (!CheckIndexChest(i)) return i;
    return -1;
}

// The pointer leads into chestPrizes, so AddChest and RemChest can invalidate it.
Chest* profile::GetChest(int32_t index) {
    for (Chest& c : chestPrizes)
        if (c._index == index) return &c;
    return nullptr;
}

void profile::RemChest(int32_t index) {
    auto it = std::find_if(chestPrizes.begin(), chestPrizes.end(), [index](const Chest& c) { return c._index == index; });
    // Removing an empty slot does nothing; the other chests keep their slot numbers, as those are
    // stored in the chests.
    if (it != chestPrizes.end()) chestPrizes.erase(it);
}

void profile::StartChest(int32_t index, int32_t endUnix) {
    Chest* chest = GetChest(index);
    if (!chest) {
        engine::Log::Error("StartChest: no chest in slot " + std::to_string(index));
        return;
    }
    chest->_endUnix = endUnix;
}

bool profile::IsCanChestStarted() const {
    const int64_t now = Now();
    // One chest opens at a time: any end time still ahead blocks a new start. A chest ending
    // exactly now no longer blocks.
    return std::none_of(chestPrizes.begin(), chestPrizes.end(), [now](const Chest& c) { return c._endUnix > now; });
}

bool profile::CheckIndexChest(int32_t index) const {
    return std::any_of(chestPrizes.begin(), chestPrizes.end(), [index](const Chest& c) { return c._index == index; });
}

// ---- Purchases --------------------------------------------------------------------------------

bool profile::IsBuyItem(const std::string& sku) const {
    return std::any_of(buy_goods.begin(), buy_goods.end(), [&sku](const IAPData& d) { return d.Sku == sku; });
}

void profile::AddToBuyGods(const ShopData& shopData, const std::string& token) {
    IAPData record;
    record.Sku = shopData.Sku;
    record.Price = shopData.Price;
    record.Count = shopData.Count;
    record.Token = token;
    record.Time = static_cast<int32_t>(Now());  // the server clock, for the recency figure
    buy_goods.push_back(std::move(record));
}

// Counts only purchases recorded in Rial, whatever their sku.
int32_t profile::GetCountBuy() const {
    return static_cast<int32_t>(
        std::count_if(buy_goods.begin(), buy_goods.end(), [](const IAPData& d) { return d.Currency == Currency::Rial; }));
}

int32_t profile::GetEndTimeBuy() const {
    std::vector<const IAPData*> qualifying;
    for (const IAPData& d : buy_goods) {
        // Lowered before matching, so "Starter" and "starter" both qualify.
        std::string sku = Lower(d.Sku);
        if (sku.find("gem") != std::string::npos || sku.find("starter") != std::string::npos ||
            sku.find("packoffer") != std::string::npos)
            qualifying.push_back(&d);
    }
    // 0 is reserved for "never bought"; a real purchase gives at least 1.
    if (qualifying.empty()) return 0;
    std::stable_sort(qualifying.begin(), qualifying.end(),
                     [](const IAPData* a, const IAPData* b) { return a->Time < b->Time; });
    // Started days since the newest qualifying purchase: 3600 seconds gives 1, 86400 gives 2,
    // 90000 gives 2. A purchase stamped ahead of the clock, or a missing clock, counts as no time
    // passed and gives 1.
    const int64_t elapsed = std::max<int64_t>(0, Now() - qualifying.back()->Time);
    return static_cast<int32_t>(elapsed / 86400 + 1);
}

// ---- Tournament, trophies, invitations --------------------------------------------------------------

TournamentClassicUser* profile::GetTournamentUser(int32_t index) {
    for (TournamentClassicUser& t : classicTour)
        if (t.Index == index) return &t;
    return nullptr;
}

void profile::RefreshTournamentUser(const JsonNode& json) {
    // An answer without an index addresses record 0. Only existing records are updated; an unknown
    // index is logged and adds nothing.
    TournamentClassicUser* record = GetTournamentUser(ProfileJson::Int(json["index"], 0));
    if (!record) {
        engine::Log::Error("RefreshTournamentUser: no tournament record " + JsonText(json["index"]));
        return;
    }
    record->Clone(json);
}

void profile::UpdateTournamentUser(const JsonNode& array) {
    // Replaces the whole list, so pointers from GetTournamentUser do not survive it.
    classicTour.clear();
    for (size_t i = 0; i < ProfileJson::Count(array); ++i) classicTour.emplace_back(array[i]);
}

void profile::ChangeCup() {
    TopMenu* top = Top();
    // The record only ever rises here: a cup of 900 against a maximum of 1000 changes nothing,
    // 1100 becomes the new maximum.
    if (top && top->cup > Arena.MaxCup) Arena.MaxCup = top->cup;
}

void profile::SetInvitedFriendCollection(const JsonNode& array) {
    // The server's list replaces the old one; a node without elements leaves it empty.
    InvitedFriendCollection.clear();
    for (size_t i = 0; i < ProfileJson::Count(array); ++i) InvitedFriendCollection.emplace_back(array[i]);
}

}  // namespace game
