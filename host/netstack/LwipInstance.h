#pragma once

#include <cstdint>

struct netif;
struct tcp_pcb;
struct udp_pcb;

/// One stack's share of lwIP, which keeps its interfaces and connections in global lists. The active instance's lists
/// are the global ones and the others wait here, so stacks never see each other, even when their addresses are equal.
///
/// Two things can't be taken out of lwIP: the ARP table, whose entries name their interface, and the fragments that
/// await reassembly. They age with whichever instance is furthest ahead in time.
class KLwipInstance {
public:
    KLwipInstance();
    KLwipInstance(const KLwipInstance&) = delete;
    KLwipInstance& operator=(const KLwipInstance&) = delete;
    ~KLwipInstance();

    /// Comes before every call into lwIP.
    void Activate();

    /// Runs the timers that fall due.
    void Advance(uint32_t milliseconds);

    /// The one endpoint through which lwIP serves all DHCP clients; null while there is no client.
    static udp_pcb* FindDhcpEndpoint();

private:
    static void SwitchTo(KLwipInstance* next);
    static void AdvanceSharedTimers(uint64_t now);
    void SwapWithGlobals();

    netif* mInterfaces = nullptr;
    netif* mDefaultInterface = nullptr;
    udp_pcb* mUdpEndpoints = nullptr;
    tcp_pcb* mBoundConnections = nullptr;
    tcp_pcb* mActiveConnections = nullptr;
    tcp_pcb* mTimeWaitConnections = nullptr;
    uint32_t mTcpTicks = 0;
    uint64_t mNow;
};
