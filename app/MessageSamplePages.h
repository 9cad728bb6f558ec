#pragma once
// Pages of the widget sample for the message box and the toast, in Persian, over a stand-in menu
// whose buttons open them again: the information form (the network-problem message), the
// question form with the close button (the guest log-out question) and the toast.
namespace engine {
class Scene;
}

namespace game {

class MessageSamplePages {
public:
    static void BuildInfo(engine::Scene& scene);
    static void BuildQuestion(engine::Scene& scene);
    static void BuildToast(engine::Scene& scene);
};

}  // namespace game
