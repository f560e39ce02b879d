#pragma once

#include "host/packetlib/engine/Protocol.h"

namespace NPacketLib {

/// What is wrong with a header, and in which field.
struct Fault {
    Bits field;
    const char* text = nullptr;
};

/// The field that tells where a layer ends.
struct LengthField {
    Bits bits; ///< Of no length where the layer has none.
    Form form = Form::Number;
    size_t countsFrom = 0;
};

/// Where a layer names its two ends.
struct Endpoints {
    size_t source = 0;
    size_t destination = 0;
    size_t size = 0; ///< Of either address; 0 where the layer has none.
};

/// What one layer tells the next.
struct Handover {
    const Protocol* protocol = nullptr;
    size_t offset = 0;
    size_t limit = 0;      ///< Where the layers so far say that the packet ends; never past its real end.
    uint32_t variant = 0;  ///< Which of its forms the header has, where an outer header tells.
    bool fragment = false; ///< The message goes on in other packets.
};

/// One protocol's share of a packet. All positions count from the packet's start.
struct Layer {
    Handover start;
    Token token = NToken::kNone;
    size_t headerEnd = 0;
    size_t end = 0; ///< Of the data; before the header's end when a length field is too small.
    LengthField length;
    Endpoints endpoints;
    Fault fault; ///< The first that was found.

    const Protocol& GetProtocol() const { return *start.protocol; }
    size_t DataEnd() const { return std::max(headerEnd, end); }
    Bits Header() const { return {start.offset * 8, (headerEnd - start.offset) * 8}; }
    Bits Data() const { return {headerEnd * 8, (DataEnd() - headerEnd) * 8}; }

    void Warn(Bits field, const char* text)
    {
        if (!fault.text)
            fault = {field, text};
    }
};

} // namespace NPacketLib
