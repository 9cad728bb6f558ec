#include "backend/metaData.h"

namespace game {

engine::Json metaData::GetListOfAllSegment() const {
    engine::Json list = engine::Json::MakeArray();
    for (const std::string& name : AllMySegment) list.push_back(name);
    return list;
}

}  // namespace game
