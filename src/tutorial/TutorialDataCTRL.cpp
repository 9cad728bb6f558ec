/*
 * Loads the tutorial's texts and turns them into the stores that the tutorial script reads.
 * LoadShippedAssets only fills the strings; Start, or a direct call of Parse, then feeds them to
 * TutorialData and TutorialNameStep, so the strings have to be filled first.
 */
#include "tutorial/TutorialDataCTRL.h"

#include "engine/Assets.h"
#include "engine/Instance.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

void TutorialDataCTRL::Awake() { engine::RegisterInstance(instance, this); }

void TutorialDataCTRL::Start() { Parse(); }

void TutorialDataCTRL::OnDestroy() { engine::ClearInstance(instance, this); }

bool TutorialDataCTRL::LoadShippedAssets() {
    bool ok = true;
    // A failed read leaves its string as it was, and the remaining texts are still read.
    auto read = [&ok](const char* path, std::string& out) {
        std::string error;
        if (auto text = engine::Assets::LoadText(path, &error)) {
            out = std::move(*text);
            return;
        }
        engine::Log::Error(std::string("TutorialDataCTRL: ") + path + " could not be read: " + error);
        ok = false;
    };
    read(kDataAsset, data);
    read(kDataStepAsset, dataStep);
    read(kDataNameStepAsset, dataNameStep);
    return ok;
}

void TutorialDataCTRL::Parse() {
    TutorialData->SetData(data);
    TutorialData->SetDataStep(dataStep);
    // The new table is assigned into the existing object, so whoever shares the pointer sees the
    // new names.
    std::optional<engine::Json> names = engine::Json::Parse(dataNameStep);
    if (!names || !names->IsArray()) engine::Log::Warning("TutorialDataCTRL: the step names are not a JSON array");
    *TutorialNameStep = names ? game::TutorialNameStep(JsonNode(*names)) : game::TutorialNameStep();
}

}  // namespace game
