#include "backend/ABTestHndlr.h"
#include "engine/Instance.h"

namespace game {

ABTestHndlr* ABTestHndlr::ins = nullptr;

void ABTestHndlr::Awake() { engine::RegisterInstance(ins, this); }

void ABTestHndlr::OnDestroy() {
    engine::ClearInstance(ins, this);
}

engine::Json ABTestHndlr::GetListOfAllGourp() const {
    engine::Json list = engine::Json::MakeArray();
    for (const Test& test : AllRunTest)
        if (test.HasGroup()) list.push_back(test.Get_Use_Name());
    return list;
}

}  // namespace game
