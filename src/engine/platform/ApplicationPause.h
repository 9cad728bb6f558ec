#pragma once
// The application's pause event: the app (window or driver) raises it when it goes to the
// background or comes back, and objects that care subscribe. Also holds the setting that lets
// the app keep running in the background. Main thread only. The scene hears it by subscribing,
// e.g. Platform::Pause()->Subscribe([&](bool p) { scene.SendApplicationPause(p); }).
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The pause event source and the run-in-background setting.
class ApplicationPause {
public:
    using Listener = std::function<void(bool paused)>;

    // Returns a token for Unsubscribe. A listener may subscribe or unsubscribe others while
    // being called; a listener removed during a Raise is not called by it.
    int Subscribe(Listener listener);
    void Unsubscribe(int token);

    // Tells every listener that the app was paused (true) or resumed (false); raising the state
    // the app is already in notifies nobody.
    void Raise(bool paused);
    bool IsPaused() const { return paused_; }

    void SetRunInBackground(bool run) { runInBackground_ = run; }
    bool RunInBackground() const { return runInBackground_; }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextToken_ = 1;
    bool paused_ = false;
    bool runInBackground_ = false;
};

}  // namespace engine
