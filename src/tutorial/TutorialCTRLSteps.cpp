// The tutorial's script: the welcome step and the chapters' steps, one method each.
#include "tutorial/TutorialCTRL.h"

#include <memory>
#include <utility>

#include "battle/DragController.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/UnitMana.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/Hero.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Show.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

// Takes a null unit or one without a drag controller and does nothing, so the steps can hand over
// the result of CreatorUnit unchecked.
void SetDrag(Unit* unit, bool canDrag) {
    if (!unit) return;
    if (game::DragController* drag = unit->DragController.get()) drag->canDrag = canDrag;
}

void Lock(Unit* unit) { SetDrag(unit, false); }

using engine::Show;

// Where a unit stands on the screen (the screen's middle without a main camera).
engine::Vector2 ScreenOf(Unit* unit) {
    engine::Camera* camera = engine::Camera::main();
    if (!unit || !camera)
        return {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2};
    // The depth is dropped; callers put the point on UI objects at z 0.
    const engine::Vector3 at = camera->WorldToScreenPoint(unit->transform().position());
    return {at.x, at.y};
}

}  // namespace

// ---- Shared by the steps ------------------------------------------------------------------------

void TutorialCTRL::PointCreateUnit(bool isShowHand) {
    ShowPointScreen(btnCreateUnit.get(), true, isShowHand, true, 15, 15);
}

// Installs one handler that stays in place for the whole list and counts its taps. With two units,
// tap 1 raises the count to 1 and points at the button again; tap 2 raises it to 2 and runs
// `after`. An empty list never reaches `after`, because the first check returns at 0 >= 0.
void TutorialCTRL::PlaceByTaps(std::vector<Placement> units, bool closeDialog, std::function<void(int)> placed,
                               std::function<void()> after) {
    // The count lives on the heap so that copies of the handler share it and the lambda can change
    // it without being mutable.
    auto taps = std::make_shared<size_t>(0);
    SetClick([this, units = std::move(units), closeDialog, placed = std::move(placed), after = std::move(after),
              taps](bool) {
        if (*taps >= units.size()) return;
        if (closeDialog) disableAll();
        // The count moves on before the unit is made, so an entry whose CreatorUnit returns null
        // is passed over and the next tap takes the next entry.
        const Placement& p = units[(*taps)++];
        if (Unit* unit = CreatorUnit(p.kind, p.cell)) {
            SetDrag(unit, !p.locked);
            if (p.mergeKind != UnitName::None) unit->TypeSelect = p.mergeKind;
            if (p.kept) myUnit.emplace_back(unit);
        }
        // Hears the raised count, 1 after the first tap, and hears the last one before `after`
        // starts the next step.
        if (placed) placed(static_cast<int>(*taps));
        if (*taps < units.size()) {
            PointCreateUnit();
            ShowMap(true, true, true, false);
            return;
        }
        if (after) after();
    });
}

// Asks the unit creator what stands on the cell, whereas FindUnit goes by `myUnit`; the two can
// differ until ResetListMyUnit has run.
Unit* TutorialCTRL::PlayerUnit(int numCell) const {
    UnitCreator* creator = unitCreator.get();
    return creator ? creator->GetUnit(numCell) : nullptr;
}

void TutorialCTRL::SetMergeKind(int numCell, UnitName kind) {
    if (Unit* unit = PlayerUnit(numCell)) unit->TypeSelect = kind;
}

// Needs `myUnit` to be up to date: after a merge, ResetListMyUnit has to run first. With no unit
// on the cell a null object is passed on.
void TutorialCTRL::FrameUnit(int numCell, float incWidth, float incHeight) {
    Unit* unit = FindUnit(numCell);
    ShowPointScreen(unit ? unit->gameObject() : nullptr, true, false, incWidth, incHeight);
}

// Reads both screen positions once at the start, then looks at the `from` cell again after each
// `every` seconds. The dragged unit must already be in `myUnit`; otherwise FindUnit finds nothing,
// the loop is skipped and the merge counts as done at once.
engine::Routine TutorialCTRL::GuidedMerge(engine::Ref<engine::GameObject> markRef, int from, int onto, float every) {
    SetMergeHelper(ScreenOf(PlayerUnit(from)), ScreenOf(PlayerUnit(onto)));
    if (engine::GameObject* mark = markRef.get()) {
        if (auto* rect = mark->GetComponent<engine::ui::RectTransform>()) {
            const engine::Vector2 at = ScreenOf(PlayerUnit(onto));
            rect->SyncChain();
            rect->transform().SetPosition({at.x, at.y, 0});
            rect->SyncChain();
        }
        Show(mark, true);
    }
    while (FindUnit(from)) co_await engine::WaitForSeconds(every);
    // The mark is fetched from its reference again, since the object may have gone during the
    // waits.
    Show(markRef.get(), false);
}

