/*
 * Shows at most one cross-promotion dialog at a time and steps a class-wide index through the card
 * list. ShowCrossPromo builds the dialog from a prefab, fills it from the current card and keeps
 * it in CPObbject. While that reference is live, further requests are ignored, until
 * DestroyCrossPromotion clears it.
 */
#include "services/promotion/CrossPromoManager.h"

#include "adapi/AdPlacement.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "services/analytics/TrelixAnalysisManager.h"
#include "services/promotion/CrossPromotionDialog.h"

using namespace engine;

void CrossPromoManager::Awake() { instance = this; }

void CrossPromoManager::ShowCrossPromotion(bool isRewarded) { ShowCrossPromo(isRewarded); }

void CrossPromoManager::ShowCrossPromo(bool isRewarded)
{
    if (CPObbject || crossPromos.empty()) return;
    if (TrelixAnalysisManager::instance) TrelixAnalysisManager::instance->AdAnalysis(isRewarded ? "CP_REWARD" : "CP_INTERSTITIAL");

    const int index = seq_CrossPromo;
    const CrossPromoCard card = index >= 0 && index < static_cast<int>(crossPromos.size())
                                    ? crossPromos[static_cast<size_t>(index)]
                                    : nullptr;
    if (card) {
        // Set before SetCrossPromotion runs, because the dialog copies the flag from the card.
        card->isRewarded = isRewarded;
        Transform* parent = nullptr;
        if (AdPlacement::current) parent = AdPlacement::current->transform()->parent();
        GameObject* dialog = Instantiate(Resources::LoadPrefab(kDialogResource), parent);
        CPObbject = dialog;
        if (dialog)
            if (auto* promotion = dialog->GetComponent<CrossPromotionDialog>()) promotion->SetCrossPromotion(*card);
    }
    // With three cards the index runs 0, 1, 2, 0. It moves on even when the slot held no card, so
    // an empty entry costs one call.
    seq_CrossPromo = index + 1 >= static_cast<int>(crossPromos.size()) ? 0 : index + 1;
}

void CrossPromoManager::DestroyCrossPromotion()
{
    if (CPObbject) Object::Destroy(CPObbject.get());
    CPObbject = {};
}

void CrossPromoManager::FetchCrossPromos()
{
    // Null cards are left out; a second call would list every card twice.
    for (const Asset* asset : Resources::LoadAll(CrossPromoCreater::kResourceFolder))
        if (const CrossPromoCard* card = asset->As<CrossPromoCard>(); card && *card) crossPromos.push_back(*card);
}
