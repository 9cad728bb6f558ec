#pragma once
// The scripted first match: 43 numbered steps (a welcome and four chapters, each opened by a
// banner) that show a dialog, frame a part of the screen under a dark overlay with a pointing
// hand, place the player's units, send enemy batches and hand over to the next step on a tap, at
// the end of a batch or after a wait. This class holds the script's state and the machinery the
// steps share: the step prologue and its analytics, the dialog, the overlay, the create-unit
// button's pulse, scripted placing, the enemy batches, the banners and the merge hint.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/EnemyType.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorial/Tutorial.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace game {

class ABTestHndlr;
class DebugCTRL;
class EnemyAttackCtrl;
class GameCTRL;
class Hero;
class NodeTutorial;
class OppCTRL;
class StepCTRL;
class TutorialNameStep;
class Unit;
class UnitCreator;
class WaveCTRL;
class initFlurry;

class TutorialCTRL : public engine::Behaviour {
public:
    static inline TutorialCTRL* ins = nullptr;

    // Analytics keys.
    static constexpr const char* KEY_NAME_EVENT = "Onboarding";
    static constexpr const char* KEY_NAME_NAME = "tutorialName";
    static constexpr const char* KEY_NAME_NAMESTEP = "Step_Name";
    static constexpr const char* KEY_NAME_NAMBERSTEP = "Step_Number";
    static constexpr const char* KEY_NAME_ACTION = "Action";
    static constexpr const char* KEY_NAME_COUNTCLICK = "Count_Click";
    static constexpr const char* KEY_NAME_NUMBER = "tutorialNumber";
    // The script's timings, seconds.
    static constexpr float kBannerSeconds = 2.5f;
    static constexpr float kArmSeconds = 0.2f;
    static constexpr float kPulseDelay = 0.5f;
    static constexpr float kPulseRest = 1.2f;
    static constexpr float kPulseHalf = 0.3f;
    static constexpr float kPulseScale = 0.85f;
    static constexpr float kHintSeconds = 0.5f;
    static constexpr int kLastStep = 42;

    void Awake() override;
    // UI input and the time scale are given back when the tutorial is hidden (the end of the
    // match) or goes away.
    void OnDisable() override { GiveBack(); }
    void OnDestroy() override;

    // ---- Entry points -------------------------------------------------------------------------------
    // Once per tutorial match (from the match controller's start): sets up and runs step 0.
    void init();
    // A tap on the overlay's frame: the pending dialog action, then the step's tap handler.
    void actiomClick();
    // A tap on the dark background: only while a dialog action is pending; then as actiomClick.
    // Either entry dispatches once per tap: what was pending when the tap came runs at most once,
    // and a handler installed during the tap waits for the next tap.
    void ClickOnDialog();
    // The tutorial's create-unit button: a normal spawn while placing is allowed.
    void ClickBtnCreateUnit();

    // ---- The script: the welcome, then chapters 1 to 4 ----------------------------------------------
    void Step1_0();
    void Step1_1();
    void Step1_2();
    engine::Routine Step1_3(float delay);
    void Step1_4();
    void Step1_5();
    void Step1_6();
    void Step1_7();
    void Step1_8();
    engine::Routine Step1_9(float delay);
    void Step1_10();
    engine::Routine Step2_11(float delay);
    void Step2_12();
    engine::Routine Step2_13();
    void Step2_14();
    void Step2_15();
    void Step2_16();
    engine::Routine Step2_17();
    void Step2_18();
    void Step2_19();
    engine::Routine Step2_20(float delay);
    engine::Routine Step2_21(float delay);
    void Step2_22();
    void Step2_23();
    void Step2_24();
    void Step2_25();
    void Step3_26();
    engine::Routine Step3_27(float delay);
    void Step3_28();
    void Step3_29();
    engine::Routine Step3_30(float delay);
    void Step3_31();
    void Step3_32();
    void Step4_33();
    engine::Routine Step4_34(float delay);
    void Step4_35();
    void Step4_36();
    engine::Routine Step4_37();
    void Step4_38();
    engine::Routine Step4_39(float delay);
    engine::Routine Step4_40(float delay);
    // Waits on real time.
    engine::Routine Step4_41(float delay);
    void Step4_42();
    // Starts the routine of step 11 with no delay (what banner 2 runs).
    void GoToNextStep();
    // The final waves, one common enemy a second on each side with health rising by 115 every 20
    // enemies, until the match has ended; the player's hides the controller then.
    engine::Routine Wave();
    engine::Routine WaveOpp();
    static constexpr int32_t kWaveHealthStep = 115;

