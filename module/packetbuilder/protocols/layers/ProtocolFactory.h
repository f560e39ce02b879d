#pragma once

#include "packetbuilder/protocols/base/Protocol.h"

/// A layer of the protocol's class, bound to no frame; null for an id without a protocol. All but IPv4, TCP and UDP
/// are a KGenericProtocolManager.
KRef<KProtocol> CreateProtocol(KIProtocolContext& context, ProtocolId id);