// ---- Welcome ------------------------------------------------------------------------------------------

void TutorialCTRL::Step1_0() {
    // The prologue is spelled out here instead of calling Begin, so that EventStart can run
    // between the step number being set and resClick.
    Prologue(0);
    EventStart();
    resClick(false);
    isClick = false;
    ActiveBG(true, false);
    // The tap only starts the banner of chapter 1; step 1 is handed to NextStep as what follows
    // it.
    SetTutorial(CurrentTutorial(), true, [this] { StartCoroutine(NextStep([this] { Step1_1(); }, 1)); });
}

// ---- Chapter 1: placing units, the first enemy, the mana bar, free placing ------------------------

void TutorialCTRL::Step1_1() {
    // Begin has to precede CurrentTutorial in a step, because it sets the step number by which the
    // dialog's record is found.
    Begin(1);
    isClick = true;
    ShowAnimCreateUnit(true);
    SetTutorial(CurrentTutorial(), [this](bool) {
        Lock(CreatorUnit(UnitName::coldMage, 5));
        ShowAnimCreateUnit(false);
        Step1_2();
    });
    PointCreateUnit();
}

void TutorialCTRL::Step1_2() {
    Begin(2);
    // No handler is passed: this step ends by time, through the two-second wait at the head of
    // step 3.
    SetTutorial(CurrentTutorial());
    isClick = false;
    ShowMap(true, true, false, false);
    StartCoroutine(Step1_3(2));
}

// The step number changes to 3 before the wait, while the dialog of step 2 is still up. Another
// Begin during the wait would make CurrentTutorial return the wrong record.
engine::Routine TutorialCTRL::Step1_3(float delay) {
    Begin(3);
    co_await engine::WaitForSeconds(delay);
    ShowMap(false, false, false, false);
    SetTutorial(CurrentTutorial(), [this](bool) { Step1_4(); });
    ShowPointScreen(energy.get(), true, true, true, 50, 25);
    isClickOnDialog = true;
}

void TutorialCTRL::Step1_4() {
    Begin(4);
    isClick = true;
    ShowAnimCreateUnit(true);
    SetTutorial(CurrentTutorial(), [this](bool) {
        Lock(CreatorUnit(UnitName::fireMage, 13));
        ShowAnimCreateUnit(false);
        Step1_5();
    });
    PointCreateUnit();
}

// Two taps share one handler: the first places the lightningMage on cell 1 and points again, the
// second places the archer on cell 6 and goes on to step 6.
void TutorialCTRL::Step1_5() {
    Begin(5);
    isClick = true;
    // The frame is asked for without a hand, since ShowMap below asks for it.
    PointCreateUnit(false);
    ShowAnimCreateUnit(true);
    ShowMap(true, true, true, false);
    auto taps = std::make_shared<int>(0);
    SetTutorial(CurrentTutorial(), [this, taps](bool) {
        if (++*taps == 1) {
            Lock(CreatorUnit(UnitName::lightningMage, 1));
            PointCreateUnit(false);
            ShowMap(true, true, true, false);
            return;
        }
        Lock(CreatorUnit(UnitName::archer, 6));
        ShowAnimCreateUnit(false);
        Step1_6();
    });
}

void TutorialCTRL::Step1_6() {
    Begin(6);
    isClick = false;
    SetTutorial(CurrentTutorial());
    ShowMap(true, false, false, false);
    StartCoroutine(CreateEnemy(EnemyType::common, 400, 70, 1, 1));
    StartCoroutine(checkEnemy(1));
    // The one-argument checkEnemy is given no follow-up of its own, so the next step is left in
    // `method`.
    method = [this] { Step1_7(); };
}

void TutorialCTRL::Step1_7() {
    Begin(7);
    SetTutorial(CurrentTutorial(), [this](bool) { Step1_8(); });
    ShowPointScreen(energy.get(), true, true, true, 50, 25);
    Show(deam_BtnCreate.get(), false);
    isClickOnDialog = true;
}

