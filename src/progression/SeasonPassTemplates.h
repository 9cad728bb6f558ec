#pragma once
// The object templates of the season pass, declared screens registered by name: the screen
// (SeasonPassCTRL), the main-menu tile (PreviewSeasonPassController), and the day and step rows
// under the names the designer data gives them (CoreSeasonPass, "SeasonDayUI" and "SeasonStepUI"
// by default).
#include <string>

#include "engine/Prefab.h"

namespace engine {
class Transform;
}

namespace game {

class UiCtrl;

class SeasonPassTemplates {
public:
    // "SeasonPassCTRL": the screen over the whole display: title, number, season clock, banner,
    // close button, the list (a header first, the day rows, the start row last), the next-step
    // countdown, the special-prize panel and the progress widget.
    static engine::Prefab Screen();
    // "PreviewSeasonPassController": the menu tile with its picture, ticket, title, collect mark,
    // light, mask, progress widget and start countdown.
    static engine::Prefab Tile();
    // A day row (its step rows stacked) and a step row (number, bar segment, free and premium
    // cells, the open-next-step bar), under the given names.
    static engine::Prefab DayRow(std::string name);
    static engine::Prefab StepRow(std::string name);

    // Registers every template (the rows under the designer data's names when a data hub is in
    // the scene).
    static void Register();
    // Registers the templates, makes the screen (hidden) and the tile under `parent` and hands
    // them to the hub.
    static void Install(UiCtrl& hub, engine::Transform* parent);
};

}  // namespace game
