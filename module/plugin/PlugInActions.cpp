// The plug-in object's entries in the host's insert menu.

#include "plugin/PlugIn.h"

#include "ethernetig/EthernetIG.h"
#include "framework/com/Boundary.h"
#include "packetbuilder/PacketBuilder.h"
#include "plugin/host/HostAccess.h"
#include "resources/PlugInIds.h"

namespace {

void InsertPacketBuilder(BusType bus, IInsertContext& context, IInsertPosition* position)
{
    const auto builder = MakeCom<KPacketBuilder>();
    builder->SetBusType(bus);
    builder->LoadDefaultName();
    context.Insert(builder->Unknown(), position);
    builder->UpdateConfiguration();
}

} // namespace

KPlugIn::KActionInsertPacketBuilder::KActionInsertPacketBuilder(IUnknown& owner)
    : KAction(owner, IDS_INSERT_ETHERNET_BUILDER, IDS_INSERT_ETHERNET_BUILDER_DESCRIPTION)
{
}

void KPlugIn::KActionInsertPacketBuilder::Insert(IInsertContext& context, IInsertPosition* position)
{
    InsertPacketBuilder(BusType::Ethernet, context, position);
}

KPlugIn::KActionInsertWLANPacketBuilder::KActionInsertWLANPacketBuilder(IUnknown& owner)
    : KAction(owner, IDS_INSERT_WLAN_BUILDER, IDS_INSERT_WLAN_BUILDER_DESCRIPTION)
{
}

void KPlugIn::KActionInsertWLANPacketBuilder::Insert(IInsertContext& context, IInsertPosition* position)
{
    InsertPacketBuilder(BusType::Wlan, context, position);
}

KPlugIn::KActionInsertEthernetIG::KActionInsertEthernetIG(IUnknown& owner)
    : KAction(owner, IDS_GENERATOR, IDS_GENERATOR_DESCRIPTION)
{
}

void KPlugIn::KActionInsertEthernetIG::Insert(IInsertContext& context, IInsertPosition* position)
{
    context.Insert(MakeCom<NEthernetIG::KEthernetIG>()->Unknown(), position);
}

HRESULT KPlugIn::OnUIEvent(REFGUID event, IActionList* actions, IUnknown* context)
{
    return Boundary([&] {
        if (event != kInsertMenuEvent)
            return S_OK;
        if (!actions)
            return S_FALSE;

        if (CanInsertAt(context)) {
            if (GetEthernetChannelCount().value_or(0) > 0)
                actions->Add(&mInsertEthernetBuilder);
            if (GetWLANChannelCount().value_or(0) > 0)
                actions->Add(&mInsertWlanBuilder);
        }
        return S_OK;
    });
}