// Twenty enemies at 0.75 seconds apiece take about 15 seconds, while step 9 breaks in after 10, so
// its pause falls in the middle of the batch.
void TutorialCTRL::Step1_8() {
    Begin(8);
    isClick = false;
    SetTutorial(CurrentTutorial());
    ShowMap(true, false, false, false);
    StartCoroutine(CreateEnemy(EnemyType::common, 300, 70, 20, 0.75f));
    StartCoroutine(Step1_9(10));
}

// Pauses the match and lets the player spend the mana: a tap makes one unit, and the handler stays
// while the creator can still make another. When it can't, the overlay is taken down, time runs
// again and step 10 waits for the rest of step 8's batch.
engine::Routine TutorialCTRL::Step1_9(float delay) {
    Begin(9);
    co_await engine::WaitForSeconds(delay);
    ShowAnimCreateUnit(true);
    isClick = true;
    SetPause(true);
    Show(deam_BtnCreate.get(), false);
    SetTutorial(CurrentTutorial(), [this](bool) {
        // No kind or cell is given here, unlike in the scripted placements, so the step can't know
        // beforehand how many taps it will take.
        Unit* unit = CreatorUnit();
        if (unit) {
            unit->MoveToPlant();
            Lock(unit);
        }
        UnitCreator* creator = unitCreator.get();
        // A refused spawn (mana short or no free cell) ends the pause as well.
        if (unit && creator && creator->CanCreateUnit()) {
            PointCreateUnit();
            ShowMap(true, true, true, false);
            return;
        }
        // Nothing more can be paid for: the pause ends and the batch is held off.
        ShowAnimCreateUnit(false);
        isClick = false;
        // This handler serves several taps and so has to be removed explicitly. Left installed, a
        // later tap could spawn again and start a second checkEnemy.
        SetClick(nullptr);
        tmpMethodCreator = nullptr;
        ActiveBackClick(true);
        disableAll();
        if (engine::ui::Image* bg = BGClick.get()) Show(bg->gameObject(), false);
        SetPause(false);
        ShowMap(true, false, false, false);
        // Set before checkEnemy starts, so that the routine finds step 10 there and not a
        // follow-up left from an earlier step.
        method = [this] { Step1_10(); };
        StartCoroutine(checkEnemy(1));
    });
    PointCreateUnit();
}

void TutorialCTRL::Step1_10() {
    Begin(10);
    SetTutorial(CurrentTutorial());
    StartCoroutine(NextStep([this] { GoToNextStep(); }, 2));
}

// ---- Chapter 2: merging, the route end and the hearts --------------------------------------------

engine::Routine TutorialCTRL::Step2_11(float delay) {
    Begin(11);
    co_await engine::WaitForSeconds(delay);
    ShowAnimCreateUnit(true);
    isClick = true;
    // Clears the board for chapter 2: the creator is reset first, then the remaining Unit objects
    // in the scene are destroyed, except those already waiting for destruction.
    if (UnitCreator* creator = unitCreator.get()) creator->Res();
    if (engine::Scene* scene = engine::Scene::Current())
        for (Unit* unit : scene->FindObjectsOfType<Unit>())
            if (!unit->gameObject()->destroyPending()) engine::Destroy(unit->gameObject());
    // Mana is put at a fixed 360, whatever the free placing of chapter 1 left over.
    if (GameCTRL* match = gameCTRL.get())
        if (EnergyCTRL* mana = match->_EnergyCTRL.get()) mana->Set(360);
    Show(deam_BtnCreate.get(), false);
    // The null handler clears the old one. PlaceByTaps must come after this call, or its own
    // handler would be wiped out.
    SetTutorial(CurrentTutorial(), nullptr);
    // Only the archer on cell 6 can be dragged; the one on cell 2 is locked as the target. That
    // fixes the direction of the merge step 13 waits for.
    PlaceByTaps({{UnitName::archer, 6, false, UnitName::poisoner, false},
                 {UnitName::archer, 2, true, UnitName::poisoner, false}},
                false, nullptr, [this] {
                    ShowAnimCreateUnit(false);
                    Step2_12();
                });
    PointCreateUnit();
}

void TutorialCTRL::Step2_12() {
    Begin(12);
    SetTutorial(CurrentTutorial());
    ShowMap(true, false, false, false);
    // Keeps UI taps out while the player drags; step 13 turns them on again after the merge.
    SetEventSystem(false);
    StartCoroutine(Step2_13());
}

