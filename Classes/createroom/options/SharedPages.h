#pragma once

#include "createroom/options/Options.h"

/// The pages that more than one create-room screen has.
namespace options {

PageDescription chaoshanPage(const Prices& prices = kUsualPrices);
PageDescription chaoshanWildPage(const Prices& prices = kUsualPrices);
PageDescription pushDownPage(const Prices& prices = kUsualPrices);
/// The Chaoshan wild-tile rules under other widget names, and a choice about concealed hands that is not sent.
PageDescription concealedHandPage(const Prices& prices, int32_t startWinType);

}  // namespace options
