#include "content/DemoScene.h"

#include <cmath>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace content {

namespace {

struct ShapeLook {
    const char* name;
    engine::Shape shape;
    engine::Color color;
};

const ShapeLook kLooks[DemoScene::kShapes] = {
    {"Box", engine::Shape::Box, engine::Color::red()},
    {"Sphere", engine::Shape::Sphere, engine::Color::green()},
    {"Cylinder", engine::Shape::Cylinder, engine::Color::blue()},
};

}  // namespace

void DemoScene::Build()
{
    engine::GameObject* root = engine::GameObject::Create("Demo");
    for (const ShapeLook& look : kLooks) {
        engine::GameObject* shape = engine::GameObject::Create(look.name, root->transform());
        auto* renderer = shape->AddComponent<engine::ShapeRenderer>();
        renderer->shape = look.shape;
        renderer->set_sharedMaterial(engine::MakeMaterial(look.name, look.color));
    }
    root->AddComponent<DemoScene>();
}

void DemoScene::Start()
{
    const int runs = engine::PlayerPrefs::GetInt(kRunsKey) + 1;
    engine::PlayerPrefs::SetInt(kRunsKey, runs);
    engine::Debug::Log("Demo run " + std::to_string(runs));
    StartCoroutine(CountSeconds());
}

void DemoScene::Update()
{
    // The shapes sit evenly spaced on a circle that turns with game time.
    const int count = transform()->childCount();
    for (int i = 0; i < count; ++i) {
        const float degrees = engine::Time::time() * kDegreesPerSecond + 360.0f * static_cast<float>(i) / count;
        const float radians = degrees * engine::Mathf::Deg2Rad;
        transform()->GetChild(i)->set_localPosition({kRadius * std::cos(radians), 0.0f, kRadius * std::sin(radians)});
    }
}

engine::Routine DemoScene::CountSeconds()
{
    // Each wait aims at a whole second of game time, so the lines keep to the
    // clock whatever the frame rate and frame rounding does not pile up.
    for (int second = 1; second <= kQuitAfterSeconds; ++second) {
        co_await engine::WaitForSeconds(static_cast<float>(second - engine::Time::timeAsDouble()));
        engine::Debug::Log("Demo running: " + std::to_string(second) + " s");
    }
    engine::Debug::Log("Demo done, quitting");
    engine::Application::Quit();
}

}  // namespace content
