/*
 * Offers the base's interstitial load as the close-up's single handler.
 */
#include "missions/house/CalendarManager.h"

namespace missions::house {

LOOSE_ENDS_HANDLERS(CalendarManager, game::BaseManager, ShowInterstitialAndLoadScene)

}  // namespace missions::house
