/*
 * Sorts the bot's unit count, enemy count and mana into crisp classes. Each Get method fills the
 * links, takes a number from the bot controller and hands it to the matching Calc method, which
 * evaluates three curves and lets Classify pick the winner. The Calc methods use only the curves,
 * so they work without any controller.
 */
#include "ai/FuzzySystem.h"

#include <string>

#include "ai/AICTRL.h"
#include "battle/OppCTRL.h"
#include "battle/WaveCTRL.h"
#include "engine/Log.h"

namespace game {

// The opponent side must be found first, since the bot and mana links are taken from it. Links
// already set are left alone.
void FuzzySystem::Init() {
    if (!OppCTRL) OppCTRL = game::OppCTRL::ins;
    if (!AICTRL && OppCTRL) AICTRL = OppCTRL->_AICTRL;
    if (!EnergyCTRL && OppCTRL) EnergyCTRL = OppCTRL->_EnergyCTRL;
    if (!WaveCTRL) WaveCTRL = game::WaveCTRL::instance;
}

// Testing from the highest class down with >= settles ties upwards: degrees 0.5, 0.5 and 0.2 give
// the normal class. Three equal degrees, including all zeros, give the lot class.
FuzzyMembership FuzzySystem::Classify(float few, float normal, float lot, FuzzyMembership fewClass,
                                      FuzzyMembership normalClass, FuzzyMembership lotClass) {
    if (lot >= normal && lot >= few) return lotClass;
    if (normal >= few) return normalClass;
    return fewClass;
}

FuzzyMembership FuzzySystem::CalcUnitDesirability(float count) const {
    return Classify(Curve_UnitCountFew.Evaluate(count), Curve_UnitCountNormal.Evaluate(count),
                    Curve_UnitCountLot.Evaluate(count), FuzzyMembership::FewUnit, FuzzyMembership::NormalUnit,
                    FuzzyMembership::LotUnit);
}

FuzzyMembership FuzzySystem::CalcEnemyDesirability(float count) const {
    return Classify(Curve_EnemyCountFew.Evaluate(count), Curve_EnemyCountNormal.Evaluate(count),
                    Curve_EnemyCountLot.Evaluate(count), FuzzyMembership::FewEnemy, FuzzyMembership::NormalEnemy,
                    FuzzyMembership::LotEnemy);
}

FuzzyMembership FuzzySystem::CalcManaDesirability(float count) const {
    return Classify(Curve_ManaStateLow.Evaluate(count), Curve_ManaStateOk.Evaluate(count),
                    Curve_ManaStateMore.Evaluate(count), FuzzyMembership::LowMana, FuzzyMembership::NormalMana,
                    FuzzyMembership::HighMana);
}

// Init runs on each query, so a controller that was not there earlier is picked up later. Until
// then the count is taken as 0 and still classified.
FuzzyMembership FuzzySystem::GetUnitDesirability() {
    Init();
    return CalcUnitDesirability(static_cast<float>(AICTRL ? AICTRL->GetUnitsCountInGround() : 0));
}

FuzzyMembership FuzzySystem::GetEnemyDesirability() {
    Init();
    return CalcEnemyDesirability(static_cast<float>(AICTRL ? AICTRL->GetEnemyCount() : 0));
}

// The curves receive the mana amount itself, unlike FuzzyHandler, whose mana curves take a
// percentage of a price. Curves cannot be swapped between the two without rescaling.
FuzzyMembership FuzzySystem::GetManaDesirability() {
    Init();
    return CalcManaDesirability(static_cast<float>(AICTRL ? AICTRL->GetCurrentMana() : 0));
}

void FuzzySystem::SetCurves(const engine::Json& curves) {
    struct Named {
        const char* name;
        engine::AnimationCurve* curve;
    };
    // Pairs each configuration name with the member it fills; a new curve needs an entry here to
    // be loaded.
    const Named all[] = {{"Curve_UnitCountFew", &Curve_UnitCountFew},   {"Curve_UnitCountNormal", &Curve_UnitCountNormal},
                         {"Curve_UnitCountLot", &Curve_UnitCountLot},   {"Curve_EnemyCountFew", &Curve_EnemyCountFew},
                         {"Curve_EnemyCountNormal", &Curve_EnemyCountNormal},
                         {"Curve_EnemyCountLot", &Curve_EnemyCountLot}, {"Curve_ManaStateLow", &Curve_ManaStateLow},
                         {"Curve_ManaStateOk", &Curve_ManaStateOk},     {"Curve_ManaStateMore", &Curve_ManaStateMore}};
    for (const Named& n : all) {
        // A node that is not an object counts as lacking all the names, so the present curves
        // stay.
        const engine::Json* node = curves.IsObject() ? curves.find(n.name) : nullptr;
        if (!node) continue;
        std::string error;
        if (std::optional<engine::AnimationCurve> curve = engine::AnimationCurve::FromJson(*node, &error))
            *n.curve = std::move(*curve);
        else
            engine::Log::Error(std::string("FuzzySystem: curve ") + n.name + ": " + error);
    }
}

}  // namespace game
