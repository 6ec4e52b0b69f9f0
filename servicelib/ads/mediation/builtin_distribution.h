#pragma once
// The distribution the mediation starts with before the server's one arrives: one slot per
// network in number order, only ironSource carrying weight.
#include <array>

#include "servicelib/ads/wire/ad_type.h"
#include "servicelib/ads/wire/version_ad.h"

namespace VantorLib {

using AdTable = std::array<VersionAd, AD_NUM>;

AdTable BuiltinBannerTable();
AdTable BuiltinInterTable();
AdTable BuiltinVideoTable();

}  // namespace VantorLib