engine::Routine TutorialCTRL::Step2_13() {
    Begin(13);
    co_await engine::WaitForSeconds(0.5f);
    // Step 11 kept none of its units in `myUnit`, so the list is filled here. GuidedMerge watches
    // cell 6 through it.
    if (engine::Scene* scene = engine::Scene::Current())
        for (Unit* unit : scene->FindObjectsOfType<Unit>()) myUnit.emplace_back(unit);
    SetTutorial(CurrentTutorial());
    co_await GuidedMerge(mrg1, 6, 2, 0.01f);
    co_await engine::WaitForSeconds(0.2f);
    isStop = false;
    SetEventSystem(true);
    Step2_14();
}

void TutorialCTRL::Step2_14() {
    Begin(14);
    isClick = false;
    SetTutorial(CurrentTutorial());
    // No tap is expected here: step 15 follows after 2.5 seconds and puts the same frame on cell
    // 2, this time with a dialog to tap away.
    StartCoroutine(CallLater(2.5f, [this] { Step2_15(); }));
    // The merge has changed the board, so the list is rebuilt before cell 2 is looked up in it
    // below.
    ResetListMyUnit();
    ClickChangePosUnit(2, false);
    Show(deam_BtnCreate.get(), false);
    FrameUnit(2, 100, 100);
}

void TutorialCTRL::Step2_15() {
    Begin(15);
    SetTutorial(CurrentTutorial(), true, [this] { Step2_16(); });
    Show(deam_BtnCreate.get(), false);
    FrameUnit(2, 100, 100);
}

void TutorialCTRL::Step2_16() {
    Begin(16);
    myUnit.clear();
    isClick = true;
    ActiveBG(true, false);
    ShowAnimCreateUnit(true);
    SetTutorial(CurrentTutorial(), nullptr);
    // Sets up three pairs of a kind for step 17: cells 11 and 9 lightningMage, 15 and 8 fireMage,
    // 7 and 1 coldMage. The unit on 11 must be kept in `myUnit`, because step 17 works on that
    // cell before it first refreshes the list.
    PlaceByTaps({{UnitName::coldMage, 1, true, UnitName::coldMage, true},
                 {UnitName::fireMage, 8, true, UnitName::None, false},
                 {UnitName::fireMage, 15, true, UnitName::poisoner, true},
                 {UnitName::coldMage, 7, true, UnitName::lightningMage, false},
                 {UnitName::lightningMage, 9, true, UnitName::coldMage, false},
                 {UnitName::lightningMage, 11, true, UnitName::lightningMage, true}},
                true, nullptr, [this] {
                    isClick = false;
                    ShowAnimCreateUnit(false);
                    StartCoroutine(Step2_17());
                });
    PointCreateUnit();
}

// Leads through six merges that bring seven units, the six of step 16 and the one on cell 2, down
// to one on cell 2. The pairs go 11 to 9, 15 to 8 and 7 to 1; their results then go 8 to 2, 9 to 1
// and 1 to 2. Each merge relies on the cells left by those before it, so neither the order nor the
// cells can be changed alone.
engine::Routine TutorialCTRL::Step2_17() {
    Begin(17);
    SetTutorial(CurrentTutorial());
    // The units were placed locked, so the one to be dragged is released before its merge is
    // waited for.
    ClickChangePosUnit(11, true);
    co_await engine::WaitForSeconds(0.5f);
    // Merge 2: 11 onto 9.
    ActiveBG(true, true);
    // UI taps stay off through all six merges, until step 18 needs one for its dialog.
    SetEventSystem(false);
    co_await GuidedMerge(mrg2, 11, 9, 0.1f);
    isStop = false;
    ResetListMyUnit();
    // Merge 3: 15 onto 8.
    SetMergeKind(9, UnitName::coldMage);
    SetMergeKind(8, UnitName::poisoner);
    // The list is refreshed before the release, so that cell 15 is looked up among the units now
    // on the board.
    ResetListMyUnit();
    ClickChangePosUnit(15, true);
    co_await engine::WaitForEndOfFrame();
    co_await GuidedMerge(mrg3, 15, 8, 0.1f);
    isStop = false;
    ResetListMyUnit();
    // Merge 4: 7 onto 1.
    ClickChangePosUnit(7, true);
    ClickChangePosUnit(1, false);
    co_await GuidedMerge(mrg4, 7, 1, 0.1f);
    isStop = false;
    ResetListMyUnit();
    // Merge 5: 8 onto 2.
    SetMergeKind(1, UnitName::coldMage);
    ResetListMyUnit();
    SetMergeKind(8, UnitName::coldMage);
    ClickChangePosUnit(8, true);
    SetMergeKind(2, UnitName::coldMage);
    co_await GuidedMerge(mrg5, 8, 2, 0.1f);
    isStop = false;
    ResetListMyUnit();
    // Merge 6: 9 onto 1.
    SetMergeKind(9, UnitName::coldMage);
    ClickChangePosUnit(9, true);
    co_await GuidedMerge(mrg6, 9, 1, 0.1f);
    isStop = false;
    ResetListMyUnit();
    // Merge 7: 1 onto 2.
    SetMergeKind(2, UnitName::archer);
    ClickChangePosUnit(1, true);
    co_await GuidedMerge(mrg7, 1, 2, 0.1f);
    ResetListMyUnit();
    isStop = false;
    co_await engine::WaitForSeconds(0.5f);
    Step2_18();
}

