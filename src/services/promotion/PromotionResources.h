#pragma once
// The resources of the promotion services: the cross-promotion cards (from
// the settings' "adServices.crossPromotionCards"), the cross-promotion dialog
// template and the two rating dialog templates. Pictures are generated from
// each card's colours.
#include <string>

#include "platform/core/JsonValue.h"
#include "services/promotion/CrossPromoCreater.h"

namespace PromotionResources {

// Registers everything above with the running engine's resources.
void Register();
// One card from its settings entry: title, description, bundleId, iosId,
// color and accent ([r, g, b], 0..1), background (bool), ratingsAndroid, ratingsIOS.
CrossPromoCard CardFromSettings(const engine::JsonValue& entry);

}  // namespace PromotionResources
