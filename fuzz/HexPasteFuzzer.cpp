// The text that a hex editor takes from the clipboard.

#include "ui/hexedit/HexText.h"

#include <algorithm>
#include <cstdlib>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const PasteMode mode : {PasteMode::Decimal, PasteMode::Hex}) {
        const KHexInput input = ParseNumbers({reinterpret_cast<const char*>(data), size}, mode);
        if (input.areDigits)
            Require(input.values.size() % 2 == 0 && std::ranges::all_of(input.values, [](int v) { return v < 16; }));
    }

    // What the hex column copies pastes as the same bytes.
    const KHexInput pasted = ParseNumbers(FormatLines({data, size}, HexColumn::Hex, 8), PasteMode::Hex);
    Require(pasted.areDigits && pasted.values.size() == 2 * size);
    for (size_t i = 0; i < size; ++i)
        Require(pasted.values[2 * i] * 16 + pasted.values[2 * i + 1] == data[i]);
    return 0;
}
