#pragma once
// What a result panel tells the player: the level's name, the stars earned,
// the cash and experience it brought and, on a failure, why it was lost.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ResultPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelName;
    // Lit from the first: star i shows `starLit` when i < the stars earned.
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Color starLit = engine::Color::white();
    engine::Color starUnlit = engine::Color::gray();
    engine::Ref<engine::Text> cashText;
    engine::Ref<engine::Text> experienceText;
    engine::Ref<engine::Text> reasonText;

    void ShowLevel(const std::string& name);
    void ShowStars(int earned);
    void ShowCash(int amount);
    void ShowExperience(float points);
    void ShowReason(const std::string& reason);
};
