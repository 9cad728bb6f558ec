#pragma once
// The player's profile: the client's in-memory copy of the server account. It is filled from the
// "profile" object of each "getUserProfile" answer and changed afterwards only through its
// request operations (which apply a change when the server accepts it, or as each operation says)
// and through local grants that mirror prizes the server has already granted.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/AchievementProfile.h"
#include "backend/ArenaProfile.h"
#include "backend/Chest.h"
#include "backend/Deck.h"
#include "backend/MetaData.h"
#include "backend/MyHero.h"
#include "backend/SeasionProfile.h"
#include "backend/Social.h"
#include "backend/myQuest.h"
#include "backend/myUnit.h"
#include "battle/actors/HeroType.h"
#include "cards/StickerName.h"
#include "data/JsonNode.h"
#include "data/Rarity.h"
#include "data/UnitName.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "progression/TournamentClassicUser.h"
#include "shop/IAPData.h"
#include "shop/ShopData.h"
#include "social/InvitedFriend.h"

namespace engine {
struct HttpResponse;
}

namespace game {

class BattelePassUser;
class QuestDesing;
class TopMenu;
class UnitCard;

class profile {
public:
    using BoolCallback = std::function<void(bool)>;

    static constexpr const char* KEY_SEASION = "ShowLastSeasionID";

    profile();

    // ---- Reading ---------------------------------------------------------------------------
    // Fills the profile from the "profile" object of the "getUserProfile" answer. The answer is
    // read into a scratch copy first; only a complete read replaces this profile, and only then
    // do the reading's follow-ups run (the name label, the hero repair requests, the critical
    // damage report, the daily quest schedule, the league-welcome mark and the end-of-season
    // popup). Returns false, with an error log, when the object cannot be read: the profile is
    // then unchanged and the caller reports a network problem.
    bool Init(const JsonNode& js);
    // Loads the saved new-card marks (the start-up chain runs it before asking for the remote
    // configuration).
    void InitNewCard();
    // The season-pass record of the current season, held by the trophy road; nullptr before a season.
    BattelePassUser* BattelePass() const;

    // ---- Units, heroes and level: queries ---------------------------------------------------
    bool CheckMyUnits(UnitName unit) const { return FindUnit(unit) != nullptr; }
    // The first record of the unit, or nullptr.
    myUnit* GetUnit(UnitName unit);
    int32_t GetUnitCard(UnitName unit) const;
    // The owned card level; for a unit not owned, the card level of its first level row.
    int32_t GetUnitLvl(UnitName kind) const;
    int32_t GetUnitLvlIncBace(UnitName kind) const { return GetUnitLvl(kind); }
    // Level minus the unit's first card level when owned; 0 when not owned.
    int32_t GetUnitIndexLvl(UnitName kind) const;
    // The owned units of that rarity, in profile order.
    std::vector<myUnit> SelectUnitWithType(Rarity rarity) const;
    std::vector<myUnit> GetUnitCollection(Rarity rarity) const { return SelectUnitWithType(rarity); }
    // The names of all owned units, in profile order.
    std::vector<UnitName> GetUnitCollection() const;
    int32_t GetCountRarity(Rarity rarity) const;
    bool HasHero(HeroType hero) const { return FindHero(hero) != nullptr; }
    bool HasExistHero(HeroType hero) const { return HasHero(hero); }
    // The owned hero's level; 1 when not owned.
    int32_t GetHeroLvl(HeroType hero) const;
    // The hero's record, or nullptr.
    MyHero* GetHeroData(HeroType hero);
    // The owned heroes, in myHero order, whose spare cards reach the hero table's needUnlock or
    // whose level is above 0. Without the hero table, or for a hero it lacks, only the level counts.
    std::vector<MyHero> GetHeroUnlocked() const;

