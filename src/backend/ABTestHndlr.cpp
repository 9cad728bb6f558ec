#include "backend/ABTestHndlr.h"

namespace game {

ABTestHndlr* ABTestHndlr::ins = nullptr;

void ABTestHndlr::Awake() { ins = this; }

void ABTestHndlr::OnDestroy() {
    if (ins == this) ins = nullptr;
}

engine::Json ABTestHndlr::GetListOfAllGourp() const {
    engine::Json list = engine::Json::MakeArray();
    for (const Test& test : AllRunTest)
        if (test.HasGroup()) list.push_back(test.Get_Use_Name());
    return list;
}

}  // namespace game
