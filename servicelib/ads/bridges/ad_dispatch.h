#pragma once
// Which bridge operation serves which mediation request, per network (the rows of
// network_adapters.h). A network without the operation does nothing and answers false.
#include "servicelib/ads/wire/ad_type.h"

namespace VantorLib::dispatch {

void Init(int type);
bool BannerReady(int type);
void BannerPreLoad(int type);
void BannerShow(int type, int yOffset);
void RemoveBanner(int type);
bool InterReady(int type);
void InterPreLoad(int type);
void InterShow(int type);

// AdMob, AppLovin, ironSource, Unity Ads, Facebook and UPLTV.
bool IsBannerNetwork(int type);

}  // namespace VantorLib::dispatch
