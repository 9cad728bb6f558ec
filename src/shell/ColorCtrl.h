#pragma once
// The scene's theme colours: answers the colour of a key from the colour table, white for a key
// the table does not have.
#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "shell/Data_Color.h"

namespace game {

class ColorCtrl : public engine::Behaviour {
public:
    static inline ColorCtrl* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    Color32 GetColor(std::string_view key) const { return data ? data->GetColor(key) : Color32{}; }
    const std::shared_ptr<const Data_Color>& GetData() const { return data; }

    std::shared_ptr<const Data_Color> data;
};

}  // namespace game
