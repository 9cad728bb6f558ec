/*
 * Draws a chest slot from a state that is worked out anew each time and not stored. CurrentState
 * derives it from the kept chest, the opening mark and the server clock; Refresh switches the
 * parts on or off to match. While a chest unlocks, the countdown's end callback calls Refresh
 * again, which moves the slot on to ready. The chest picture loads separately and is remembered by
 * address.
 */
#include "shop/PlaneChest.h"

#include "backend/profile.h"
#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/PictureLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/Authorization.h"
#include "shell/ClockController.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/ChestCTRL.h"

namespace game {
namespace {

void SetShown(engine::GameObject* object, bool show) {
    if (object && object->activeSelf() != show) object->SetActive(show);
}

// Components are shown or hidden through their game object. A Ref to a game object itself takes
// the non-template overload below, which wins when both match.
template <class T>
void SetShown(const engine::Ref<T>& part, bool show) {
    if (T* p = part.get()) SetShown(p->gameObject(), show);
}
void SetShown(const engine::Ref<engine::GameObject>& object, bool show) { SetShown(object.get(), show); }

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

}  // namespace

void PlaneChest::Init(const std::optional<Chest>& _chest) {
    // Since every Init clears the mark, code that sets it must do so after Init and then call
    // Refresh to have it drawn.
    IsOpening = false;
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    if (_chest) {
        if (button) button->transition = engine::ui::Selectable::Transition::ColorTint;
        if (user && user->CheckIndexChest(_chest->Index())) {
            isChest = true;
            myChest.emplace();
            myChest->Clone(*_chest);
        }
    } else {
        if (button) button->transition = engine::ui::Selectable::Transition::None;
        myChest.reset();
        isChest = false;
    }
    Refresh();
}

// The order of the checks matters: the opening mark wins over any time. An end time of 0 means the
// unlocking has not started. With an end of 1000, a now of 999 is Unlocking and 1000 is Ready;
// without a clock now is 0, so a started chest stays Unlocking.
PlaneChest::State PlaneChest::CurrentState() const {
    if (!isChest || !myChest) return State::Empty;
    if (IsOpening) return State::Opening;
    if (myChest->EndUnix() == 0) return State::Waiting;
    const int32_t now = UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0;
    return now >= myChest->EndUnix() ? State::Ready : State::Unlocking;
}

void PlaneChest::Refresh() {
    const State state = CurrentState();
    SetShown(chest, state != State::Empty);
    SetShown(txtTimeForOpen, state == State::Waiting);
    SetShown(BtnForStart, state == State::Waiting);
    SetShown(ClockTimer, state == State::Unlocking);
    SetShown(blackBar, state == State::Empty || state == State::Ready);
    SetShown(txtOpening, state == State::Opening);
    SetText(txtOpening, kOpening);
    switch (state) {
    case State::Empty:
        SetText(txtBlackBar, kEmpty);
        break;
    case State::Waiting:
        SetText(txtTimeForOpen, ExtensionMethods::ShortTimeClock(myChest->Len()));
        break;
    case State::Unlocking:
        if (ClockController* clock = ClockTimer ? ClockTimer->GetComponent<ClockController>() : nullptr) {
            // The slot may be destroyed before the countdown ends, hence the Ref. The callback is
            // set before SetTime so that it is in place once the clock runs.
            clock->endCall = [self = engine::Ref<PlaneChest>(this)](bool) {
                if (PlaneChest* slot = self.get()) slot->Refresh();
            };
            clock->SetTime(myChest->EndUnix(), true);
        }
        break;
    case State::Ready:
        SetText(txtBlackBar, kReady);
        break;
    case State::Opening:
        break;
    }
    if (state != State::Empty) ShowPicture();
}

void PlaneChest::ShowPicture() {
    const std::string address = ChestCTRL::ins && myChest ? ChestCTRL::ins->GetResorse(myChest->chestType()) : std::string();
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (address.empty() || address == picture_ || !loader || !chest) return;
    // The address is stored before loading, so repeated refreshes do not request the same picture
    // again. If the chest type changes meanwhile, the callback finds another address in picture_
    // and drops the late picture.
    picture_ = address;
    loader->LoadSprite(address, [self = engine::Ref<PlaneChest>(this), address](engine::SpritePtr sprite) {
        PlaneChest* slot = self.get();
        if (slot && slot->picture_ == address && slot->chest) slot->chest->SetSprite(std::move(sprite));
    });
}

void PlaneChest::Click() {
    if (!isChest || !myChest) return;
    if (UiCtrl::ins) UiCtrl::ins->GoDetailsChest(*myChest);
}

}  // namespace game
