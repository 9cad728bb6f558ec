#pragma once
// The description popup of a unit or a hero: its picture, its name and the long text of the
// description asset (a placeholder for one without). Shown and hidden directly, without the
// page's pop-in.
#include <memory>

#include "battle/actors/HeroType.h"
#include "data/UnitName.h"
#include "engine/Object.h"
#include "shell/Page.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class NodeDescriptionUnitData;
class NodeUnitData;

class DescriptionCTRL : public Page {
public:
    // In front of its siblings and shown: the unit's card picture, "NameUnit{unit}" and its text.
    void Init(UnitName unit);
    // The same with the hero's active battle picture and title.
    void Init(HeroType hero);
    // Hidden.
    void Close() override;

    engine::Ref<engine::ui::Image> imgUnit;
    engine::Ref<engine::ui::Label> txtNameUnit, txtDescription;
    std::shared_ptr<NodeUnitData> unitData;                      // fetched on first use
    std::shared_ptr<NodeDescriptionUnitData> descriptionUnitData;  // fetched on first use

private:
    void Open();
    void Fetch();
};

}  // namespace game
