#include "engine/ui/LocalizedString.h"

#include <cstdio>

#include "engine/ui/Localization.h"

namespace engine::ui {

std::string LocalizedString::GetLocalizedString() const {
    if (IsEmpty()) return "";
    return Localization::GetString(table_, entry_, arguments_);
}

std::string LocalizedString::ToArgument(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

}  // namespace engine::ui
