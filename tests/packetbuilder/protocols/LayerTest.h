#pragma once

#include "packetbuilder/protocols/base/EntryDescDataList.h"
#include "packetbuilder/protocols/layers/ProtocolIPv4.h"
#include "packetbuilder/protocols/layers/TransportProtocols.h"
#include "tests/host/packetlib/support/TestPacket.h"
#include "tests/packetbuilder/protocols/support/Workbench.h"

#include <gtest/gtest.h>

using Id = ProtocolId;
using Ids = std::vector<ProtocolId>;
using IPv4 = KProtocolIPv4;
using Tcp = KProtocolTCP;
using Udp = KProtocolUDP;
namespace NToken = NIPB::NToken;

/// With right checksums. The first carries "DATA" and is padded to 60 bytes; the second fills them with "DATA!!".
Bytes UdpFrame();
Bytes TcpFrame();

class KLayerTest : public testing::Test, public KWorkbench {
protected:
    /// These two edit like the field outline, and recalculate.
    bool Write(Id layer, FieldId field, uint64_t number);
    void Choose(Id layer, FieldId field, const char* text);
    void Switch(Id layer, Calculation calculation, bool on);

    /// A field's descriptor, from a list that is kept and rebuilt like the outline's; null when there is none.
    KEntryDescData* Field(Id layer, FieldId field);
    std::string ValueText(Id layer, FieldId field) { return Field(layer, field)->GetValue().ToText().c_str(); }
    std::string Meaning(Id layer, FieldId field) { return Field(layer, field)->GetInterpretationText().c_str(); }

    uint32_t Word(size_t offset) const { return frame->GetByte(offset) << 8 | frame->GetByte(offset + 1); }
    Bytes Slice(size_t offset, size_t count) const;
    std::string PayloadText() const;
    /// By the test's own arithmetic, for TCP or UDP in the IPv4 header at that offset.
    testing::AssertionResult HasRightChecksums(size_t ip = 14) const;

private:
    std::map<Id, KEntryDescDataList> mLists;
};