void TutorialCTRL::Step2_18() {
    Begin(18);
    SetEventSystem(true);
    ResetListMyUnit();
    SetTutorial(CurrentTutorial(), true, [this] {
        ActiveBG(false, true);
        Step2_19();
    });
    FrameUnit(2, 80, 80);
}

void TutorialCTRL::Step2_19() {
    Begin(19);
    if (GameCTRL* match = gameCTRL.get()) match->isEnd = false;
    isEnd = false;
    SetEventSystem(false);
    SetTutorial(CurrentTutorial());
    ShowMap(true, false, false, false);
    // Ten enemies at 0.49 seconds apiece are out after about 4.9 seconds. Step 20 comes at 11.2
    // seconds by the clock, whether or not they are still alive.
    StartCoroutine(CreateEnemy(EnemyType::faster, 370, 100, 10, 0.49f));
    StartCoroutine(Step2_20(11.2f));
}

engine::Routine TutorialCTRL::Step2_20(float delay) {
    Begin(20);
    co_await engine::WaitForSeconds(delay);
    Show(deam_BtnCreate.get(), false);
    SetTutorial(CurrentTutorial(), end.get(), 75, 200);
    // Moves the frame just placed by a third of its height: at 300 high, y grows by 100. It adds
    // to the present position, so it must run once, after SetTutorial has framed the object.
    if (engine::ui::Image* image = maskSelect.get()) {
        engine::ui::RectTransform* frame = image->rectTransform();
        frame->SyncChain();
        const engine::Vector3 at = frame->transform().position();
        frame->transform().SetPosition({at.x, at.y + frame->rect().height / 3, at.z});
        frame->SyncChain();
    }
    StartCoroutine(Step2_21(3));
}

engine::Routine TutorialCTRL::Step2_21(float delay) {
    Begin(21);
    co_await engine::WaitForSeconds(delay);
    // UI input has been off since step 19 and is needed again for the tap that ends this step.
    SetEventSystem(true);
    isClickOnDialog = true;
    // Step 22 is named both here and in the tap handler below; if the script's order changes, both
    // have to change. Step 23 does the same with step 24.
    method = [this] { Step2_22(); };
    Show(deam_BtnCreate.get(), false);
    SetTutorial(CurrentTutorial(), [this](bool) { Step2_22(); });
    ShowPointScreen(heartPlayer.get(), true, false, true, 15, 15);
}

void TutorialCTRL::Step2_22() {
    Begin(22);
    isClick = true;
    if (UnitCreator* creator = unitCreator.get()) creator->Res();
    ShowAnimCreateUnit(true);
    SetTutorial(CurrentTutorial(), nullptr);
    PointCreateUnit();
    // Shows 0/8 at the start, because PlaceByTaps reports only after a unit's tap.
    SetDiscription(CounterText(0));
    PlaceByTaps({{UnitName::lightningMage, 11, true, UnitName::None, true},
                 {UnitName::archer, 6, true, UnitName::None, true},
                 {UnitName::lightningMage, 1, true, UnitName::None, true},
                 {UnitName::fireMage, 8, true, UnitName::None, true},
                 {UnitName::fireMage, 15, true, UnitName::None, true},
                 {UnitName::lightningMage, 10, true, UnitName::None, true},
                 {UnitName::lightningMage, 9, true, UnitName::None, true},
                 {UnitName::archer, 2, true, UnitName::None, true}},
                false, [this](int placed) { SetDiscription(CounterText(placed)); },
                [this] {
                    ShowAnimCreateUnit(false);
                    Step2_23();
                });
}

