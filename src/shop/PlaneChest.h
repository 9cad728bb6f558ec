#pragma once
// One chest slot widget of the main menu: empty, or a chest waiting to be started, unlocking with
// its countdown, ready to open, or being opened. The slot whose chest is being opened carries the
// opening mark, so that the coins and gems of the chest fly out of it. Touching a slot with a
// chest opens the chest's detail popup.
#include <optional>
#include <string>

#include "backend/Chest.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace game {

class ClockController;

class PlaneChest : public engine::Behaviour {
public:
    // What the slot shows.
    enum class State { Empty, Waiting, Unlocking, Ready, Opening };

    // Binds the slot to a chest or to none and draws it. Clears the opening mark. With a chest the
    // button gets the colour-tint transition and, when the profile holds a chest in that slot,
    // the slot keeps a copy of it; without one the button gets no transition and the slot is empty.
    void Init(const std::optional<Chest>& _chest);
    // Draws the slot for its chest at the server clock's now (also each time it is shown, so an
    // unlocking chest's countdown runs again).
    void Refresh();
    void OnEnable() override { Refresh(); }
    State CurrentState() const;
    // The button: the detail popup of the slot's chest; nothing on an empty slot.
    void Click();

    // The slot shows this chest: the same slot index, chest type and level.
    bool Shows(const Chest& other) const {
        return myChest && myChest->Index() == other.Index() && myChest->chestType() == other.chestType() &&
               myChest->Lvl() == other.Lvl();
    }

    static constexpr const char* kEmpty = "خالی";
    static constexpr const char* kReady = "آماده";
    static constexpr const char* kOpening = "در حال باز شدن";
    static constexpr const char* kStart = "شروع";

    // ---- Set in the scene ----
    engine::Ref<engine::ui::Image> chest;
    engine::Ref<engine::ui::Image> imgBG;
    engine::Ref<engine::ui::Label> txtTimeForOpen;
    engine::Ref<engine::ui::Label> txtTimerClock;
    engine::Ref<engine::ui::Label> txtOpening;
    engine::Ref<engine::ui::Label> txtBlackBar;
    engine::Ref<engine::GameObject> BtnForStart;
    engine::Ref<engine::GameObject> ClockTimer;
    engine::Ref<engine::GameObject> blackBar;
    engine::Ref<engine::Transform> pointeBased;
    engine::Ref<engine::Transform> pointOpening;
    engine::Ref<engine::ui::RectTransform> agrabe;
    engine::Ref<engine::ui::Button> button;

    // A copy of the slot's chest; none for an empty slot.
    std::optional<Chest> myChest;
    bool isChest = false;
    // The mark of the slot whose chest is being opened.
    bool IsOpening = false;

private:
    void ShowPicture();
    std::string picture_;
};

}  // namespace game
