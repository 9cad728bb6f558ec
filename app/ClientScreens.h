#pragma once
// Every screen, popup and row of the client in one list: each group's Register. The test of
// every screen and `--screen NAME` register through here, so a group added here is built by the
// test and can be looked at with --screen.
namespace game {

class ClientScreens {
public:
    static void RegisterAll();
};

}  // namespace game