void TutorialCTRL::Step2_23() {
    Begin(23);
    isClick = false;
    isClickOnDialog = true;
    method = [this] { Step2_24(); };
    SetTutorial(CurrentTutorial(), [this](bool) { Step2_24(); });
    ShowPointScreen(heartPlayer.get(), true, false, true, 15, 15);
}

void TutorialCTRL::Step2_24() {
    Begin(24);
    SetEventSystem(false);
    SetTutorial(CurrentTutorial());
    StartCoroutine(CreateEnemy(EnemyType::faster, 370, 20, 10, 0.6f));
    // Passes its follow-up along, so step 25 doesn't depend on what step 23 left in `method`.
    StartCoroutine(checkEnemy(4, [this] { Step2_25(); }));
    ShowMap(true, false, false, false);
}

void TutorialCTRL::Step2_25() {
    Begin(25);
    isClick = false;
    SetEventSystem(false);
    SetTutorial(CurrentTutorial());
    StartCoroutine(NextStep([this] { Step3_26(); }, 3));
}

// ---- Chapter 3: the mana power-up ------------------------------------------------------------------

void TutorialCTRL::Step3_26() {
    Begin(26);
    // Starts chapter 3 from a reset match; the units of step 22 aren't carried over, and step 27
    // places a new set.
    if (GameCTRL* match = gameCTRL.get()) match->ResetGamePlay();
    SetEndArmed(true);
    SetTutorial(CurrentTutorial());
    StartCoroutine(Step3_27(2));
}

engine::Routine TutorialCTRL::Step3_27(float delay) {
    Begin(27);
    co_await engine::WaitForSeconds(delay);
    SetEventSystem(true);
    isClick = true;
    Show(deam_BtnCreate.get(), false);
    ShowAnimCreateUnit(true);
    SetTutorial(CurrentTutorial(), nullptr);
    // Three of the four units are lightningMage, the kind whose card step 30 upgrades.
    PlaceByTaps({{UnitName::lightningMage, 9, true, UnitName::None, false},
                 {UnitName::lightningMage, 4, true, UnitName::None, false},
                 {UnitName::lightningMage, 12, true, UnitName::None, false},
                 {UnitName::archer, 3, true, UnitName::None, false}},
                false, nullptr, [this] {
                    ShowAnimCreateUnit(false);
                    isClick = false;
                    Step3_28();
                });
    PointCreateUnit();
}

void TutorialCTRL::Step3_28() {
    Begin(28);
    SetTutorial(CurrentTutorial());
    ShowMap(true, false, false, false);
    // Step 31 sends the same batch, five enemies with 900 health, once the card has been upgraded.
    // Change both calls together to keep the two rounds comparable.
    StartCoroutine(CreateEnemy(EnemyType::faster, 900, 20, 5, 0.6f));
    StartCoroutine(checkEnemy(5));
    method = [this] { Step3_29(); };
}

void TutorialCTRL::Step3_29() {
    Begin(29);
    Show(deam_BtnCreate.get(), false);
    SetTutorial(CurrentTutorial());
    ActiveBG(true, true);
    StartCoroutine(Step3_30(4));
}

engine::Routine TutorialCTRL::Step3_30(float delay) {
    Begin(30);
    co_await engine::WaitForSeconds(delay);
    SetTutorial(CurrentTutorial(), [this](bool) {
        // The tap is taken by the overlay's frame and not by the card beneath it, so the upgrade
        // is made from here.
        if (GameCTRL* match = gameCTRL.get()) match->UpgradeCard(UnitName::lightningMage);
        Step3_31();
    });
    GameCTRL* match = gameCTRL.get();
    // The card's button is looked up when the step runs; without a match or a button, a null
    // target is passed on.
    UnitMana* button = match ? match->GetUnitMana(UnitName::lightningMage) : nullptr;
    ShowPointScreen(button ? button->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr, true, true,
                    true, 15, 15);
    ActiveBG(true, true);
}

void TutorialCTRL::Step3_31() {
    Begin(31);
    SetTutorial(CurrentTutorial());
    ShowMap(true, false, false, false);
    StartCoroutine(CreateEnemy(EnemyType::faster, 900, 20, 5, 0.6f));
    method = [this] { Step3_32(); };
    StartCoroutine(checkEnemy(5));
}

