#pragma once
// The main menu: the game's title over the checkpoint's colours, the cash
// label, the play button that opens the level selection behind a loading
// screen, and the two promotion widgets.
namespace content {

class MainMenuScene {
public:
    static constexpr const char* kName = "MainMenu";
    // Object names the built-in player and the tests look up.
    static constexpr const char* kPlayButton = "PlayButton";
    static constexpr const char* kCashLabel = "CashLabel";

    static void Build();
};

}  // namespace content
