/*
 * Turns designed prize lists into concrete lines and hands rolled lines to the player. GetPrize
 * fetches a chest's raw list, CalcPrize rolls it without touching the input or the profile, and
 * TakePrize grants the result. The order matters: TakePrize accepts card lines only when they name
 * a unit, so a list with rarity lines has to go through CalcPrize first. The table and the profile
 * are reached through global instances that may be absent, so each use checks for null.
 */
#include "shop/ChestCTRL.h"

#include <array>
#include <string>

#include "backend/profile.h"
#include "battle/actors/HeroType.h"
#include "cards/StickerName.h"
#include "data/DataController.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/Rarity.h"
#include "data/UnitName.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "shell/Authorization.h"
#include "shell/MainCtrl.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/CollectionController.h"
#include "shop/UnitChooser.h"

namespace game {
namespace {

// The repeated entry is the weighting: draws 0 and 1 both give Trainer, so the odds are 2 in 4 for
// Trainer and 1 in 4 each for Arash and Hadi.
constexpr std::array<HeroType, 4> kHeroDraw = {HeroType::Trainer, HeroType::Trainer, HeroType::Arash, HeroType::Hadi};

// The amount of the first coin line of the Steel chest; none when the table has no such line.
std::optional<int32_t> SteelCoins() {
    DataController* hub = DataController::instance;
    if (!hub || !hub->ChestData) return std::nullopt;
    ChestData* steel = hub->ChestData->GetChest(ChestType::Steel);
    if (!steel) return std::nullopt;
    // Stops at the first coin line, so later coin lines of the Steel chest have no influence.
    for (const Prize& line : hub->ChestData->GetChestPrize(ChestType::Steel))
        if (line.Type() == PrizeType::coin) return line.Count();
    return std::nullopt;
}

// Points into the Authorization instance and owns nothing; null while there is no instance, so
// callers must check.
profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

}  // namespace

std::optional<std::vector<Prize>> ChestCTRL::CalcPrize(const std::vector<Prize>& prizes, ChestType type,
                                                       bool isPreview) {
    std::vector<Prize> result;
    for (const Prize& line : prizes) {
        switch (line.Type()) {
        case PrizeType::coin: {
            Prize coin = line;
            // The factor is set on the copy, which leaves the caller's line as designed. Without a
            // Steel amount the line keeps the factor it came with.
            if (coin.Data() == "Chest")
                if (auto factor = SteelCoins()) coin.Factor = Decimal(*factor);
            result.push_back(std::move(coin));
            break;
        }
        case PrizeType::card: {
            // A preview leaves before the name is looked up, so it shows the rarity itself and
            // cannot fail on an unknown name.
            if (isPreview) {
                result.push_back(line);
                break;
            }
            const std::string data = line.Data();
            // Rarity is tried first, so a name found in both enumerations would count as a rarity.
            if (auto rarity = EnumText::FindMember<Rarity>(data)) {
                // Without a profile the chooser still runs, with an empty list of owned units.
                std::vector<UnitName> owned;
                if (const profile* user = User())
                    for (const myUnit& unit : user->SelectUnitWithType(*rarity)) owned.push_back(unit._unit);
                for (Prize& card : UnitChooser(std::move(owned), *rarity, type).GetPrizes(line.Count()))
                    result.push_back(std::move(card));
            } else if (auto unit = EnumText::FindMember<UnitName>(data)) {
                // The -1 is a placeholder; the loop at the end numbers the line.
                result.emplace_back(-1, PrizeType::card, line.Count(), EnumText::Name(*unit));
            } else {
                engine::Log::Error("Prize roll: the card line's data \"" + data + "\" is neither a rarity nor a unit");
                // One bad card line discards the whole roll, including lines already converted, so
                // a caller never gets a partial prize.
                return std::nullopt;
            }
            break;
        }
        case PrizeType::Chest:
            break;
        case PrizeType::Hero: {
            // The draw is used directly as an array index, so Range must leave out its upper
            // bound: 0 to 3 for four entries.
            const int draw = engine::Random::Range(0, static_cast<int>(kHeroDraw.size()));
            const HeroType hero = kHeroDraw[static_cast<size_t>(draw)];
            result.emplace_back(-1, PrizeType::Hero, 1, EnumText::Name(hero));
            break;
        }
        default:
            result.push_back(line);
            break;
        }
    }
    // Numbering waits until here because lines can multiply or vanish: a coin line, a rarity line
    // dealt to three units, a chest line and a gem line become five lines, indexed 0 to 4.
    for (size_t i = 0; i < result.size(); ++i) result[i].SetIndex(static_cast<int32_t>(i));
    return result;
}

std::vector<Prize> ChestCTRL::GetPrize(ChestType type) const {
    DataController* hub = DataController::instance;
    if (!hub || !hub->ChestData) {
        engine::Log::Error("GetPrize: no chest table for " + EnumText::Name(type));
        return {};
    }
    return hub->ChestData->GetChestPrize(type);
}

std::string ChestCTRL::GetResorse(ChestType type) const {
    DataController* hub = DataController::instance;
    return hub && hub->ChestData ? hub->ChestData->GetResorse(type) : std::string();
}

// Nothing here remembers an earlier grant, so each rolled list must be passed once.
void ChestCTRL::TakePrize(const std::vector<Prize>& prizes) {
    CollectionController* flyIn = CollectionController::instance;
    if (flyIn) flyIn->ChangeActive(false);
    profile* user = User();
    UiCtrl* ui = UiCtrl::ins;
    TopMenu* top = ui ? ui->topMenu.get() : nullptr;
    // The coins and gems of an opened chest come out of its slot.
    std::optional<engine::Vector3> start;
    // Without a menu or an opening slot the start stays empty and the fly-ins are still queued.
    if (const MainCtrl* menu = ui ? ui->mainCtrl.get() : nullptr)
        if (const engine::Transform* slot = menu->GetPosChestIsOpen()) start = slot->position();
    for (const Prize& line : prizes) {
        switch (line.Type()) {
        case PrizeType::coin:
        case PrizeType::gem:
            if (flyIn) {
                const TypeParticle kind = line.Type() == PrizeType::coin ? TypeParticle::Coin : TypeParticle::Gem;
                flyIn->AddTask(NodeInstantiateCollecting(kind, line.Count(), start));
            }
            else
                engine::Log::Error("Prize grant: no fly-in layer for " + EnumText::Name(line.Type()));
            break;
        case PrizeType::card: {
            auto unit = EnumText::FindMember<UnitName>(line.Data());
            // None can be a successful match, so it is excluded separately from a failed lookup.
            if (!unit || *unit == UnitName::None) {
                engine::Log::Error("Prize grant: the card line names no unit: \"" + line.Data() + "\"");
                break;
            }
            if (user) user->AddCardToUnit(*unit, line.Count());
            break;
        }
        case PrizeType::Crystal:
            // The profile's crystals are written directly only when there is no top bar to go
            // through.
            if (top)
                top->AddCrystal(line.Count());
            else if (user)
                user->Crystal += line.Count();
            break;
        case PrizeType::Sticker:
            if (user) user->AddSticker(ExtensionMethods::ToEnum(line.Data(), StickerName::None));
            break;
        case PrizeType::Hero:
            if (user) user->AddCardToHero(ExtensionMethods::ToEnum(line.Data(), HeroType::None), line.Count());
            break;
        default:
            break;
        }
    }
}

}  // namespace game