    // ---- Scene references ---------------------------------------------------------------------------
    std::shared_ptr<NodeTutorial> tutorialData;
    engine::Ref<StepCTRL> stepCTRL;
    engine::Ref<engine::GameObject> objDialog;
    engine::Ref<engine::ui::Label> txtDialog;
    engine::Ref<engine::ui::Label> txtDescriptionDialog;
    engine::Ref<engine::ui::Image> BGClick;
    engine::Ref<engine::ui::Image> maskSelect;
    engine::Ref<engine::ui::RectTransform> myHand;
    engine::Ref<engine::ui::RectTransform> HandHelper;
    engine::Ref<engine::GameObject> mrg1, mrg2, mrg3, mrg4, mrg5, mrg6, mrg7;
    engine::Ref<engine::ui::RectTransform> btnCreateUnit;
    engine::Ref<engine::GameObject> BtnCreateUnit;
    engine::Ref<engine::ui::RectTransform> myUnitCreator;
    engine::Ref<engine::GameObject> deam_BtnCreate;
    engine::Ref<engine::ui::RectTransform> selectMapPlayer;
    engine::Ref<engine::GameObject> selectBtnCreatorPlayer;
    engine::Ref<engine::ui::RectTransform> energy;
    engine::Ref<engine::GameObject> end;
    engine::Ref<engine::ui::RectTransform> heartPlayer;

    // ---- Cached services (filled by init when empty) --------------------------------------------
    engine::Ref<GameCTRL> gameCTRL;
    engine::Ref<UnitCreator> unitCreator;
    engine::Ref<WaveCTRL> waveCTRL;
    engine::Ref<OppCTRL> oppCTRL;
    engine::Ref<EnemyAttackCtrl> enemyAttackCtrl;
    engine::Ref<Hero> myHero;
    engine::Ref<ABTestHndlr> abTestHndlr;
    engine::Ref<game::initFlurry> initFlurry;
    engine::Ref<DebugCTRL> debugger;
    std::shared_ptr<game::TutorialNameStep> tutorialNameStep;

    // ---- Script state -------------------------------------------------------------------------------
    int32_t currentStep = 0;
    std::string tmpStr;
    bool isClick = false;
    bool isClickOnDialog = false;
    std::function<void()> method;
    std::function<void(bool)> currentClick;
    int32_t countClick = 0;
    std::function<void()> tmpMethodCreator;
    bool isEnd = false;
    std::vector<engine::Ref<Unit>> myUnit;
    engine::Vector2 p1{}, p2{};
    bool isStop = false;
    engine::Coroutine cAnim;
    std::vector<float> waveEnemy;
    std::vector<float> waveEnemyOpp;

    // ---- Building blocks (public so the steps' tests can drive them) ---------------------------
    // The step prologue: the step number, its analytics name and resClick (with the completed
    // report only for the welcome step).
    void Begin(int32_t step, bool conLogEvent = true);
    void resClick(bool _conLogEvent = true);
    void EventStart();
    void EventCompleted();
    // The record of the current step, or none.
    std::optional<Tutorial> CurrentTutorial() const;
    void SetTutorial(const std::optional<Tutorial>& t);
    void SetTutorial(const std::optional<Tutorial>& t, bool _isClickOnDialog, std::function<void()> nStep);
    void SetTutorial(const std::optional<Tutorial>& t, std::function<void(bool)> res);
    void SetTutorial(const std::optional<Tutorial>& t, engine::GameObject* objTrans, float incWidth, float incHeight);
    void SetDialog(const std::string& text);
    void SetDiscription(const std::string& text);
    void disableAll();
    // Installs (or clears) the step's tap handler.
    void SetClick(std::function<void(bool)> handler);

