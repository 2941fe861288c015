/*
 * Gives the promotion tests one ready-made world. The constructor sets the store prefix and screen
 * size and hooks the trace and the log, so what the services do ends up in urls, prompts and
 * lines. BuildController then loads the scene and fills the component pointers, which stay null
 * until it has run. Tests change the world through Install and Click, and read it back through the
 * recorded lists and Count.
 */
#pragma once
// A landscape phone screen with the ad controller's object as the game has
// it (controller start-up switched off, cross-promotion manager, review
// manager, an analytics manager that keeps the ad kinds reported), the
// promotion resources registered, and the trace's links and the log kept.
#include <string>
#include <vector>

#include "ads/AdController.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/TrelixAnalysisManager.h"
#include "services/promotion/CrossPromoManager.h"
#include "services/promotion/InappReviewManager.h"
#include "services/promotion/PromotionResources.h"
#include "support/EngineTest.h"

namespace promotion_test {

class RecordingAnalytics : public TrelixAnalysisManager {
public:
    std::vector<std::string> adTypes;
    void AdAnalysis(const std::string& adType) override { adTypes.push_back(adType); }
};

class PromotionTest : public testing_support::EngineTest {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    PromotionTest()
    {
        engine().settings().Set("adServices.storePagePrefix", "market://details?id=");
        engine().GetSystem<engine::DeviceSystem>().SetScreenSize(kWidth, kHeight);
        // The observer keeps just the "url" and "prompt" lines of the trace. Both hooks capture
        // this, so the engine must be gone before these vectors are, which EngineTest::TearDown
        // sees to.
        engine().trace().SetObserver([this](const std::string& type, const engine::JsonValue& line) {
            if (type == "url") urls.push_back(line.Get("url").AsString());
            if (type == "prompt") prompts.push_back(line.Get("name").AsString());
        });
        engine().log().AddListener([this](const std::string& text, engine::LogType) { lines.push_back(text); });
    }

    // The ad controller's object; `cards` are the promotable games.
    void BuildController(const std::vector<CrossPromoCard>& cards = {}, bool bannerBackground = false)
    {
        PromotionResources::Register();
        // The builder copies the cards because it is handed to the scene registry, while the
        // argument may be a temporary of the caller. LoadScene also runs one frame, so the
        // pointers are set on return.
        LoadScene("Promotion", [this, cards, bannerBackground] {
            engine::GameObject* go = engine::GameObject::Create("AdController");
            analytics = go->AddComponent<RecordingAnalytics>();
            manager = go->AddComponent<CrossPromoManager>();
            manager->crossPromos = cards;
            review = go->AddComponent<InappReviewManager>();
            controller = go->AddComponent<AdController>();
            controller->set_enabled(false);
            controller->iapInstance = review;
            controller->showBannerBackground = bannerBackground;
        });
    }

    // Goes through CardFromSettings, so a test card is read from the same fields as a configured
    // one. Card("Alpha", "com.example.alpha") gets the description "Alpha is fun" and the iosId
    // "ios.com.example.alpha".
    static CrossPromoCard Card(const std::string& title, const std::string& bundle, bool background = true)
    {
        engine::JsonValue entry = engine::JsonValue::MakeObject();
        entry.Set("title", title);
        entry.Set("description", title + " is fun");
        entry.Set("bundleId", bundle);
        entry.Set("iosId", "ios." + bundle);
        entry.Set("background", background);
        return PromotionResources::CardFromSettings(entry);
    }

    // Replaces the whole list: a second call forgets the packages of the first.
    void Install(const std::vector<std::string>& packages)
    {
        engine::JsonValue list = engine::JsonValue::MakeArray();
        for (const auto& p : packages) list.Push(p);
        engine().settings().Set("packages.installed", list);
    }

    engine::ScriptedInput& input() { return *engine().GetSystem<engine::InputSystem>().scripted(); }
    // Presses and releases the pointer over the middle of `target`.
    void Click(engine::Component& target)
    {
        // The press goes by screen position and does not call onClick directly. The target needs a
        // RectTransform, and the two frames run before the caller checks the effect.
        input().Click(target.GetComponent<engine::RectTransform>()->screenRect().center());
        Frames(2);
    }

    // Matches whole lines, not parts of them.
    int Count(const std::string& line) const
    {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }

    RecordingAnalytics* analytics = nullptr;
    CrossPromoManager* manager = nullptr;
    InappReviewManager* review = nullptr;
    AdController* controller = nullptr;
    std::vector<std::string> urls;
    std::vector<std::string> prompts;  // the phone system's prompts asked for
    std::vector<std::string> lines;
};

}  // namespace promotion_test
