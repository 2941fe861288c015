/*
 * Loads the project's real settings file into a clean engine and checks that the promotion cards
 * built from it are complete and in order. The settings are merged in the constructor, before the
 * test registers the promotion resources that read them. A separate table checks the package id
 * rule by itself, without an engine.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "services/promotion/CrossPromoManager.h"
#include "services/promotion/PromotionResources.h"
#include "services/promotion/StorePage.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// The embedded default settings give the promotion services what they need.
class ShippedPromotionSettingsTest : public testing_support::EngineTest {
protected:
    ShippedPromotionSettingsTest()
    {
        // The path comes from the source directory given by the build, so the test does not depend
        // on the working directory. A file that can't be opened yields empty text and fails the
        // check below.
        std::ifstream in(std::string(CHECKPOINT_SOURCE_DIR) + "/assets/settings.json");
        std::ostringstream text;
        text << in.rdbuf();
        auto parsed = JsonValue::Parse(text.str());
        EXPECT_TRUE(parsed && parsed->isObject());
        if (parsed) engine().settings().Merge(*parsed);
    }
};

TEST_F(ShippedPromotionSettingsTest, AtLeastThreeCardsWithStorePagesAndPictures)
{
    PromotionResources::Register();
    const auto assets = Resources::LoadAll(CrossPromoCreater::kResourceFolder);
    ASSERT_GE(assets.size(), 3u);
    for (const Asset* asset : assets) {
        // Two things can be missing: the asset may be of another type, which gives a null pointer,
        // or its card handle may be empty. Both are ruled out before the double dereference.
        const CrossPromoCard* card = asset->As<CrossPromoCard>();
        ASSERT_TRUE(card && *card) << asset->path;
        const CrossPromoCreater& c = **card;
        EXPECT_FALSE(c.game_Title.empty()) << asset->path;
        EXPECT_FALSE(c.game_Discription.empty()) << asset->path;
        EXPECT_TRUE(StorePage::IsPackageId(c.bundle_Id)) << c.bundle_Id;
        // This fixture does not set the store prefix by hand as PromotionTest does, so the link is
        // checked as the loaded settings give it.
        EXPECT_EQ(StorePage::For(c.bundle_Id), "market://details?id=" + c.bundle_Id);
        EXPECT_TRUE(c.sprite_Icon && c.sprite_Promo) << asset->path;
    }
    // The cards keep the settings' order.
    EXPECT_EQ((*assets[0]->As<CrossPromoCard>())->game_Title,
              engine().settings().Get("adServices.crossPromotionCards").AsArray()[0].Get("title").AsString());
    EXPECT_TRUE(Resources::LoadPrefab(CrossPromoManager::kDialogResource));
}

struct PackageCase {
    const char* id;
    bool valid;
};

class PackageIdTest : public ::testing::TestWithParam<PackageCase> {};

TEST_P(PackageIdTest, OnlyDotSeparatedNamesArePackageIds)
{
    EXPECT_EQ(StorePage::IsPackageId(GetParam().id), GetParam().valid) << GetParam().id;
}

// One name without a dot is enough, but an empty part at the start, middle or end is not. The id
// is appended to the link as it stands, so a character such as & would change the link's meaning.
INSTANTIATE_TEST_SUITE_P(Ids, PackageIdTest,
                         ::testing::Values(PackageCase{"com.example.game", true}, PackageCase{"game_2", true},
                                           PackageCase{"", false}, PackageCase{".com.example", false},
                                           PackageCase{"com..example", false}, PackageCase{"com.example.", false},
                                           PackageCase{"com.example&referrer=x", false},
                                           PackageCase{"com.example game", false}, PackageCase{"../../etc", false}));

}  // namespace