    void ShowPointScreen(engine::ui::RectTransform* target, bool isShowBG, bool isShowHand, bool isSetPosHand,
                         float incWith, float incHeight);
    void ShowPointScreen(engine::GameObject* object, bool isShowBG, bool isShowHand, float incWidth, float incHeight);
    static void MatchOther(engine::ui::RectTransform& target, engine::ui::RectTransform& frame, float incWith,
                           float incHeight);
    void ActiveBG(bool isShow, bool isShowMask);
    void ActiveCreator(bool isActive);
    void ActiveBackClick(bool isActive);
    void ShowMap(bool isShowMap, bool isShowCreateUnit, bool isShowHand, bool isSetPosHand);
    void ShowAnimCreateUnit(bool isShow);
    void LoopButton();
    void SetSizeUnitCrator();
    void SetActiveUnitMana(bool isActive);
    // The UI event dispatcher on or off (unit drags go on either way).
    void SetEventSystem(bool on);
    // The time scale of the paused steps (0) and of the others (1).
    void SetPause(bool paused);

    Unit* CreatorUnit(UnitName unitName, int numCell);
    Unit* CreatorUnit();
    Unit* FindUnit(int numCell) const;
    void ResetListMyUnit();
    void ClickChangePosUnit(int numCell, bool isChange);

    void SetMergeHelper(engine::Vector2 start, engine::Vector2 finish);
    engine::Routine AnimHand(float timeAnim);
    engine::Routine CreateEnemy(EnemyType enemyType, int32_t health, int32_t mana, int32_t count, float delayForCreate);
    engine::Routine checkEnemy(float delayForStart);
    engine::Routine checkEnemy(float delayForStart, std::function<void()> _method);
    engine::Routine NextStep(std::function<void()> _method, int32_t chapter);
    // Arms (or disarms) the match's end, with its debug line.
    void SetEndArmed(bool armed);
    // No enemy of either side is left on the board.
    bool NoEnemyLeft() const;

    void Log(const std::string& text);
    void Log();

    // ---- What the steps share ---------------------------------------------------------------------
    // One unit a tap places: kind, cell, drag lock, merge kind (None: the template's) and whether
    // `myUnit` keeps it.
    struct Placement {
        UnitName kind;
        int cell;
        bool locked;
        UnitName mergeKind;
        bool kept;
    };
    // Frames the create-unit button (background on, the hand moved there and shown or not).
    void PointCreateUnit(bool isShowHand = true);
    // The step's tap handler placing `units` one a tap, pointing again between taps; `placed` hears
    // the count after each, `after` runs after the last.
    void PlaceByTaps(std::vector<Placement> units, bool closeDialog, std::function<void(int)> placed,
                     std::function<void()> after);
    Unit* PlayerUnit(int numCell) const;
    void SetMergeKind(int numCell, UnitName kind);
    // The object-form frame on the unit `myUnit` holds on the cell.
    void FrameUnit(int numCell, float incWidth, float incHeight);
    void FrameHero();
    // The hint and the mark of one guided merge; ends when the dragged unit's cell is empty.
    engine::Routine GuidedMerge(engine::Ref<engine::GameObject> mark, int from, int onto, float every);
    engine::Routine CallLater(float seconds, std::function<void()> action);
    // Step 22's counter under the dialog.
    static std::string CounterText(int placed);

private:
    void GiveBack();
    // One dispatch of a tap (see ClickOnDialog).
    void Dispatch(bool fromDialog);
    void SendOnboarding(const std::string& design, std::map<std::string, std::string> parameters);
    void Prologue(int32_t step);

    // Counts every change of the tap handler, so a tap can tell whether the handler it found is
    // still the one installed.
    uint64_t clickGeneration_ = 0;
    bool inputTaken_ = false;
    bool timeTaken_ = false;
};

}  // namespace game
