#pragma once
// The season-pass screen: the season's title, number, clock and banner, one row per day with one
// row per step (the last at the top), the countdown to the next step's opening, the panel of the
// next special prize, the scroll to the player's step, and the prize claims ("battlePassTakePrize").
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/SeasonPassPrizeType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace engine::ui

namespace game {

class ClockController;
class PreviewSeasonPassController;
class SeasonDayUI;
class SeasonPassProgress;
class SeasonPassSpecial;
class SeasonPrizeUI;
class SeasonStepUI;

class SeasonPassCTRL : public engine::Behaviour {
public:
    // Becoming active rebuilds the screen.
    void OnEnable() override { Refresh(); }

    // Opens and rebuilds the screen, then scrolls to the player's step (the first time only when
    // it is 0.04 or more away, after 0.2 s; later always) over 1.5 s.
    void Init();
    // Rebuilds the rows and the progress widget while the screen is shown.
    void Refresh();
    // The close button.
    void DeActive();
    // Claims one prize: rolls it (a chest line: the chest's table) and sends the rolled lines.
    // "exists": a toast, `_res` not called; any other 200: the chest opening with the rolled lines,
    // then `_res`; a failure: the network message, whose button sends the claim again.
    void RequestTakedPrize(int32_t _step, bool _isFree, const Prize& _prize, std::function<void()> _res);
    // Appends the step to the track's claimed list when not yet there.
    void TakePrize(int32_t value, SeasonPassPrizeType type);
    // The scroll event: shows the special prize for the list's position.
    void SpecialPrizesRefresh();
    // The special panel's button: the special prize after the current one.
    void CheckNextSpecialPrize();
    // The row of the player's step; the first step row of the first day row when none has it.
    SeasonStepUI* GetCurrentStep() const;
    int32_t GetMaxSteps() const;
    bool IsDayOver(int32_t _step) const;
    // Destroys every child of the list content.
    void Clear();
    // A day or step row made from the designer's template under `parent`; null without one.
    SeasonDayUI* SetDayUI(engine::Transform* parent);
    SeasonStepUI* SetStepUI(engine::Transform* parent);

    // The special prizes: the index in SpecialPrizes of the one for the list's position (-1 when
    // there are none), and the one after it.
    int32_t GetCurrentSpecialPrize() const;
    int32_t GetNextSpecialPrize() const;

    // Shows the season picture of that file name (from the downloaded pictures) on the image when
    // it arrives; without an image or a name "Not Find" goes to the debug log.
    static void SetPicture(engine::ui::Image* image, const std::string& name);

    static constexpr const char* kTakedToast = "جایزه دریافت شده";
    static constexpr const char* kWillStart = "شروع فصل";
    static constexpr const char* kEnding = "اتمام فصل";
    static constexpr const char* kEnded = "تمام شده";
    // 20:30 of a server day, when the next day's steps open.
    static constexpr int32_t kStepOpenSecond = 73800;

    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<ClockController> clockController, clockNextStep;
    engine::Ref<SeasonPassSpecial> specialCTRL;
    engine::Ref<SeasonStepUI> StartStep;
    std::vector<engine::Ref<engine::GameObject>> FirstObject;
    engine::Ref<engine::ui::Label> TitleName, TitleIndex, TitleTimer;
    engine::Ref<engine::ui::Image> baner;
    engine::Ref<SeasonPassProgress> SeasonProgressCTRL;
    engine::Ref<engine::ui::VerticalLayoutGroup> verticalLayoutGroup;
    std::vector<engine::Ref<SeasonDayUI>> SeasonDayUIList;
    std::vector<engine::Ref<SeasonPrizeUI>> SpecialPrizes;
    bool firstShowed = false;
    bool isFirstShow = false;
    float currentPos = 0;
    // Where the next-step countdown ends; 0 while it is hidden.
    int32_t nextStepEndUnix = 0;

private:
    void SetDays();
    void SetTimer();
    void SetBaner();
    void CheckMaxPoint();
    void GetSpecialPrizes();
    void ShowSpecial(int32_t position);
    void ScrollTo(float target);
    engine::Routine ScrollLater(float target);
    engine::Routine EnableLayoutLater();
};

}  // namespace game
