#pragma once
// The tutorial's data holder: the three shipped texts (dialogs, chapter banners, step names),
// parsed once when the scene starts into the text store and the name table that the tutorial
// controller reads.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "tutorial/NodeTutorial.h"
#include "tutorial/TutorialNameStep.h"

namespace game {

class TutorialDataCTRL : public engine::Behaviour {
public:
    static inline TutorialDataCTRL* instance = nullptr;

    // The asset paths of the shipped texts.
    static constexpr const char* kDataAsset = "data/Tutorial_data.json";
    static constexpr const char* kDataStepAsset = "data/Tutorial_dataStep.json";
    static constexpr const char* kDataNameStepAsset = "data/Tutorial_dataNameStep.json";

    void Awake() override;
    // Dialogs, then banners, then the name table.
    void Start() override;
    void OnDestroy() override;

    // Reads the three shipped texts into data, dataStep and dataNameStep; false (logged) when one
    // is missing.
    bool LoadShippedAssets();
    // The parse of Start, callable again (each call replaces what the last one read).
    void Parse();

    std::shared_ptr<NodeTutorial> TutorialData = std::make_shared<NodeTutorial>();
    std::shared_ptr<game::TutorialNameStep> TutorialNameStep = std::make_shared<game::TutorialNameStep>();
    std::string data;
    std::string dataStep;
    std::string dataNameStep;
};

}  // namespace game
