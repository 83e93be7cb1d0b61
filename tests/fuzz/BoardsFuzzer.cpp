// libFuzzer entry: arbitrary bytes as the board file.
#include "BoardsHarness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    obrotki::fuzz::RunBoardsInput({data, size});
    return 0;
}
