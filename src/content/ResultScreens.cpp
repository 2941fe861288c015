#include "content/ResultScreens.h"

#include <algorithm>
#include <cmath>

#include "content/GameplayHud.h"
#include "content/UiKit.h"
#include "game/progression/ResultPanel.h"

namespace content {

using namespace engine;

namespace {

using Hud = GameplayHud;

constexpr Color kBackdrop{0.05f, 0.07f, 0.12f, 0.82f};
constexpr Color kCard{0.12f, 0.15f, 0.24f, 0.97f};
// The card the panel's rows sit on, in canvas units, and its picture's pixels per unit.
constexpr float kCardWidth = 1040, kCardHeight = 640, kCardCorner = 44;
constexpr float kCardPixelsPerUnit = 0.5f;
constexpr Color kUnlitStar{0.3f, 0.32f, 0.38f, 1.0f};
// Rows of the panel, from the top: title, level name, a rule, stars or reason, the
// experience strip (GameplayHud's, shared by both panels), earnings, the
// main row of buttons, the second row.
constexpr float kTitleY = 255, kNameY = 200, kRuleY = 166, kStarsY = 117, kEarningsY = -60, kMainRowY = -150,
                kSecondRowY = -255;
// Along the earnings row: the cash, then the experience badge the reward icons fly into, then the experience.
constexpr float kCashX = -180, kBadgeX = 50, kExperienceX = 200;
constexpr float kBadgeSize = 48;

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

// A white card with round corners (the image's colour tints it), painted at half the size it is shown.
SpriteRef CardPicture()
{
    constexpr int w = static_cast<int>(kCardWidth * kCardPixelsPerUnit), h = static_cast<int>(kCardHeight * kCardPixelsPerUnit);
    constexpr float r = kCardCorner * kCardPixelsPerUnit;
    return UiKit::Picture(
        w, h,
        [](int x, int y) {
            // Distance outside the rectangle shrunk by the corner radius, less the radius: negative inside.
            const float dx = std::max(std::abs(x + 0.5f - w / 2.0f) - (w / 2.0f - r), 0.0f);
            const float dy = std::max(std::abs(y + 0.5f - h / 2.0f) - (h / 2.0f - r), 0.0f);
            const float outside = std::sqrt(dx * dx + dy * dy) - r;
            Color c = Color::white();
            c.a = std::clamp(0.5f - outside, 0.0f, 1.0f);
            return c;
        },
        "ResultCard");
}

ResultScreens::Screen Common(Transform* overlay, const std::string& name, const std::string& title, Color titleColor)
{
    ResultScreens::Screen s;
    Image* panel = UiKit::Panel(name, overlay, kBackdrop);
    Transform* p = panel->transform();
    auto* view = panel->gameObject()->AddComponent<ResultPanel>();
    // Every row on one card, first so it is drawn under them; a rule in the title's colour under the heading.
    Image* card = UiKit::Box("ResultCard", p, {.size = {kCardWidth, kCardHeight}, .color = kCard});
    card->set_sprite(CardPicture());
    card->set_raycastTarget(false);
    UiKit::Label("ResultTitle", p, {.position = {0, kTitleY}, .size = {900, 90}, .text = title, .fontSize = 64, .bold = true})
        ->set_color(titleColor);
    view->levelName = UiKit::Label("LevelName", p, {.position = {0, kNameY}, .size = {900, 50}, .fontSize = 32});
    UiKit::Box("ResultRule", p, {.position = {0, kRuleY}, .size = {560, 4}, .color = titleColor})->set_raycastTarget(false);
    view->cashText = UiKit::Label("CashEarned", p,
                                  {.position = {kCashX, kEarningsY}, .size = {260, 56}, .text = "+$0", .fontSize = 40, .bold = true});
    view->cashText->set_color(UiKit::kAccent);
    Image* badge = UiKit::Box("ExperienceBadge", p, {.position = {kBadgeX, kEarningsY}, .size = {kBadgeSize, kBadgeSize}});
    badge->set_sprite(UiKit::Badge(UiKit::kAccent, Color(1.0f, 0.95f, 0.6f), "ExperienceBadge"));
    badge->set_raycastTarget(false);
    view->experienceText = UiKit::Label(
        "ExperienceEarned", p, {.position = {kExperienceX, kEarningsY}, .size = {220, 56}, .text = "+0 XP", .fontSize = 34, .bold = true});
    s.home = UiKit::Button(Hud::HomeButton(name), p,
                           {.position = {260, kSecondRowY}, .color = UiKit::kPanel, .caption = "HOME"});

    // The burst flies from under the title into the experience badge, beside
    // the figures rather than over them; both points sit at the panel's
    // centre and are placed by their transforms, the space the icons move in.
    RectTransform* spawn = UiKit::Node("RewardSpawn", p, UiKit::kCenter, {0, 0}, {10, 10});
    spawn->transform()->set_localPosition({0.0f, 160.0f, 0.0f});
    RectTransform* target = UiKit::Node("RewardTarget", p, UiKit::kCenter, {0, 0}, {10, 10});
    target->transform()->set_localPosition({kBadgeX, kEarningsY, 0.0f});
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
                                  {.position = {-100.0f + 100.0f * i, kStarsY}, .size = {76, 76}, .color = kUnlitStar});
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
