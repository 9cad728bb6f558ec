// The tutorial's script: the welcome step and the chapters' steps, one method each.
#include "tutorial/TutorialCTRL.h"

namespace game {

// ---- Welcome ------------------------------------------------------------------------------------------

void TutorialCTRL::Step1_0() {
    Prologue(0);
    EventStart();
    resClick(false);
    isClick = false;
    ActiveBG(true, false);
    SetTutorial(CurrentTutorial(), true, [this] { StartCoroutine(NextStep([this] { Step1_1(); }, 1)); });
}

// ---- Chapter 1 ----------------------------------------------------------------------------------------
// Each step shows its dialog; the steps' own actions come with the chapter's script.

void TutorialCTRL::Step1_1() {
    Begin(1);
    SetTutorial(CurrentTutorial());
}

void TutorialCTRL::Step1_2() {
    Begin(2);
    SetTutorial(CurrentTutorial());
}

engine::Routine TutorialCTRL::Step1_3(float delay) {
    Begin(3);
    co_await engine::WaitForSeconds(delay);
    SetTutorial(CurrentTutorial());
}

void TutorialCTRL::Step1_4() {
    Begin(4);
    SetTutorial(CurrentTutorial());
}

void TutorialCTRL::Step1_5() {
    Begin(5);
    SetTutorial(CurrentTutorial());
}

void TutorialCTRL::Step1_6() {
    Begin(6);
    SetTutorial(CurrentTutorial());
}

void TutorialCTRL::Step1_7() {
    Begin(7);
    SetTutorial(CurrentTutorial());
}

void TutorialCTRL::Step1_8() {
    Begin(8);
    SetTutorial(CurrentTutorial());
}

engine::Routine TutorialCTRL::Step1_9(float delay) {
    Begin(9);
    co_await engine::WaitForSeconds(delay);
    SetTutorial(CurrentTutorial());
}

void TutorialCTRL::Step1_10() {
    Begin(10);
    SetTutorial(CurrentTutorial());
    StartCoroutine(NextStep([this] { GoToNextStep(); }, 2));
}

// ---- Chapter 2 ----------------------------------------------------------------------------------------

engine::Routine TutorialCTRL::Step2_11(float delay) {
    Begin(11);
    co_await engine::WaitForSeconds(delay);
    SetTutorial(CurrentTutorial());
}

}  // namespace game