void TutorialCTRL::Step3_32() {
    Begin(32);
    SetTutorial(CurrentTutorial(), true, [this] { StartCoroutine(NextStep([this] { Step4_33(); }, 4)); });
    ActiveBG(true, false);
}

// ---- Chapter 4: the hero and the final waves -------------------------------------------------------

void TutorialCTRL::Step4_33() {
    Begin(33);
    SetEventSystem(false);
    SetTutorial(CurrentTutorial());
    if (GameCTRL* match = gameCTRL.get()) match->ResetGamePlay();
    SetEndArmed(true);
    if (Hero* hero = myHero.get()) {
        // Holds the hero back until step 40, which sets the morale to 800 and calls CanAdd with
        // true.
        hero->SetMorale(0, 0);
        hero->CanAdd(false);
    }
    StartCoroutine(Step4_34(2));
}

engine::Routine TutorialCTRL::Step4_34(float delay) {
    Begin(34);
    co_await engine::WaitForSeconds(delay);
    isClick = true;
    SetEventSystem(true);
    ShowAnimCreateUnit(true);
    SetTutorial(CurrentTutorial(), nullptr);
    // These units can be dragged, unlike those of step 27, so the player may rearrange them during
    // the fights that follow.
    PlaceByTaps({{UnitName::archer, 5, false, UnitName::None, false},
                 {UnitName::fireMage, 13, false, UnitName::None, false},
                 {UnitName::lightningMage, 1, false, UnitName::None, false},
                 {UnitName::archer, 6, false, UnitName::None, false}},
                false, nullptr, [this] {
                    ShowAnimCreateUnit(false);
                    Step4_35();
                });
    PointCreateUnit();
}

void TutorialCTRL::Step4_35() {
    Begin(35);
    SetTutorial(CurrentTutorial());
    ShowMap(true, false, false, false);
    StartCoroutine(CreateEnemy(EnemyType::common, 100, 10, 5, 1));
    StartCoroutine(checkEnemy(0.4f));
    method = [this] { Step4_36(); };
}

void TutorialCTRL::Step4_36() {
    Begin(36);
    SetTutorial(CurrentTutorial(), true, [this] { StartCoroutine(Step4_37()); });
    ActiveBG(true, false);
}

// Builds the opponent's side one unit at a time. The waits add up, so the units come at 0.5, 0.9,
// 1.3 and 1.5 seconds, and step 38 starts right after the last.
engine::Routine TutorialCTRL::Step4_37() {
    Begin(37);
    if (!oppCTRL) oppCTRL = OppCTRL::ins;
    const std::pair<float, UnitName> units[] = {
        {0.5f, UnitName::coldMage}, {0.4f, UnitName::fireMage}, {0.4f, UnitName::poisoner}, {0.2f, UnitName::coldMage}};
    for (const auto& [wait, kind] : units) {
        co_await engine::WaitForSeconds(wait);
        if (OppCTRL* opp = oppCTRL.get()) opp->SpUnits(kind);
    }
    Step4_38();
}

void TutorialCTRL::Step4_38() {
    Begin(38);
    SetTutorial(CurrentTutorial());
    // Both waves run beside the remaining steps and go on until the match has ended; step 39
    // breaks in after five seconds, not after a cleared board.
    StartCoroutine(Wave());
    StartCoroutine(WaveOpp());
    StartCoroutine(Step4_39(5));
}

engine::Routine TutorialCTRL::Step4_39(float delay) {
    Begin(39);
    co_await engine::WaitForSeconds(delay);
    SetPause(true);
    SetTutorial(CurrentTutorial(), [this](bool) {
        // Time must run again before step 40 starts, because its six-second wait follows the time
        // scale and would not end during a pause.
        SetPause(false);
        disableAll();
        StartCoroutine(Step4_40(6));
    });
    FrameHero();
}

engine::Routine TutorialCTRL::Step4_40(float delay) {
    Begin(40);
    co_await engine::WaitForSeconds(delay);
    if (Hero* hero = myHero.get()) {
        // The hero is made ready before the pause and the frame, so that the tap finds it charged.
        hero->Init(true, 200);
        hero->SetMorale(800, 1);
        hero->CanAdd(true);
    }
    SetPause(true);
    SetTutorial(CurrentTutorial(), [this](bool) {
        SetPause(false);
        // As with the card in step 30, the overlay takes the tap, so the hero's click is passed on
        // by hand, after the pause has been lifted.
        if (Hero* hero = myHero.get()) hero->Click();
        disableAll();
        StartCoroutine(Step4_41(2));
    });
    FrameHero();
    SetEndArmed(true);
}

