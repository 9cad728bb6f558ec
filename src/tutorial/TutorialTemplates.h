#pragma once
// The tutorial's screens, declared as data and registered by name: the overlay over the battle
// (dark background, highlight frame, pointing and merge hands, the seven merge marks, the dialog,
// the create-unit copy with its cover and marker, and the spots of the battle parts it frames)
// and the chapter banner.
namespace game {

class TutorialTemplates {
public:
    static constexpr const char* kOverlay = "TutorialCTRL";
    static constexpr const char* kBanner = "StepCTRL";

    // Registers both screens (an earlier one of the same name is replaced).
    static void Register();
};

}  // namespace game
