#pragma once

// A packet builder's defaults as named values of the host's configuration.

#include "packetbuilder/settings/PacketBuilderSettings.h"
#include "sdk/Persistence.h"

/// Nothing when the configuration doesn't say.
std::optional<BusProtocol> ReadBusProtocol(IConfigurationReader* reader);

/// All but the bus. What the configuration lacks stays as it is.
void ReadDefaults(IConfigurationReader* reader, KPacketBuilderSettings& settings);

/// The bus too, but neither the selections of the WLAN addresses nor the automatic calculations: those are only read.
void WriteDefaults(IConfigurationWriter* writer, const KPacketBuilderSettings& settings);
