#pragma once
// Opens a cross-promotion dialog in place of a full-screen ad that cannot be
// shown, rotating through the promoted games. Lives on the ad controller's
// scene object.
#include <vector>

#include "core/SingletonStorage.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "services/promotion/CrossPromoCreater.h"

class CrossPromoManager : public engine::Behaviour, public SingletonStorage<CrossPromoManager> {
public:
    static constexpr const char* kDialogResource = "Cross Promotions/Prefabs/TrelixCrossPromotions";

    using SingletonStorage<CrossPromoManager>::instance;
    // Rotation through `crossPromos`, shared by the dialog and the image widgets.
    static inline engine::ClassWide<int> seq_CrossPromo{0};

    std::vector<CrossPromoCard> crossPromos;
    engine::Ref<engine::GameObject> CPObbject;
    engine::Ref<engine::GameObject> bannerAdObject;
    engine::Ref<engine::GameObject> nativeAdObject;

    engine::GameObject* CPObbject1() const { return CPObbject.get(); }
    void set_CPObbject1(engine::GameObject* value) { CPObbject = value; }
    engine::GameObject* BannerAdObject() const { return bannerAdObject.get(); }
    void set_BannerAdObject(engine::GameObject* value) { bannerAdObject = value; }
    engine::GameObject* NativeAdObject() const { return nativeAdObject.get(); }
    void set_NativeAdObject(engine::GameObject* value) { nativeAdObject = value; }

    void Awake() override;

    void ShowCrossPromotion(bool isRewarded);
    void ShowCrossPromo(bool isRewarded);
    void DestroyCrossPromotion();
    // Appends every card stored under the cards folder, in the store's order.
    void FetchCrossPromos();
    const std::vector<CrossPromoCard>& GetCrossPromotions() const { return crossPromos; }
};
