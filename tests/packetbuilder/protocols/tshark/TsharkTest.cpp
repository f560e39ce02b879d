// tshark judges the frames that edits give.

#include "tests/tshark/Tshark.h"
#include "packetbuilder/protocols/base/EntryDescDataList.h"
#include "tests/packetbuilder/protocols/support/Workbench.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class KEditing : public testing::Test, public KWorkbench {
protected:
    /// Edits like the field outline, and recalculates. The field is found by its name, under its parent's if given.
    void Write(ProtocolId id, std::string_view parent, std::string_view name, uint64_t number)
    {
        KProtocol& layer = *engine.FindLayer(id);
        KEntryDescDataList fields;
        ASSERT_TRUE(fields.Rebuild(&layer));
        const KEntryDescData* field = Find(fields, parent.empty() ? name : parent);
        if (field && !parent.empty())
            field = Find(field->GetChildren(), name);
        ASSERT_TRUE(field) << name;
        KOMNumber value(number);
        EXPECT_TRUE(layer.WriteField(field->GetFieldId(), value));
        engine.Recalculate();
    }

private:
    static const KEntryDescData* Find(const KOMMutableArray<KEntryDescData>& fields, std::string_view name)
    {
        const auto found = std::ranges::find_if(
            fields, [&](const KEntryDescData* field) { return std::string_view(field->GetName().c_str()) == name; });
        return found != fields.end() ? *found : nullptr;
    }
};

using Edits = KEditing;

TEST_F(Edits, TsharkFindsTheExtensionHeaderThatANextHeaderBrings)
{
    Load(DefaultPacket(ProtocolId::IcmpV6));
    Write(ProtocolId::IPv6, {}, "Next Header", 60);
    const Bytes appeared = FrameBytes();
    ASSERT_EQ(appeared.size(), 70u);
    // As a user fills the header in.
    Write(ProtocolId::IPv6, "Destination Options", "Next Header", 58);
    const Bytes filledIn = FrameBytes();

    const auto dissections = NTshark::Dissect(NTshark::Link::Ethernet, std::vector{appeared, filledIn},
                                              {"ipv6.plen", "ipv6.dstopts.nxt", "ipv6.dstopts.len", "icmpv6.type"});
    EXPECT_TRUE(dissections[0].protocols.starts_with("eth:ethertype:ipv6:ipv6.dstopts")) << dissections[0].protocols;
    EXPECT_EQ(dissections[0].fields.at("ipv6.plen"), "16");
    EXPECT_EQ(dissections[0].fields.at("ipv6.dstopts.nxt"), "0");
    EXPECT_EQ(dissections[0].fields.at("ipv6.dstopts.len"), "0");

    EXPECT_EQ(dissections[1].protocols, "eth:ethertype:ipv6:ipv6.dstopts:icmpv6");
    EXPECT_EQ(dissections[1].complaints, "");
    EXPECT_EQ(dissections[1].fields.at("ipv6.plen"), "16");
    EXPECT_EQ(dissections[1].fields.at("icmpv6.type"), "128");
}

TEST_F(Edits, TsharkFindsNoStrayBytesBehindAHeaderThatAnotherMessageTypeWidens)
{
    Load(DefaultPacket(ProtocolId::IcmpV6));
    engine.SetPayload(Bytes(10, 0xab));
    engine.Recalculate();
    Write(ProtocolId::IcmpV6, {}, "Type", 135);

    const auto dissections = NTshark::Dissect(NTshark::Link::Ethernet, std::vector<Bytes>{FrameBytes()},
                                              {"frame.len", "ipv6.plen", "icmpv6.nd.ns.target_address", "eth.trailer"});
    EXPECT_EQ(dissections[0].protocols, "eth:ethertype:ipv6:icmpv6");
    EXPECT_EQ(dissections[0].fields.at("frame.len"), "88");
    EXPECT_EQ(dissections[0].fields.at("ipv6.plen"), "34");
    EXPECT_EQ(dissections[0].fields.at("icmpv6.nd.ns.target_address"), "::");
    EXPECT_EQ(dissections[0].fields.at("eth.trailer"), "");
}

} // namespace
