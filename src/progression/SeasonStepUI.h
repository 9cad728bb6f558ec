#pragma once
// One step row of the season-pass screen: the step number, its bar segment, its free and premium
// prize cells and, on the player's current step, the bar that opens the next step for gems. The
// row standing before step 1 (the start row) has neither a step nor a day.
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "progression/SeasonStepUIData.h"

namespace engine {
class GameObject;
struct HttpResponse;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class SeasonDayUI;
class SeasonPrizeUI;

class SeasonStepUI : public engine::Behaviour {
public:
    // Draws the row: with a step its two cells, number and list position; then the bar segment
    // and the open-next-step bar from the season phase and the record's step.
    void Init(const SeasonStepUIData* _data, SeasonDayUI* _parent);
    // The bar segment full (the number's back turning blue) or empty.
    void SetMidNavbar(bool _isShow);
    // Shows (with the price written first) or hides the open-next-step bar; a step row without
    // the bar, or the season's last step, is left as it is.
    void SetBottomNavbar(bool _isActive);
    void SetPriceNextStep();

    // The open-next-step button: the request when the wallet holds the price, else the
    // not-enough-gems prompt.
    void GoToNextStep();
    // Sends "battlePassOpenStep". "ended": a toast; "gemNeed": the not-enough-gems prompt; any
    // other body is the new record: the price taken from the wallet, the record copied in and
    // the screen opened again. A failure, or a body that is no record, shows a message box and
    // changes nothing.
    void RequestNextStep();

    static constexpr const char* kEndedToast = "فصل تمام شده است";

    std::optional<SeasonStepUIData> data;
    engine::Ref<SeasonDayUI> parentDay;
    engine::Ref<SeasonPrizeUI> parentfree, parentpremium;
    // The row's list position: 1 - Index / fullCountStep (0 when either is 0).
    float verticalNormalize = 0;
    engine::Ref<engine::ui::Label> txtStepCount, txtNeedPriceGoNextStep;
    engine::Ref<engine::ui::Image> MidNavar;
    // The picture behind the step number, blue once the step is reached; optional.
    engine::Ref<engine::ui::Image> ImgBackIndex;
    engine::SpritePtr spriteBlue;
    engine::Ref<engine::GameObject> BottomNavar;

private:
    static void OnOpenStep(const engine::HttpResponse& response);
};

}  // namespace game
