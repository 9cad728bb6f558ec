#pragma once
// Holder of the season-pass definition and the rules the screen and the menu tile read: the
// season's phase and day on the server clock, which days have come, and which prize of each
// track the player may claim next. The scene's one instance is SeasonPassDataCTRL::Instance.
#include <cstdint>
#include <memory>

#include "data/JsonNode.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "progression/SeasonPassData.h"
#include "progression/SeasonPassPrizeType.h"

namespace game {

class BattelePassUser;
class SeasonPassCTRL;

class SeasonPassDataCTRL : public engine::Behaviour {
public:
    static inline SeasonPassDataCTRL* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Builds the definition from the remote configuration's "battlePass". Without the key (or
    // without a configuration) the definition keeps its defaults, which read as a season that has
    // ended and has no steps; a warning says so.
    void Init();
    // Builds and installs the definition from a JSON node.
    void SetMeta(const JsonNode& _js);
    // True once Init or SetMeta has run.
    bool IsLoaded() const { return loaded_; }

    // ---- Time, on the server clock (UnixTimeCtrl::Now_unix) -------------------------------------
    bool IsWillStart() const;  // now < startUnix
    bool IsEnd() const;        // endUnix < now
    // Neither: the second of endUnix itself still counts as started.
    bool IsStarted() const { return !IsWillStart() && !IsEnd(); }
    // (now - startUnix) / 86400 truncated toward zero: 0 in the first 24 hours and also in the 24
    // hours before the start.
    int32_t SeasonDay() const;

    // ---- Steps (the record's currentStep where one is read) -------------------------------------
    // The Index of the day that holds the step numbered `_step`; -1 when no step has that number.
    int32_t GetIndexDayStep(int32_t _step) const;
    // SeasonDay >= the day of that step: the step's day has come.
    bool IsDayOver(int32_t _step) const;
    bool CanAddPoint() const;
    // The step numbered currentStep + 1, or null.
    const SeasonStepUIData* GetNextStep() const;
    // That step's point; 1 when no step has the number.
    int32_t GetNeedPointFromStep(int32_t _step) const;
    // The point of the step numbered currentStep; 0 when none.
    int32_t GetCurrentNeedPoint() const;
    // currentStep >= _index: the step is reached.
    bool IsFullStep(int32_t _index) const;
    // SeasonDay >= _index and the step is reached.
    bool IsUnLock(int32_t _index) const;

    // ---- Claims, per track ----------------------------------------------------------------------
    // The track's next claim: 1 with nothing claimed, else the last entry of its list plus 1.
    static int32_t NextClaim(const BattelePassUser* user, SeasonPassPrizeType _type);
    // `_index` is the track's next claim: prizes are claimed strictly in step order, one at a time.
    bool IsMyTurnToCollect(int32_t _index, SeasonPassPrizeType _type) const;
    bool CanTakePrize(int32_t _index, SeasonPassPrizeType _type) const;
    // A prize waits on either track: its next claim is a step from 1 to currentStep.
    bool HasPrize() const;
    bool IsUserDoubeX2() const;

    // ---- What the rules read --------------------------------------------------------------------
    // The definition (its defaults until Init).
    const SeasonPassData& Data() const { return *data; }
    // The player's record, read through the profile on each use (the season record may be
    // replaced; the pass record inside it is not); null while the player has none.
    static BattelePassUser* SeasonPassUser();
    // The season-pass screen of the hub; null when the scene has none.
    static game::SeasonPassCTRL* SeasonPassCTRL();
    // The server clock's now; 0 without a clock.
    static int32_t Now();

    std::shared_ptr<SeasonPassData> data = std::make_shared<SeasonPassData>();

private:
    int32_t CurrentStep() const;
    bool loaded_ = false;
};

}  // namespace game
