/*
 * Holds the shared machinery of a guided battle tutorial: step names and analytics, dialogs, taps,
 * the framing overlay, unit and enemy helpers and the chapter banner. The init method fills in
 * missing references and starts the first step. Begin names a step and clears the previous tap
 * state, so dialogs and handlers have to be installed after it. Taps go through Dispatch, which
 * runs the pending dialog action, the click handler or both. UI input and time scale are global,
 * so flags remember what was taken until GiveBack restores it.
 */
#include "tutorial/TutorialCTRL.h"

#include <algorithm>
#include <map>
#include <utility>

#include "backend/ABTestHndlr.h"
#include "backend/initFlurry.h"
#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/Unit.h"
#include "battle/Cell.h"
#include "battle/DragController.h"
#include "battle/UnitCreator.h"
#include "battle/UnitMana.h"
#include "battle/WaveCTRL.h"
#include "battle/WoodDownController.h"
#include "battle/actors/StaticGameplayAnimCTRL.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "shell/DebugCTRL.h"
#include "shell/LogCTRL.h"
#include "shell/UiCtrl.h"
#include "tutorial/NodeTutorial.h"
#include "tutorial/StepCTRL.h"
#include "tutorial/TutorialDataCTRL.h"
#include "tutorial/TutorialNameStep.h"