engine::Routine TutorialCTRL::Step4_41(float delay) {
    Begin(41);
    co_await engine::WaitForSecondsRealtime(delay);
    SetTutorial(CurrentTutorial());
    SetActiveUnitMana(true);
    if (GameCTRL* match = gameCTRL.get()) match->difficultyAI = Difficulty::noob;
    // With the two seconds above, the dialog of step 40's tap gives way to step 42 after seven
    // real seconds in all.
    co_await engine::WaitForSecondsRealtime(5);
    disableAll();
    Step4_42();
}

void TutorialCTRL::Step4_42() {
    SetEndArmed(true);
    Begin(42);
    // The script's last step: placing stays allowed and the overlay is off, so the player plays on
    // against the running waves.
    isClick = true;
    ActiveBG(false, false);
    SetTutorial(CurrentTutorial());
}

// ---- The final waves ------------------------------------------------------------------------------

engine::Routine TutorialCTRL::Wave() {
    waveEnemy.clear();
    // Holds the marks 0 to 20, whose 20 gaps of one second give 20 enemies a round. The first
    // round has 115 health, the second 230, the third 345.
    for (int s = 0; s <= 20; ++s) waveEnemy.push_back(static_cast<float>(s));
    size_t i = 1;
    int32_t health = kWaveHealthStep;
    while (true) {
        co_await engine::WaitForSeconds(waveEnemy[i] - waveEnemy[i - 1]);
        // Fetched anew after the wait, as the match may have ended or gone in the meantime; then
        // no further enemy is sent.
        GameCTRL* match = gameCTRL.get();
        if (!match || match->isEndGamePlay) break;
        if (EnemyAttackCtrl* spawner = enemyAttackCtrl ? enemyAttackCtrl.get() : match->_enemyAttackCtrl.get())
            spawner->CreateEnemy(EnemyType::common, health, 10);
        if (++i == waveEnemy.size()) {
            // Goes back to 1 and not 0, because the wait reads the mark before `i`.
            i = 1;
            health += kWaveHealthStep;
        }
    }
    // Hidden once this routine has returned: hiding stops the object's routines.
    if (engine::Scene* scene = engine::Scene::Current())
        scene->PostEndOfFrame([self = engine::Ref<TutorialCTRL>(this)] {
            if (TutorialCTRL* c = self.get(); c && c->gameObject()->activeSelf()) c->gameObject()->SetActive(false);
        });
}

engine::Routine TutorialCTRL::WaveOpp() {
    // Has its own list of marks, so the two loops running side by side don't clear each other's.
    waveEnemyOpp.clear();
    for (int s = 0; s <= 20; ++s) waveEnemyOpp.push_back(static_cast<float>(s));
    size_t i = 1;
    int32_t health = kWaveHealthStep;
    while (true) {
        co_await engine::WaitForSeconds(waveEnemyOpp[i] - waveEnemyOpp[i - 1]);
        const GameCTRL* match = gameCTRL.get();
        if (!match || match->isEndGamePlay) break;
        if (OppCTRL* opp = oppCTRL ? oppCTRL.get() : OppCTRL::ins) opp->CreateEnemy(EnemyType::common, health, 10);
        // Looked at again after the spawn, which ends the loop at once instead of after another
        // second's wait.
        if (match->isEndGamePlay) break;
        if (++i == waveEnemyOpp.size()) {
            i = 1;
            health += kWaveHealthStep;
        }
    }
}

// The action is taken by value, so it stays alive in the routine across the wait; an empty one is
// allowed.
engine::Routine TutorialCTRL::CallLater(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}

// Uses the rectangle form when the hero is a UI object and the object form otherwise; without a
// hero the latter gets null.
void TutorialCTRL::FrameHero() {
    Hero* hero = myHero.get();
    engine::GameObject* object = hero ? hero->gameObject() : nullptr;
    if (auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr)
        ShowPointScreen(rect, true, true, true, 15, 15);
    else
        ShowPointScreen(object, true, true, 15, 15);
}

// The total of 8 is fixed text and has to match the length of step 22's list; after the third tap
// it ends in 3/8.
std::string TutorialCTRL::CounterText(int placed) { return "<size=32px><color=#000>" + std::to_string(placed) + "/8"; }

}  // namespace game
