#pragma once
// The one form of a manager's instance field (`static inline X* ins`, `instance` or `Instance` as
// the game names it): registered in Awake, cleared in OnDestroy only while it still names the
// object going away, so a newer instance keeps its place. Other code fetches instance fields in its
// own Awake or Start.
//
//   void Awake() override { engine::RegisterInstance(ins, this); }
//   void OnDestroy() override { engine::ClearInstance(ins, this); }
namespace engine {

template <class Field, class Self>
void RegisterInstance(Field*& field, Self* self) {
    field = self;
}

template <class Field, class Self>
void ClearInstance(Field*& field, const Self* self) {
    if (field == self) field = nullptr;
}

}  // namespace engine