    // ---- Units, heroes and level: local grants ------------------------------------------------
    // Owned: every record of the unit gets the cards; not owned: AddUnit.
    void AddCardToUnit(UnitName unit, int32_t card);
    // A new record with card - 1 spare cards at the unit's base level, re-sorted into the units and
    // marked as a new card.
    void AddUnit(UnitName unit, int32_t card);
    // Owned: the hero's spare cards grow; not owned: a record at level 0 with the cards.
    void AddCardToHero(HeroType hero, int32_t count);
    void HeroLevelUp(HeroType hero, int32_t n);
    // The owned unit's level + 1, spare cards - card, then AddXP of the new level's experience.
    void LvlUpUnit(UnitName unit, int32_t card);
    // Queues the experience fly-in and asks for a player level-up when the experience reaches the
    // need of the current level ("UserLevelsXp").
    void AddXP(int32_t value);
    // Units of rarity common, rare, epic, Legendary in that order, each group in its previous order;
    // units whose rarity the unit table does not know are dropped.
    void SortUnit();

    // ---- Units, heroes and level: requests ----------------------------------------------------
    // "addHero" {"heroId"} unless the hero is owned; on success the hero is added at level 1.
    void RequestAddHero(HeroType hero, std::function<void()> afterDone = nullptr);
    // "lvlUpHero" {"heroId"}; a hero not owned is asked for with RequestAddHero instead.
    void RequestAddLevelHero(HeroType hero);
    // "changeHero" {"heroId"}; on success selectHero is the hero.
    void RequestChangeHero(HeroType hero);
    // "addCardToUnit" {"unit", "card"}; on success the cards are added; the callback gets the outcome.
    void DataAddCardToUnit(UnitName unit, int32_t card, BoolCallback callback);
    // The card level-up: opens the upgrade page, sends "lvlUpUnit"; on success applies the level,
    // the experience and the wallet changes; on failure the network-problem message re-sends it.
    void DataLvlUpUnit(UnitCard* unitCard, UnitName unit, int32_t card, int32_t coin, BoolCallback callback);
    // Pays the level's coin reward at once and sends "userLevelUp" {"xpNeed", "coin"}; a request
    // while one is unanswered is held back (no second reward).
    void UserLevelUp(int32_t xpNeed);
    // CritDmg from the owned units, then UpdateCritDmg.
    void CulcCritDmg();
    // "updateSwordCup" {"sword": CritDmg}; the answer is ignored.
    void UpdateCritDmg();

    // ---- Decks and stickers ---------------------------------------------------------------
    // The deck whose index is activeDeckIndex; a default deck with that index is appended first
    // when there is none. The stored deck itself: changing its slots changes the profile's deck.
    // A holder keeps it alive through later appends and profile readings (which store new decks).
    std::shared_ptr<Deck> GetActiveDeck();
    // A new deck with that index and the five default units at slot level 0.
    static Deck DefultDeck(int32_t i = 0);
    // "changeActiveDeck" {"indexDeck"}; the index changes on success only.
    void DataChangeActiveDeck(int32_t index, BoolCallback callback);
    // "changeDeck" with the deck's JSON; the local change is kept whatever the answer.
    void DataChangeDeck(const Deck& deck);
    // Replaces the first deck sticker `current` by `next` at once and saves all four
    // ("changeDeckSticker"); a failure puts `current` back. Nothing happens when no slot holds it.
    void ChangeStickerDeck(StickerName current, StickerName next, BoolCallback callback);
    static std::array<StickerName, 4> GetDefultDeckSticker();
    void AddSticker(StickerName sticker) { StickerCollection.push_back(sticker); }

    // ---- Quest schedule and quest requests ------------------------------------------------
    // A failed "QuestSetCurrent", "QuestResetGiven" or "QuestAddValue" is sent again after a pause,
    // up to three attempts in all; then the network-problem message, whose OK starts it again.

    // A wall-clock reading with its offset from UTC (seconds); the instant is clock - offset.
    struct QuestEndTime {
        int64_t clock = 0;
        int32_t offset = 0;
        int64_t Instant() const { return clock - offset; }
    };

