#pragma once
// The platform's native share sheet for a text with a subject.
#include <string>

namespace engine {

// Interface of the native share sheet.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Share(const std::string& subject, const std::string& text) = 0;
};

}  // namespace engine
