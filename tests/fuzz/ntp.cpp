// A time server's answer is a datagram off the network, which may hold whatever was sent on the way.

#include "helpers/TimeManager/Ntp.h"

#include "tests/fuzz/FuzzInput.h"

using namespace quillrun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<int> time = Ntp::ParseAnswer({data, size});
    if (time) {
        fuzz::Require(size >= 48, "an answer fills a whole packet");
        fuzz::Require((data[0] & 0b111) == 4, "only a server's answer gives a time");
        fuzz::Require(data[1] >= 1 && data[1] <= 15, "only a synchronised stratum gives a time");
    }
    return 0;
}