    // Decides whether a new daily quest set is due and asks the quest generator for it.
    void TakeNewQuest();
    // A seasonal set when there is no seasonal quest, or when the set started on a UTC date
    // before the date of the seasonal end's wall-clock reading.
    void TakeNewQuestSeasonal();
    // Seasonal: now moved to the coming Monday (today when it is one), plus two days, at the
    // offset -3 h (UTC dates and hours, server clock). Any other family: now at offset 0.
    QuestEndTime GetEndDateTimeQuest(QuestType type) const;
    // Newcomer mode on ("FirstQuest" = "true"), then the newcomer quests are handed out.
    void TakeFirstDay();
    // A new daily set from the quest generator.
    void TakeQuest();
    // A new seasonal set from the quest generator.
    void TakeQuestSeasonal(bool isSave);
    // "QuestResetGiven" with every given id; on success they leave `given` and `completion` runs.
    void DeleteAllGiven(std::function<void()> completion);
    // "QuestSetCurrent" {"currentQuest": [design JSON], "version": 1} under the loading overlay;
    // an answer with a "quest" object replaces the quest record and rebuilds the quest page
    // (Init, Close, Refresh). `types` is not sent.
    void QuestSetCurrent(const std::vector<std::shared_ptr<QuestDesing>>& designs, bool isSave,
                         const std::vector<QuestType>& types);
    // "QuestResetGiven" for the fully given packs of the family; nothing to reset calls back at
    // once. On success the ids leave `given` and the callback gets true.
    void QuestResetGiven(QuestType type, BoolCallback callback);
    // The claim of a quest's prize: the prizes rolled, "QuestTakenPrize" {"prizes", "questId"}
    // under the loading overlay. "taken" shows a toast and nothing else; success hands
    // "battlepassRes" to the trophy road (or drops the first pass-point line when it is absent or
    // "ended"), marks the quest claimed, opens the prize summary and runs `action`; a failure
    // asks through the network-problem message, whose OK claims again.
    void QuestTakenPrize(const Quest& quest, std::function<void()> action);
    void QuestTakenPrize(QuestType type, int32_t id, std::function<void()> action);
    // "QuestAddValue" {"questId": the first design with that goal (-1 for none), "num"}; on
    // success the quest generator adds the value to its quest of that goal.
    void QuestAddValue(QuestVar var, int32_t value);

    // ---- Chest slots ----------------------------------------------------------------------
    // Appends the chest (a chest of no known kind is refused with an error log) and counts it.
    void AddChest(const Chest& chest);
    // The smallest free slot 0 to 3; -1 when four chests are held.
    int32_t FindPlaneIndex() const;
    Chest* GetChest(int32_t index);
    void RemChest(int32_t index);
    // Sets the unlock end of the held chest in that slot (logged and ignored when none is held).
    void StartChest(int32_t index, int32_t endUnix);
    // True when no held chest unlocks at the moment (server clock).
    bool IsCanChestStarted() const;
    bool CheckIndexChest(int32_t index) const;

    // ---- Purchases ------------------------------------------------------------------------
    // A purchase record with exactly this product id exists.
    bool IsBuyItem(const std::string& sku) const;
    // Appends a purchase record of the item, stamped with the server clock.
    void AddToBuyGods(const ShopData& shopData, const std::string& token = "");
    // The purchases paid in Rial.
    int32_t GetCountBuy() const;
    // Whole days since the last gem, starter or pack-offer purchase plus one (server clock); 0
    // when there is none.
    int32_t GetEndTimeBuy() const;

