#include "host/packetlib/engine/Options.h"

namespace NPacketLib {
namespace {

const KFieldTable kPlainValue = {{"Value", {0, kRest}, Form::Bytes}};

void TakeValue(KDissector& d, const Body* body, size_t size)
{
    if (!body || size < body->fields->Size()) {
        d.Take(kPlainValue, size);
    } else if (body->repeated) {
        for (size_t count = size / body->fields->Size(); count > 0; --count)
            d.Take(*body->fields);
    } else {
        d.Take(*body->fields, size);
    }
}

/// Fails for an option whose length can't be right, after which nothing tells where the next one starts.
bool TakeOption(KDissector& d, const OptionFormat& format, size_t room)
{
    const KGroup option = d.Here();
    const size_t size = option[kOptionLength] * format.lengthUnit + format.uncounted;
    if (size < kOptionHeadSize || size > room) {
        d.Take(format.head, std::min(room, kOptionHeadSize));
        if (room < kOptionHeadSize)
            d.Warn(option.Locate(kOptionType), "No room for the option's length");
        else
            d.Warn(option.Locate(kOptionLength), size > room ? kNoRoom : "Too short for an option");
        return false;
    }

    d.Show(format.head, size);
    d.MoveTo(option.Offset() + kOptionHeadSize);
    TakeValue(d, FindBody(format.bodies, option[kOptionType]), size - kOptionHeadSize);
    d.MoveTo(option.Offset() + size);
    if (format.notice)
        format.notice(d, option, size);
    return true;
}

} // namespace

KFieldTable OptionHead(std::span<const NamedValue> types, Meaning length)
{
    return {
        {"Option", {0, kRest}, Form::Bytes, Named(types)},
        {"Type", kOptionType, Form::Number, Named(types)},
        {"Length", kOptionLength, Form::Number, length},
    };
}

void TakeOptions(KDissector& d, const OptionFormat& format, size_t end)
{
    size_t shownEnd = d.Position();
    for (bool more = true; more && d.Position() < end;) {
        const uint64_t type = d.Here()[kOptionType];
        if (type == format.filler && !format.showsFiller) {
            d.MoveTo(d.Position() + 1);
            continue;
        }
        if (type == format.filler || type == format.terminator) {
            d.Take(format.head, 1);
            more = type != format.terminator;
        } else {
            more = TakeOption(d, format, end - d.Position());
        }
        shownEnd = d.Position();
    }
    d.MoveTo(shownEnd);
}

void TakeHeaderOptions(KDissector& d, const OptionFormat& format, const KGroup& header, Bits wordCount)
{
    const size_t end = header.Offset() + header[wordCount] * sizeof(uint32_t);
    if (end < d.Position()) {
        d.Warn(header.Locate(wordCount), "Too short for the header");
    } else if (end > d.Position()) {
        TakeOptions(d, format, end);
        d.MoveTo(end);
    }
}

} // namespace NPacketLib