namespace game {

namespace {

// Accepts null and leaves an object alone when it is already in the wanted state, so callers may
// repeat a request freely.
void SetShown(engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

template <class C>
void SetShown(const engine::Ref<C>& c, bool on) {
    if constexpr (std::is_same_v<C, engine::GameObject>) SetShown(c.get(), on);
    else if (C* component = c.get()) SetShown(component->gameObject(), on);
}

// Moves a rectangle to a point of the canvas' world (screen pixels), so its anchors follow.
void PlaceAt(engine::ui::RectTransform& rect, engine::Vector3 world) {
    // Synced before the move so the z read below is current, and again afterwards. Only x and y
    // come from the given point; the rectangle keeps its own depth.
    rect.SyncChain();
    rect.transform().SetPosition({world.x, world.y, rect.transform().position().z});
    rect.SyncChain();
}

// The rectangle's world position with its anchors brought up to date.
engine::Vector3 WorldOf(const engine::ui::RectTransform& rect) {
    rect.SyncChain();
    return rect.transform().position();
}

// Looks at the object's own active flag, so an object under a hidden parent still counts as shown.
// An empty reference counts as hidden.
template <class C>
bool Shown(const engine::Ref<C>& c) {
    if constexpr (std::is_same_v<C, engine::GameObject>) return c && c->activeSelf();
    else return c && c->gameObject()->activeSelf();
}

}  // namespace

void TutorialCTRL::Awake() { engine::RegisterInstance(ins, this); }

void TutorialCTRL::OnDestroy() {
    engine::ClearInstance(ins, this);
    // Input and time scale outlive this object, so being destroyed during a pause would otherwise
    // leave the game frozen or deaf to taps.
    GiveBack();
}

// Restores only what this class took, and clearing the flags makes a second call harmless. Time
// goes back to 1, not to the scale that was set before the pause.
void TutorialCTRL::GiveBack() {
    if (inputTaken_) engine::Input::SetUiEnabled(true);
    if (timeTaken_) engine::Time::SetTimeScale(1);
    inputTaken_ = timeTaken_ = false;
}

// ---- Start ----------------------------------------------------------------------------------------

void TutorialCTRL::init() {
    // References are filled only where empty, so one assigned beforehand is kept. The match comes
    // first because the unit creator and the hero are taken from it.
    if (!gameCTRL) gameCTRL = GameCTRL::ins;
    GameCTRL* match = gameCTRL.get();
    if (!unitCreator) unitCreator = match && match->UnitCreator ? match->UnitCreator.get() : UnitCreator::ins;
    if (!waveCTRL) waveCTRL = WaveCTRL::instance;
    if (!myHero && match) myHero = match->myHero;
    if (!abTestHndlr) abTestHndlr = ABTestHndlr::ins;
    if (!initFlurry) initFlurry = game::initFlurry::Instance;
    if (!debugger) debugger = DebugCTRL::instance;
    if (TutorialDataCTRL* data = TutorialDataCTRL::instance) {
        if (!tutorialNameStep) tutorialNameStep = data->TutorialNameStep;
        if (!tutorialData) tutorialData = data->TutorialData;
    }
    // With empty stores, lookups return nothing instead of failing, and steps run without texts.
    if (!tutorialNameStep) tutorialNameStep = std::make_shared<game::TutorialNameStep>();
    if (!tutorialData) tutorialData = std::make_shared<NodeTutorial>();

    if (match) match->isEnd = false;
    engine::Log::Debug("isEnd false");
    if (UiCtrl* hub = UiCtrl::ins)
        if (StaticGameplayAnimCTRL* decorations = hub->StaticGameplayAnim_.get()) decorations->InitAnims();
    myUnit.clear();
    if (WaveCTRL* waves = waveCTRL.get()) waves->InitObjectPooler();
    // Unit buttons are disabled and isClick is lowered before the first step begins, so the player
    // cannot create units until a step allows it.
    SetActiveUnitMana(false);
    isClick = false;
    SetSizeUnitCrator();
    gameObject()->SetActive(true);
    Step1_0();
}

// ---- Step prologue and analytics --------------------------------------------------------------------

void TutorialCTRL::Prologue(int32_t step) {
    currentStep = step;
    const std::string name = tutorialNameStep ? tutorialNameStep->GetName(step) : std::string("NoName");
    // For step 3 named Merge this gives "3-Merge", or "3-NoName" without a name store. Later
    // events build on it, such as "3-Merge-ShowMSG" and "3-Merge_Click:1".
    tmpStr = std::to_string(step) + "-" + name;
}

void TutorialCTRL::Begin(int32_t step, bool conLogEvent) {
    // Must come first, because resClick reports the step number and name that it sets.
    Prologue(step);
    resClick(conLogEvent);
}

void TutorialCTRL::resClick(bool _conLogEvent) {
    engine::Log::Debug(std::to_string(currentStep));
    // Dropping the dialog action here and the click handler below keeps the previous step from
    // answering taps meant for the new one.
    method = nullptr;
    isClick = false;
    SendOnboarding(tmpStr, {{KEY_NAME_NAMESTEP, tmpStr}, {KEY_NAME_NAMBERSTEP, std::to_string(currentStep)}});
    // The flag works in reverse: false sends the additional completed event, true leaves it out.
    // The onboarding event above goes out in both cases.
    if (!_conLogEvent) EventCompleted();
    countClick = 0;
    SetClick(nullptr);
}

// Reports one moment to three receivers, each skipped when absent: the test handler gets the
// design string, the event service gets the parameters, and the debug log gets the string again.
void TutorialCTRL::SendOnboarding(const std::string& design, std::map<std::string, std::string> parameters) {
    if (ABTestHndlr* tests = abTestHndlr.get()) tests->SendAllTest_OnboardingEvent(design);
    if (game::initFlurry* events = initFlurry.get()) events->SendLog(KEY_NAME_EVENT, parameters);
    Log(design);
}

void TutorialCTRL::EventStart() {
    if (game::initFlurry* events = initFlurry.get())
        events->SendLog(engine::PredefinedEvent::TutorialStarted, {{KEY_NAME_NAME, tmpStr}});
}

void TutorialCTRL::EventCompleted() {
    if (game::initFlurry* events = initFlurry.get())
        events->SendLog(engine::PredefinedEvent::TutorialCompleted, {{KEY_NAME_NAME, tmpStr}});
}

void TutorialCTRL::Log(const std::string& text) {
    const GameCTRL* match = gameCTRL.get();
    // Nothing is logged without a match or outside its debug mode.
    if (!match || !match->isDebugMode()) return;
    // The debug page's on-screen log.
    if (DebugCTRL* debug = DebugCTRL::instance)
        if (LogCTRL* logger = debug->Logger.get()) logger->Log(text);
}

void TutorialCTRL::Log() { Log("Tutorial - Current Step: " + std::to_string(currentStep)); }

// ---- Dialog -------------------------------------------------------------------------------------------

std::optional<Tutorial> TutorialCTRL::CurrentTutorial() const {
    return tutorialData ? tutorialData->GetTutorial(currentStep) : std::nullopt;
}

void TutorialCTRL::SetDialog(const std::string& text) {
    // The open dialog is closed first, so its CloseMSG event goes out before the new ShowMSG.
    // Empty text therefore just closes the dialog.
    disableAll();
    if (text.empty()) return;
    SendOnboarding(tmpStr + "-ShowMSG", {{KEY_NAME_NAMESTEP, tmpStr}, {KEY_NAME_ACTION, "ShowMSG"}});
    SetShown(objDialog, true);
    SetShown(txtDialog, true);
    if (engine::ui::Label* label = txtDialog.get()) label->SetText(text);
}

void TutorialCTRL::disableAll() {
    // Leaving early when nothing is open keeps CloseMSG to one event per dialog shown, however
    // often this is called.
    if (!Shown(objDialog)) return;
    SendOnboarding(tmpStr + "-CloseMSG", {{KEY_NAME_NAMESTEP, tmpStr}, {KEY_NAME_ACTION, "CloseMSG"}});
    SetShown(objDialog, false);
}

void TutorialCTRL::SetDiscription(const std::string& text) {
    engine::ui::Label* label = txtDescriptionDialog.get();
    if (!label) return;
    // Empty text hides the label and leaves its old words in place, unseen.
    if (!text.empty()) label->SetText(text);
    SetShown(label->gameObject(), !text.empty());
}

void TutorialCTRL::SetTutorial(const std::optional<Tutorial>& t) {
    Log();
    if (t) {
        SetDialog(t->dialog);
        SetDiscription(t->descriptionDialog);
    } else {
        // With no record this overload clears the framing overlay as well; the other overloads
        // only close the dialog.
        ActiveBG(false, false);
        disableAll();
    }
}

void TutorialCTRL::SetTutorial(const std::optional<Tutorial>& t, bool _isClickOnDialog, std::function<void()> nStep) {
    Log();
    // Without a record neither the dialog flag nor nStep is installed, so a dialog tap has nothing
    // to run.
    if (!t) return disableAll();
    SetDialog(t->dialog);
    SetDiscription(t->descriptionDialog);
    isClickOnDialog = _isClickOnDialog;
    method = std::move(nStep);
}

void TutorialCTRL::SetTutorial(const std::optional<Tutorial>& t, std::function<void(bool)> res) {
    Log();
    // Installed before the record is checked, so the step still answers taps when it has no text.
    SetClick(std::move(res));
    if (!t) return disableAll();
    SetDialog(t->dialog);
    SetDiscription(t->descriptionDialog);
}

void TutorialCTRL::SetTutorial(const std::optional<Tutorial>& t, engine::GameObject* objTrans, float incWidth,
                               float incHeight) {
    Log();
    // The target is framed with the background on and the hand hidden, even when there is no
    // record to show.
    ShowPointScreen(objTrans, true, false, incWidth, incHeight);
    if (!t) return disableAll();
    SetDialog(t->dialog);
    SetDiscription(t->descriptionDialog);
}

// ---- Taps ---------------------------------------------------------------------------------------------

void TutorialCTRL::SetClick(std::function<void(bool)> handler) {
    // Every change, clearing included, raises the counter. Dispatch compares counters because two
    // std::function values cannot be compared with each other.
    currentClick = std::move(handler);
    ++clickGeneration_;
}

void TutorialCTRL::actiomClick() { Dispatch(false); }

void TutorialCTRL::ClickOnDialog() { Dispatch(true); }

void TutorialCTRL::Dispatch(bool fromDialog) {
    // A tap on the dialog counts only while a dialog action is awaited. A background tap goes on,
    // and it also runs that action if one is pending.
    if (fromDialog && !isClickOnDialog) return;
    // What is pending now is what this tap answers; anything a pending action installs waits.
    const uint64_t handlerAtTap = currentClick ? clickGeneration_ : 0;
    if (isClickOnDialog) {
        isClickOnDialog = false;
        // The flag is lowered and the action moved out before it runs, so whatever the action
        // installs for the next dialog is not wiped afterwards.
        std::function<void()> action = std::move(method);
        method = nullptr;
        if (action) action();
    }
    // Suppose the handler had generation 5 at the tap and the action began a new step: clearing
    // makes it 6, a new handler 7. Since 5 is not 7, the new handler waits for the next tap.
    if (handlerAtTap == 0 || handlerAtTap != clickGeneration_ || !currentClick) return;
    // Hidden before the handler runs, so that the handler can show the background and hand again
    // for what follows.
    SetShown(BGClick, false);
    SetShown(myHand, false);
    countClick += 1;
    const std::string count = std::to_string(countClick);
    SendOnboarding(tmpStr + "_Click:" + count,
                   {{KEY_NAME_NAMESTEP, tmpStr}, {KEY_NAME_ACTION, "Click"}, {KEY_NAME_COUNTCLICK, count}});
    // Called through a copy, because the handler may call SetClick and so destroy the function
    // while it is still running.
    std::function<void(bool)> handler = currentClick;
    handler(true);
}

void TutorialCTRL::ClickBtnCreateUnit() {
    if (!isClick) return;
    engine::Log::Debug("ClickBtnCreateUnit");
    if (UnitCreator* creator = unitCreator.get(); creator && creator->CanCreateUnit()) CreatorUnit();
    // Runs whether or not a unit was created above. The copy lets the action replace
    // tmpMethodCreator while it is running.
    if (tmpMethodCreator) {
        std::function<void()> extra = tmpMethodCreator;
        extra();
    }
}

// ---- Overlay ------------------------------------------------------------------------------------------

void TutorialCTRL::MatchOther(engine::ui::RectTransform& target, engine::ui::RectTransform& frame, float incWith,
                              float incHeight) {
    const engine::Rect size = target.rect();
    const engine::Vector3 at = WorldOf(target);
    // With both anchors on one point, the size delta is the full size: a 200 by 80 target with 10
    // added each way gives a frame of 210 by 90.
    frame.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    frame.SetPivot(target.pivot());
    frame.transform().SetLocalScale(target.transform().localScale());
    frame.SetSizeDelta({size.width + incWith, size.height + incHeight});
    // Placed after the pivot is copied, since a rectangle's position is that of its pivot and a
    // different pivot would shift the frame.
    PlaceAt(frame, at);
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(&frame);
}

void TutorialCTRL::ShowPointScreen(engine::ui::RectTransform* target, bool isShowBG, bool isShowHand,
                                   bool isSetPosHand, float incWith, float incHeight) {
    // A missing target still leaves the background as asked, only without a frame, so a step
    // waiting for a background tap can go on.
    if (!target) {
        engine::Log::Warning("TutorialCTRL: a framing target is missing");
        ActiveBG(isShowBG, false);
        return;
    }
    if (engine::ui::RectTransform* hand = myHand.get()) {
        // Here moving the hand and showing it are separate choices, so it can appear where an
        // earlier call left it. The overload for world objects moves it whenever it is shown.
        if (isSetPosHand) PlaceAt(*hand, WorldOf(*target));
        SetShown(hand->gameObject(), isShowHand);
    }
    ActiveBG(isShowBG, true);
    if (engine::ui::Image* frame = maskSelect.get()) MatchOther(*target, *frame->rectTransform(), incWith, incHeight);
}

void TutorialCTRL::ShowPointScreen(engine::GameObject* object, bool isShowBG, bool isShowHand, float incWidth,
                                   float incHeight) {
    engine::Camera* camera = engine::Camera::main();
    if (!object || !camera) {
        engine::Log::Warning("TutorialCTRL: a world target or the main camera is missing");
        ActiveBG(isShowBG, false);
        return;
    }
    engine::Vector3 screen = camera->WorldToScreenPoint(object->transform().position());
    screen.z = 0;
    if (engine::ui::RectTransform* hand = myHand.get()) {
        if (isShowHand) PlaceAt(*hand, screen);
        SetShown(hand->gameObject(), isShowHand);
    }
    ActiveBG(isShowBG, true);
    if (engine::ui::Image* image = maskSelect.get()) {
        engine::ui::RectTransform* frame = image->rectTransform();
        frame->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // A world object has no rectangle to measure, so the frame's size comes from the arguments
        // alone plus 10: a width of 50 gives 60.
        frame->SetSizeDelta({incWidth + 10, incHeight + 10});
        PlaceAt(*frame, screen);
    }
}

void TutorialCTRL::ActiveBG(bool isShow, bool isShowMask) {
    SetShown(BGClick, isShow);
    SetShown(maskSelect, isShowMask);
    // Hidden on every call, so code that wants this shade has to show it after the overlay is set
    // up.
    SetShown(deam_BtnCreate, false);
}

void TutorialCTRL::ActiveCreator(bool isActive) { SetShown(selectBtnCreatorPlayer, isActive); }

void TutorialCTRL::ShowMap(bool isShowMap, bool isShowCreateUnit, bool isShowHand, bool isSetPosHand) {
    if (isShowMap) ShowPointScreen(selectMapPlayer.get(), true, isShowHand, isSetPosHand, 15, 15);
    ActiveCreator(isShowCreateUnit);
    // Comes after ShowPointScreen, which hides the shade through ActiveBG. It is shown only when
    // the map is framed and the create button is not offered.
    SetShown(deam_BtnCreate, isShowMap && !isShowCreateUnit);
}

void TutorialCTRL::ActiveBackClick(bool isActive) {
    // Turning taps off also drops the handler. Turning them on only lets the two images receive
    // taps again; a handler has to be installed separately.
    if (!isActive) SetClick(nullptr);
    if (engine::ui::Image* bg = BGClick.get()) bg->SetRaycastTarget(isActive);
    if (engine::ui::Image* frame = maskSelect.get()) frame->SetRaycastTarget(isActive);
}

// ---- Create-unit button -----------------------------------------------------------------------------

void TutorialCTRL::SetSizeUnitCrator() {
    engine::ui::RectTransform* copy = myUnitCreator.get();
    engine::ui::RectTransform* button = btnCreateUnit.get();
    if (!copy || !button) return;
    SetShown(copy->gameObject(), true);
    // Lays the copy over the real button, 10 larger in each direction, taking over its pivot,
    // scale and position.
    MatchOther(*button, *copy, 10, 10);
}

void TutorialCTRL::ShowAnimCreateUnit(bool isShow) {
    engine::GameObject* button = BtnCreateUnit.get();
    if (!button) return;
    engine::Transform& t = button->transform();
    // Stops a pulse that is already running before another starts. This works because all parts of
    // the pulse are tweens on this one transform.
    engine::Tweens::Kill(engine::TweenTarget(&t));
    if (!isShow) {
        // A killed tween can leave the button half grown, so its scale is put back.
        t.SetLocalScale({1, 1, 1});
        return;
    }
    // A still tween of the pulse delay keeps the whole pulse on the button's tweens.
    engine::DOScale(t, t.localScale(), kPulseDelay).SetUpdate(true).OnComplete([self = engine::Ref<TutorialCTRL>(this)] {
        if (TutorialCTRL* c = self.get()) c->LoopButton();
    });
}

void TutorialCTRL::LoopButton() {
    engine::GameObject* button = BtnCreateUnit.get();
    if (!button) return;
    engine::Transform& t = button->transform();
    t.SetLocalScale({1, 1, 1});
    engine::Ref<engine::GameObject> target(button);
    // One round waits kPulseRest, grows for kPulseHalf and shrinks for kPulseHalf, then starts
    // LoopButton again. Button and controller are held as Refs because either may be destroyed
    // while a tween runs.
    engine::DOScale(t, kPulseScale, kPulseHalf)
        .SetDelay(kPulseRest)
        .SetUpdate(true)
        .OnComplete([self = engine::Ref<TutorialCTRL>(this), target] {
            engine::GameObject* o = target.get();
            if (!o) return;
            engine::DOScale(o->transform(), 1.0f, kPulseHalf).SetUpdate(true).OnComplete([self] {
                if (TutorialCTRL* c = self.get()) c->LoopButton();
            });
        });
}

void TutorialCTRL::SetActiveUnitMana(bool isActive) {
    GameCTRL* match = gameCTRL.get();
    WoodDownController* bar = match ? match->WoodDownController.get() : nullptr;
    if (!bar) return;
    for (const engine::Ref<UnitMana>& slot : bar->UnitManaCollection)
        if (UnitMana* mana = slot.get())
            if (auto* button = mana->gameObject()->GetComponent<engine::ui::Button>()) button->SetInteractable(isActive);
}

void TutorialCTRL::SetEventSystem(bool on) {
    engine::Input::SetUiEnabled(on);
    // Remembers that input is off on this class's account, so GiveBack knows to turn it on again.
    // SetPause keeps timeTaken_ in the same way.
    inputTaken_ = !on;
}

void TutorialCTRL::SetPause(bool paused) {
    engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
    timeTaken_ = paused;
}

// ---- Units --------------------------------------------------------------------------------------------

Unit* TutorialCTRL::CreatorUnit(UnitName unitName, int numCell) {
    // This overload checks isClick itself; for the one without arguments, ClickBtnCreateUnit has
    // checked it already.
    if (!isClick) return nullptr;
    UnitCreator* creator = unitCreator.get();
    return creator ? creator->CreateUnit(unitName, numCell) : nullptr;
}

Unit* TutorialCTRL::CreatorUnit() {
    UnitCreator* creator = unitCreator.get();
    return creator ? creator->CreateUnit() : nullptr;
}

Unit* TutorialCTRL::FindUnit(int numCell) const {
    // Searches the list made by ResetListMyUnit, so a unit created since then is not found until
    // the list is refreshed. Entries whose unit is gone are skipped.
    for (const engine::Ref<Unit>& ref : myUnit) {
        Unit* unit = ref.get();
        if (!unit) continue;
        Cell* cell = unit->CurrentCell.get();
        if (!cell || cell->GetNum() != numCell) continue;
        return unit->IsDestroy ? nullptr : unit;
    }
    return nullptr;
}

void TutorialCTRL::ResetListMyUnit() {
    // Emptied before the scene is looked up, so without a scene the list ends up empty instead of
    // stale.
    myUnit.clear();
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    for (Unit* unit : scene->FindObjectsOfType<Unit>()) myUnit.emplace_back(unit);
}

void TutorialCTRL::ClickChangePosUnit(int numCell, bool isChange) {
    // Asks the unit creator instead of myUnit, so the list need not be refreshed first.
    UnitCreator* creator = unitCreator.get();
    Unit* unit = creator ? creator->GetUnit(numCell) : nullptr;
    if (!unit) return;
    if (game::DragController* drag = unit->DragController.get()) drag->canDrag = isChange;
}

// ---- Merge hint -----------------------------------------------------------------------------------

void TutorialCTRL::SetMergeHelper(engine::Vector2 start, engine::Vector2 finish) {
    p1 = start;
    p2 = finish;
    // A hint still running is stopped first, so two routines never move the same hand.
    if (cAnim) StopCoroutine(cAnim);
    cAnim = StartCoroutine(AnimHand(kHintSeconds));
}

engine::Routine TutorialCTRL::AnimHand(float timeAnim) {
    // Despite its name, true means the hint keeps going; setting it to false ends the loop. It is
    // tested after the rest and after a full sweep, so the hand may finish its move before it
    // disappears.
    isStop = true;
    auto place = [this](engine::Vector2 at) {
        if (engine::ui::RectTransform* hand = HandHelper.get()) PlaceAt(*hand, {at.x, at.y, 0});
    };
    SetShown(HandHelper, true);
    place(p1);
    while (true) {
        co_await engine::WaitForSeconds(kHintSeconds);
        if (!isStop) break;
        place(p1);
        float t = 0;
        co_await engine::NextFrame();
        while (t < timeAnim) {
            t += engine::Time::deltaTime();
            // The share of the way covered, held at 1 when a long frame overshoots. With timeAnim
            // 1 and frames of 0.25 seconds the hand stands at 0.25, 0.5, 0.75 and then exactly on
            // p2.
            const float k = timeAnim > 0 ? std::clamp(t / timeAnim, 0.0f, 1.0f) : 1.0f;
            place(p1 + (p2 - p1) * k);
            if (t >= timeAnim) break;
            co_await engine::NextFrame();
        }
        if (!isStop) break;
    }
    SetShown(HandHelper, false);
    // Forgets the finished routine, so the next SetMergeHelper does not try to stop it.
    cAnim = {};
}

// ---- Enemy batches and the end-of-batch wait ------------------------------------------------------

engine::Routine TutorialCTRL::CreateEnemy(EnemyType enemyType, int32_t health, int32_t mana, int32_t count,
                                          float delayForCreate) {
    // Stays false while enemies are still to come, so checkEnemy does not take a gap between two
    // of them for the end. With count 3 and a delay of 2 seconds they appear at about 2, 4 and 6,
    // and the flag rises at 8.
    isEnd = false;
    int32_t n = 0;
    co_await engine::WaitForSeconds(delayForCreate);
    while (n < count) {
        if (WaveCTRL* waves = waveCTRL ? waveCTRL.get() : WaveCTRL::instance)
            waves->CreateEnemyJostPlayer(enemyType, health, mana);
        n += 1;
        co_await engine::WaitForSeconds(delayForCreate);
    }
    isEnd = true;
}

// Both the match's and the opponent's collections must be empty. A collection that does not exist
// counts as empty.
bool TutorialCTRL::NoEnemyLeft() const {
    const GameCTRL* match = gameCTRL.get();
    if (match && match->EnemyCollectionHandler && match->EnemyCollectionHandler->GetCount() > 0) return false;
    const OppCTRL* opp = oppCTRL ? oppCTRL.get() : OppCTRL::ins;
    if (opp && opp->EnemyCollectionHandler && opp->EnemyCollectionHandler->GetCount() > 0) return false;
    return true;
}

engine::Routine TutorialCTRL::checkEnemy(float delayForStart) {
    co_await engine::WaitForSeconds(delayForStart);
    while (true) {
        co_await engine::WaitForSeconds(1);
        // Both conditions are needed: the field is also empty before the first enemy appears. The
        // test runs once a second, so the end is noticed up to a second late.
        if (isEnd && NoEnemyLeft()) break;
    }
    // Reads method only now, so an action installed during the wait is the one that runs. The copy
    // lets that action replace method while running.
    if (std::function<void()> action = method) action();
}

// Same wait, but the action is passed by value and kept by the routine, so later changes to method
// do not affect it.
engine::Routine TutorialCTRL::checkEnemy(float delayForStart, std::function<void()> _method) {
    co_await engine::WaitForSeconds(delayForStart);
    while (true) {
        co_await engine::WaitForSeconds(1);
        if (isEnd && NoEnemyLeft()) break;
    }
    if (_method) _method();
}

// ---- Chapter banner -----------------------------------------------------------------------------------

void TutorialCTRL::SetEndArmed(bool armed) {
    if (GameCTRL* match = gameCTRL.get()) match->isEnd = armed;
    engine::Log::Debug(std::string("isEnd ") + (armed ? "True" : "False"));
}

engine::Routine TutorialCTRL::NextStep(std::function<void()> _method, int32_t chapter) {
    // Clears the overlay and any open dialog first, so the banner stands alone.
    SetShown(deam_BtnCreate, false);
    ActiveBG(false, false);
    disableAll();
    if (StepCTRL* banner = stepCTRL.get()) {
        std::optional<TutorialStep> record = tutorialData ? tutorialData->GetTutorialStep(chapter) : std::nullopt;
        // A chapter without a record still gets a banner, with its number and the default title.
        if (!record) {
            record = TutorialStep();
            record->step = chapter;
        }
        banner->Init(*record);
    }
    co_await engine::WaitForSeconds(kBannerSeconds);
    SetShown(stepCTRL, false);
    // The field is reset once the banner is gone, and isEnd is raised only kArmSeconds later. The
    // next step's action comes last, so it starts on a reset field with the flag already set.
    if (GameCTRL* match = gameCTRL.get()) match->ResetGamePlay();
    co_await engine::WaitForSeconds(kArmSeconds);
    SetEndArmed(true);
    if (_method) _method();
}

void TutorialCTRL::GoToNextStep() { StartCoroutine(Step2_11(0)); }

}  // namespace game
