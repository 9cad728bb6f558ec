#pragma once
// The base prize tile: the prize line it shows and its "taken" tick. Picture loads of every prize
// view go through LoadPicture.
#include <cstdint>
#include <string>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace game {

class ItemPrize : public engine::Behaviour {
public:
    // Keeps the prize.
    virtual void Init(const game::Prize& prize) { Prize = prize; }
    // Shows or hides the "taken" tick.
    void Taked(bool taken);

    // Asks the scene's picture loader for the address; the picture is set and the image shown when
    // it arrives (unless the image is gone by then). An empty address clears the picture at once.
    // Returns the request, for CancelPicture; 0 when nothing is pending.
    static uint64_t LoadPicture(engine::ui::Image* image, const std::string& address);
    // Drops a pending request (a view redrawn before its picture arrived) and clears the id.
    static void CancelPicture(uint64_t& request);

    game::Prize Prize;
    engine::Ref<engine::GameObject> tikeIsTaked;
};

}  // namespace game
