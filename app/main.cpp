// Entry point of the game client: reads the command line, builds the game scene (or a demo) and
// runs it in the window, or headless for a number of frames (optionally rendering the last one to
// a PNG). --screen NAME shows one registered screen alone (with --screenshot, written to a PNG);
// --help lists every flag.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "AppOptions.h"
#include "BoardDemo.h"
#include "ClientScreens.h"
#include "TestScenes.h"
#include "TopPage.h"
#include "DemoScene.h"
#include "MatchWindow.h"
#include "UiSampleScreen.h"
#include "ai/Difficulty.h"
#include "battle/HeadlessMatch.h"
#include "data/EnumText.h"
#include "engine/Audio.h"
#include "engine/CountingHttpClient.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/SilentAudio.h"
#include "engine/WorldInput.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/UiTester.h"
#include "shell/GameScene.h"

#if defined(MD_WITH_SDL)
#include "engine/Screen.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/ui/UiRenderPass.h"
#endif

namespace {

constexpr float kStep = 1.0f / 60.0f;
// Ten seconds of game time: 600 steps of 1/60 s.
constexpr int kHeadlessFrames = 600;
// One second of game time, used for a picture when no frame count is given.
constexpr int kScreenshotFrames = 60;
// The longest a single headless frame waits for an answer.
constexpr int kAnswerWaitMs = 200;

// Presses each named button once it is shown, one a frame, in order.
class Presser {
public:
    Presser(engine::Scene& scene, std::vector<std::string> names) : tester_(scene), names_(std::move(names)) {}
    void AfterFrame() {
        // `next_` moves on only after a successful click, so a visible button that refuses the
        // click is tried again next frame. A name that never shows holds back the names after it.
        if (next_ < names_.size() && tester_.IsVisible(names_[next_]) && tester_.Click(names_[next_])) ++next_;
    }
    // The names not pressed by the end of the run.
    std::vector<std::string> Left() const { return {names_.begin() + static_cast<long>(next_), names_.end()}; }

private:
    engine::ui::UiTester tester_;
    std::vector<std::string> names_;
    // Index of the next name to press; the names before it have been pressed, and Left() returns
    // the rest.
    size_t next_ = 0;
};

// Steps the scene by a fixed time, writes the picture if one is asked for, and reports. A failed
// picture or an unpressed name turns the result into 1, but the totals are still printed and the
// scene is still shut down.
int RunHeadless(engine::Scene& scene, const game::AppOptions& opts,
                const std::shared_ptr<engine::CountingHttpClient>& http) {
    auto silent = engine::Audio::UseSilent();
    // A count of 0 or more is taken as given, so 0 builds the scene and steps nothing. A negative
    // one means not set: 60 frames with a screenshot, 600 without.
    int frames = opts.frames >= 0 ? opts.frames : (opts.screenshot.empty() ? kHeadlessFrames : kScreenshotFrames);
    scene.Build();
    Presser presser(scene, opts.press);
    for (int i = 0; i < frames; ++i) {
        // A frame with requests in flight waits (a bounded time) for one more answer, so a headless
        // run sees the server's answers after as many frames as a window would.
        const size_t seen = http->Completed();
        // Both counts are read before the step, so an answer that arrives during it counts as new.
        // A request first sent inside this step is waited for from the next frame on.
        const bool pending = http->Pending() > 0;
        scene.Step(kStep);
        presser.AfterFrame();
        if (pending) http->WaitBeyond(seen, std::chrono::milliseconds(kAnswerWaitMs));
    }
    int status = 0;
    if (!opts.screenshot.empty()) {
#if defined(MD_WITH_SDL)
        engine::OffscreenRenderer target(engine::Screen::kReferenceWidth / 2, engine::Screen::kReferenceHeight / 2);
        // The UI is drawn by its own pass, which has to be added before Render for it to appear in
        // the picture.
        if (target.ok()) target.frame()->AddPass(std::make_shared<engine::ui::UiRenderPass>());
        std::string error;
        // The tests run in order and stop at the first failure, so nothing is rendered or saved on
        // a target that did not open.
        if (!target.ok() || !target.Render(scene) || !target.SavePng(opts.screenshot, &error)) {
            std::fprintf(stderr, "mergedefence: screenshot failed: %s\n", (target.ok() ? error : target.error()).c_str());
            status = 1;
        }
#else
        std::fprintf(stderr, "mergedefence: this build has no renderer for --screenshot\n");
        status = 1;
#endif
    }
    std::printf("mergedefence: %d frames, %zu objects, %zu sounds started%s%s\n", frames, scene.AllObjects().size(),
                silent->PlayedClips().size(), opts.screenshot.empty() ? "" : ", frame written to ",
                opts.screenshot.c_str());
    std::printf("mergedefence: %s\n", game::TopPage::Line().c_str());
    for (const std::string& name : presser.Left()) {
        std::fprintf(stderr, "mergedefence: \"%s\" was never shown to press\n", name.c_str());
        status = 1;
    }
    // Objects are told of the quit while they still exist; only then are they removed.
    scene.SendApplicationQuit();
    scene.Clear();
    return status;
}

int RunWindow(engine::Scene& scene, const game::AppOptions& opts) {
#if defined(MD_WITH_SDL)
    std::string error;
    // A missing sound device is not fatal: the game runs on with a warning.
    std::shared_ptr<engine::MixerAudio> mixer = engine::MixerAudio::Open(&error);
    if (mixer) engine::Audio::SetDevice(mixer);
    else engine::Log::Warning("no sound: " + error);
    int status = 0;
    {
        // The window lives in this inner block so that the scene is cleared while the window still
        // exists, also when it failed to open.
        engine::SdlWindow window;
        if (!window.Open({}, &error)) {
            std::fprintf(stderr, "mergedefence: %s (try --headless)\n", error.c_str());
            status = 1;
        } else {
            window.frame()->AddPass(std::make_shared<engine::ui::UiRenderPass>());
            scene.Build();
            // Zero and negative counts are both passed on as 0, unlike the headless run, where 0
            // means no steps.
            window.Run(scene, opts.frames > 0 ? opts.frames : 0);
            scene.SendApplicationQuit();
        }
        scene.Clear();
    }
    // Detached last, once the scene is cleared and the window destroyed.
    engine::Audio::SetDevice(nullptr);
    return status;
#else
    (void)scene;
    (void)opts;
    std::fprintf(stderr, "mergedefence: this build has no window; use --headless\n");
    return 1;
#endif
}

}  // namespace

