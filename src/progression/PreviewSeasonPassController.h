#pragma once
// The season-pass tile of the main menu: before the season a countdown to its start, during it
// the progress toward the next step, and the collect look while a prize waits; its click opens
// the season-pass screen.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class RectMask;
}  // namespace engine::ui

namespace game {

class ClockController;
class SeasonPassProgress;

class PreviewSeasonPassController : public engine::Behaviour {
public:
    // Refreshes the tile from the season phase and whether a prize waits; keeps the record's step
    // at 0 before the start and at least 1 once the season has started.
    void Init();
    // Opens the screen once the season has started or ended or a prize waits; else a toast.
    void OnClick();

    static constexpr const char* kNotStartedToast = "فصل جدید هنوز شروع نشده";

    engine::Ref<game::SeasonPassProgress> SeasonPassProgress;
    engine::Ref<engine::GameObject> ObjTicket, ObjTitle, ObjCollect, Light;
    engine::Ref<engine::ui::RectMask> RectMask;
    engine::SpritePtr TicketPermium;
    // Countdown to the season start.
    engine::Ref<ClockController> clockController;
    // The tile's own picture and the ticket picture.
    engine::Ref<engine::ui::Image> back, ticket;

private:
    void HideAll();
};

}  // namespace game