    // ---- Tournament, trophies, invitations ------------------------------------------------------
    TournamentClassicUser* GetTournamentUser(int32_t index);
    void AddTournamentUser(const JsonNode& json) { classicTour.emplace_back(json); }
    // Overwrites the record whose index is json "index" (logged and ignored when none is held).
    void RefreshTournamentUser(const JsonNode& json);
    // Replaces the tournament records with one per element of the array.
    void UpdateTournamentUser(const JsonNode& array);
    // Arena.MaxCup rises to the top bar's trophy count when that is higher.
    void ChangeCup();
    // Replaces the invitation records with one per element of the array.
    void SetInvitedFriendCollection(const JsonNode& array);

    // ---- Fields ---------------------------------------------------------------------------
    std::string userId;
    std::string userName;
    std::string nam;
    bool isban = false;
    std::string notifId;
    std::string deviceSn;
    std::optional<std::string> shareId;
    std::string shareIdV2;
    std::string metrixUserId;
    std::vector<std::string> GiftCode;
    int32_t userLevel = 0;
    int32_t xp = 0;
    int32_t coin = 0;
    int32_t gem = 0;
    int32_t Crystal = 0;
    int32_t CritDmg = 0;
    int32_t KZD_KillLeaderBoard = 0;
    int32_t Cup = 0;
    int32_t activeDeckIndex = 0;
    std::vector<std::shared_ptr<Deck>> myDeck;  // never holds a null entry
    std::array<StickerName, 4> DeckSticker{StickerName::None, StickerName::None, StickerName::None, StickerName::None};
    std::vector<StickerName> StickerCollection;
    HeroType selectHero = HeroType::Trainer;
    std::vector<MyHero> myHero;
    std::vector<myUnit> myUnits;
    MetaData myMetaData;
    myQuest _myQuest;
    std::vector<IAPData> buy_goods;
    std::vector<Chest> chestPrizes;
    game::Social Social;
    AchievementProfile Achievement;
    ArenaProfile Arena;
    SeasionProfile lastSeasion;
    std::vector<TournamentClassicUser> classicTour;
    std::vector<InvitedFriend> InvitedFriendCollection;
    std::vector<int32_t> lsCoin;
    std::vector<int32_t> UserLevelsXp;

private:
    // A token that callbacks of requests check: a copy of the profile gets its own, and
    // assignment keeps the target's, so answers reach only the profile that sent the request.
    struct LifeToken {
        std::shared_ptr<char> token = std::make_shared<char>();
        LifeToken() = default;
        LifeToken(const LifeToken&) : token(std::make_shared<char>()) {}
        LifeToken& operator=(const LifeToken&) { return *this; }
    };
    using AnswerHandler = std::function<void(const engine::HttpResponse&)>;

    void Read(const JsonNode& js);
    void AfterRead();
    void ShowLastSeasion();
    // Sends a server function through the backend; the handler runs on the main thread while
    // this profile exists (at once with a failed answer when no backend is in the scene).
    void Send(const std::string& name, engine::Json body, AnswerHandler handler);
    void SendDeleteAllGiven(std::vector<int32_t> ids, std::function<void()> completion, int attempt);
    void SendQuestSetCurrent(engine::Json body, int attempt, std::function<void()> restart);
    void SendQuestResetGiven(QuestType type, BoolCallback callback, int attempt);
    void SendQuestAddValue(QuestVar var, int32_t value, int attempt);
    // After a failed quest request: again(attempt + 1) after a pause while attempts remain, else
    // the network-problem message, whose OK runs `restart`.
    void RetryQuestRequest(int attempt, std::function<void(int)> again, std::function<void()> restart);
    void LoadUserLevelsXp();
    TopMenu* Top();
    // Coins through the wallet of the top bar, or straight into the profile without one.
    void WalletAddCoin(int32_t n);
    void WalletDecCrystal(int32_t n);
    void ShowNetworkProblem(std::function<void(bool)> onAnswer);
    void Loading(bool show);

    const myUnit* FindUnit(UnitName kind) const;
    const MyHero* FindHero(HeroType hero) const;

    engine::Ref<TopMenu> topMenu;
    bool userLevelUpInFlight = false;
    LifeToken life;
};

}  // namespace game
