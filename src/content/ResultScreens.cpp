#include "content/ResultScreens.h"

#include <cmath>

#include "content/GameplayHud.h"
#include "content/UiKit.h"
#include "game/progression/ResultPanel.h"

namespace content {

using namespace engine;

namespace {

using Hud = GameplayHud;

constexpr Color kBackdrop{0.05f, 0.07f, 0.12f, 0.9f};
constexpr Color kUnlitStar{0.3f, 0.32f, 0.38f, 1.0f};
// Rows of the panel, from the top: title, level name, stars or reason, the
// experience strip (GameplayHud's, shared by both panels), earnings, the
// main row of buttons, the second row.
constexpr float kTitleY = 265, kNameY = 205, kStarsY = 135, kEarningsY = -60, kMainRowY = -150, kSecondRowY = -262;

// A five-pointed star, white so the image's colour tints it.
SpriteRef StarPicture()
{
    constexpr int kSize = 48;
    return UiKit::Picture(
        kSize, kSize,
        [](int x, int y) {
            const float px = x + 0.5f - kSize / 2.0f, py = y + 0.5f - kSize / 2.0f;
            const float r = std::sqrt(px * px + py * py) / (kSize / 2.0f);
            const float angle = std::atan2(py, px) + 3.14159265f / 2.0f;
            // Radius of the star's outline at this angle: five points, five notches.
            const float edge = 0.55f + 0.45f * std::pow(std::abs(std::cos(angle * 2.5f)), 3.0f);
            return r <= edge ? Color::white() : Color::clear();
        },
        "Star");
}

ResultScreens::Screen Common(Transform* overlay, const std::string& name, const std::string& title, Color titleColor)
{
    ResultScreens::Screen s;
    Image* panel = UiKit::Panel(name, overlay, kBackdrop);
    Transform* p = panel->transform();
    auto* view = panel->gameObject()->AddComponent<ResultPanel>();
    UiKit::Label("ResultTitle", p, {.position = {0, kTitleY}, .size = {900, 90}, .text = title, .fontSize = 64, .bold = true})
        ->set_color(titleColor);
    view->levelName = UiKit::Label("LevelName", p, {.position = {0, kNameY}, .size = {900, 50}, .fontSize = 32});
    view->cashText = UiKit::Label("CashEarned", p,
                                  {.position = {-180, kEarningsY}, .size = {320, 56}, .text = "+$0", .fontSize = 40, .bold = true});
    view->cashText->set_color(UiKit::kAccent);
    view->experienceText = UiKit::Label(
        "ExperienceEarned", p, {.position = {180, kEarningsY}, .size = {320, 56}, .text = "+0 XP", .fontSize = 34, .bold = true});
    s.home = UiKit::Button(Hud::HomeButton(name), p,
                           {.position = {260, kSecondRowY}, .color = UiKit::kPanel, .caption = "HOME"});

    // The burst flies from under the title to the experience total; both
    // points sit at the panel's centre and are placed by their transforms,
    // the space the icons move in.
    RectTransform* spawn = UiKit::Node("RewardSpawn", p, UiKit::kCenter, {0, 0}, {10, 10});
    spawn->transform()->set_localPosition({0.0f, 160.0f, 0.0f});
    RectTransform* target = UiKit::Node("RewardTarget", p, UiKit::kCenter, {0, 0}, {10, 10});
    target->transform()->set_localPosition({400.0f, 100.0f, 0.0f});
    panel->gameObject()->SetActive(false);
    s.panel = panel->gameObject();
    s.view = view;
    s.spawn = spawn->transform();
    s.target = target->transform();
    return s;
}

}  // namespace

ResultScreens::Screen ResultScreens::Complete(Transform* overlay, const std::string& name)
{
    Screen s = Common(overlay, name, "LEVEL COMPLETE", UiKit::kAccent);
    Transform* p = s.panel->transform();
    const SpriteRef star = StarPicture();
    for (int i = 0; i < kStars; ++i) {
        Image* image = UiKit::Box("Star" + std::to_string(i), p,
                                  {.position = {-100.0f + 100.0f * i, kStarsY}, .size = {84, 84}, .color = kUnlitStar});
        image->set_sprite(star);
        image->set_raycastTarget(false);
        s.view->stars.emplace_back(image);
    }
    s.view->starLit = UiKit::kAccent;
    s.view->starUnlit = kUnlitStar;
    s.offer = UiKit::Button(kDoubleCashButton, p,
                            {.position = {-190, kMainRowY}, .size = {340, 90}, .color = UiKit::kAccent,
                             .caption = "DOUBLE CASH (AD)", .fontSize = 28});
    s.next = UiKit::Button(Hud::NextButton(name), p,
                           {.position = {190, kMainRowY}, .size = {340, 90}, .color = UiKit::kGo, .caption = "NEXT", .fontSize = 36});
    s.restart = UiKit::Button(Hud::RestartButton(name), p,
                              {.position = {-260, kSecondRowY}, .color = UiKit::kNeutral, .caption = "RESTART"});
    return s;
}

ResultScreens::Screen ResultScreens::Failed(Transform* overlay, const std::string& name)
{
    Screen s = Common(overlay, name, "LEVEL FAILED", UiKit::kStop);
    Transform* p = s.panel->transform();
    s.view->reasonText =
        UiKit::Label("FailureReason", p, {.position = {0, kStarsY}, .size = {1000, 60}, .fontSize = 30, .bold = true});
    s.restart = UiKit::Button(Hud::RestartButton(name), p,
                              {.position = {-190, kMainRowY}, .size = {340, 90}, .color = UiKit::kAccent,
                               .caption = "RETRY", .fontSize = 36});
    s.offer = UiKit::Button(kSecondChanceButton, p,
                            {.position = {190, kMainRowY}, .size = {340, 90}, .color = UiKit::kNeutral,
                             .caption = "RETRY, KEEP STARS (AD)", .fontSize = 24});
    // Moving on without the win is there, but quiet.
    s.next = UiKit::Button(Hud::NextButton(name), p,
                           {.position = {-260, kSecondRowY}, .color = UiKit::kPanel, .caption = "SKIP LEVEL"});
    return s;
}

}  // namespace content
