#pragma once
// The hard strategy's view of the board: three counts (units on the bot's board, enemies on its
// route, its mana) each sorted into one crisp class by the largest of three membership curves set
// in the scene; on equal degrees the higher class wins.
#include <cstdint>

#include "ai/FuzzyMembership.h"
#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Object.h"

namespace game {

class AICTRL;
class EnergyCTRL;
class OppCTRL;
class WaveCTRL;

class FuzzySystem : public engine::Behaviour {
public:
    static inline FuzzySystem* Instance = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // Fills the links that are still empty.
    void Init();

    FuzzyMembership GetUnitDesirability();
    FuzzyMembership GetEnemyDesirability();
    FuzzyMembership GetManaDesirability();
    FuzzyMembership CalcUnitDesirability(float count) const;
    FuzzyMembership CalcEnemyDesirability(float count) const;
    FuzzyMembership CalcManaDesirability(float count) const;

    // Reads the nine curves from {"Curve_UnitCountFew": curve, ...} (the engine's curve form); a
    // curve the node lacks is kept, a malformed one is logged and skipped.
    void SetCurves(const engine::Json& curves);

    engine::AnimationCurve Curve_UnitCountFew, Curve_UnitCountNormal, Curve_UnitCountLot;
    engine::AnimationCurve Curve_EnemyCountFew, Curve_EnemyCountNormal, Curve_EnemyCountLot;
    engine::AnimationCurve Curve_ManaStateLow, Curve_ManaStateOk, Curve_ManaStateMore;

    engine::Ref<game::AICTRL> AICTRL;
    engine::Ref<game::OppCTRL> OppCTRL;
    engine::Ref<game::EnergyCTRL> EnergyCTRL;
    engine::Ref<game::WaveCTRL> WaveCTRL;

private:
    static FuzzyMembership Classify(float few, float normal, float lot, FuzzyMembership fewClass,
                                    FuzzyMembership normalClass, FuzzyMembership lotClass);
};

}  // namespace game
