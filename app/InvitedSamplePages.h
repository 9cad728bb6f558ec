#pragma once
// Pages of the widget sample for the invitations, over the shipped configuration: "invited" (the
// window with three friends' roads and the top reward), "invited-code" (the code entry page) and
// "invited-share" (the share panel and the menu icon with its badge).
namespace engine {
class Scene;
}

namespace game {

class InvitedSamplePages {
public:
    static void BuildWindow(engine::Scene& scene);
    static void BuildCodePage(engine::Scene& scene);
    static void BuildShare(engine::Scene& scene);
};

}  // namespace game
