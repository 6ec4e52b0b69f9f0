// The more-games list as the server sends it.
#include "fuzz_support.h"
#include "platform/io/file_io.h"
#include "servicelib/promo/more_game_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::Quiet();
        return true;
    }();
    (void)ready;
    std::string why;
    // A refused list gives an empty result and skips the loop. The name checks' results are
    // dropped, since only a crash matters here.
    if (auto infos = VantorLib::ReadMoreGameInfos(fuzz::Text(data, size), &why))
        for (const auto& info : *infos) (void)engine::io::IsSafeFileName(info.imgcn);
    return 0;
}
