/*
 * Holds the one shared row list, created on first use.
 */
#include "servicelib/promo/more_game_data_source.h"

namespace VantorLib {

MoreGameDataSource& MoreGameDataSource::instance() {
    static MoreGameDataSource source;
    return source;
}

}  // namespace VantorLib
