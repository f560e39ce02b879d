#pragma once

// The formats of AVTP, IEEE 1722. Each function walks a whole layer, whose first 12 bits are listed already.

#include "host/packetlib/engine/Dissector.h"

namespace NPacketLib::NAvtp {

void DissectStream(KDissector& d);
void DissectIec61883(KDissector& d);
void DissectAaf(KDissector& d);
void DissectCvf(KDissector& d);
void DissectCrf(KDissector& d);
void DissectTscf(KDissector& d);
void DissectNtscf(KDissector& d);

void DissectMaap(KDissector& d);
void DissectAdp(KDissector& d);
void DissectAecp(KDissector& d);
void DissectAcmp(KDissector& d);

} // namespace NPacketLib::NAvtp