// Exit codes: 2 for a command line that cannot be used, 1 for a run that failed or a headless
// match that did not end, 0 otherwise.
int main(int argc, char** argv) {
    engine::Settings::Init(argc, argv);
    game::AppOptions opts;
    std::string error;
    if (engine::Settings::Has("help")) {
        std::fputs(game::AppOptions::Help(), stdout);
        return 0;
    }
    if (!game::AppOptions::FromSettings(opts, &error)) {
        std::fprintf(stderr, "mergedefence: %s\n", error.c_str());
        std::fputs(game::AppOptions::Help(), stderr);
        return 2;
    }
    // The folder and the seed are set before a scene or match is built, so that building already
    // uses them.
    if (!opts.assets.empty()) engine::Paths::SetAssetsFolder(opts.assets);
    if (opts.seed) engine::Random::InitState(*opts.seed);

    // Returns from here without making the HTTP client or the scene below. Without opts.headless
    // the same flag picks MatchWindow::Build instead.
    if (engine::Settings::GetBool("match") && opts.headless) {
        // A seeded match against the bot, played to its end as fast as the CPU allows.
        const std::string name = engine::Settings::GetString("difficulty");
        // No name means normal; a name that does not parse leaves this empty and ends the run with
        // code 2.
        std::optional<game::Difficulty> difficulty =
            name.empty() ? game::Difficulty::normal : game::EnumText::TryParse<game::Difficulty>(name);
        if (!difficulty) {
            std::fprintf(stderr, "mergedefence: no difficulty \"%s\" (noob, easy, normal, hard)\n", name.c_str());
            return 2;
        }
        auto silent = engine::Audio::UseSilent();
        // With no seed given the match is played with seed 1, so repeated runs start alike.
        game::HeadlessMatch::Result result = game::HeadlessMatch::Play(opts.seed.value_or(1), *difficulty);
        if (!result.ok) {
            std::fprintf(stderr, "mergedefence: the match could not be built\n");
            return 1;
        }
        std::printf("%s\n", game::HeadlessMatch::Line(result).c_str());
        return result.ended ? 0 : 1;
    }

    // Every request of the game goes through the counting client, so headless runs can wait for answers.
    auto http = std::make_shared<engine::CountingHttpClient>(engine::Http::Default());
    engine::Http::SetDefault(http);
    std::function<void(engine::Scene&)> builder = [http](engine::Scene& scene) { game::GameScene::Build(scene, http); };
    // The first flag set in this chain wins: --demo together with --board shows the demo. --screen
    // is tested afterwards and replaces the choice made here.
    if (engine::Settings::GetBool("demo")) {
        builder = &game::DemoScene::Build;
    } else if (engine::Settings::GetBool("match")) {
        builder = &game::MatchWindow::Build;
    } else if (engine::Settings::GetBool("board")) {
        builder = &game::BoardDemo::Build;
    } else if (engine::Settings::Has("test-scene")) {
        const std::string name = engine::Settings::GetString("test-scene");
        const std::vector<std::string> known = game::TestScenes::Names();
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            std::string names;
            for (const std::string& n : known) names += " " + n;
            std::fprintf(stderr, "mergedefence: no test scene \"%s\"; test scenes:%s\n", name.c_str(), names.c_str());
            return 2;
        }
        // `name` is captured by copy because the builder runs from scene.Build(), after this block
        // has ended.
        builder = [name](engine::Scene& scene) { game::TestScenes::Build(scene, name); };
    } else if (engine::Settings::GetBool("ui-sample")) {
        builder = &game::UiSampleScreen::Build;
    }
    if (engine::Settings::Has("screen")) {
        // The registry has to be filled before Find and Names are asked, or no name would be
        // known.
        game::ClientScreens::RegisterAll();
        std::string name = engine::Settings::GetString("screen");
        if (!engine::ui::ScreenRegistry::Find(name)) {
            std::string names;
            for (const std::string& n : engine::ui::ScreenRegistry::Names()) names += " " + n;
            std::fprintf(stderr, "mergedefence: no screen \"%s\"; screens:%s\n", name.c_str(), names.c_str());
            return 2;
        }
        builder = [name](engine::Scene& scene) { engine::ui::ScreenRegistry::Preview(scene, name); };
    }

    int status;
    {
        // The inner block destroys the scene before the shared HTTP client and input state are
        // reset below, so its objects do not outlive them.
        engine::Scene scene("Beta Game");
        scene.SetBuilder(builder);
        engine::WorldInput::Install();
        // A screenshot forces the headless path even without the headless flag.
        bool headless = opts.headless || !opts.screenshot.empty();
        status = headless ? RunHeadless(scene, opts, http) : RunWindow(scene, opts);
    }
    engine::Http::SetDefault(nullptr);
    engine::Input::Reset();
    return status;
}
