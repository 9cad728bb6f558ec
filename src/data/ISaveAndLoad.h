#pragma once
// An object that saves itself to and loads itself from the preferences store.
namespace game {

class ISaveAndLoad {
public:
    virtual ~ISaveAndLoad() = default;
    virtual void Save() = 0;
    virtual void Load() = 0;
};

}  // namespace game
