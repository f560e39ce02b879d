#include "host/netstack/LwipInstance.h"

#include <lwip/dhcp.h>
#include <lwip/etharp.h>
#include <lwip/ip4_frag.h>
#include <lwip/priv/tcp_priv.h>
#include <lwip/udp.h>

#include <utility>

namespace {

KLwipInstance* gActive = nullptr;
unsigned gInstanceCount = 0;
uint64_t gSharedNow = 0;

/// Calls the timer once for each multiple of its period that lies after `from`, up to `to`.
void RunTimer(void (*timer)(), uint32_t period, uint64_t from, uint64_t to)
{
    for (uint64_t due = to / period - from / period; due > 0; --due)
        timer();
}

/// The link of the global list that leads to the DHCP endpoint, or its end. No other endpoint has a receiver.
udp_pcb*& LinkToDhcpEndpoint()
{
    udp_pcb** link = &udp_pcbs;
    while (*link && !(*link)->recv)
        link = &(*link)->next;
    return *link;
}

} // namespace

KLwipInstance::KLwipInstance() : mNow(gSharedNow)
{
    ++gInstanceCount;
}

KLwipInstance::~KLwipInstance()
{
    Activate();
    while (tcp_active_pcbs)
        tcp_abandon(tcp_active_pcbs, false);
    while (tcp_tw_pcbs)
        tcp_abandon(tcp_tw_pcbs, false);
    SwitchTo(nullptr);

    // Letting them time out is the only way to free the fragments before the library is unloaded.
    if (--gInstanceCount == 0)
        AdvanceSharedTimers(gSharedNow + (IP_REASS_MAXAGE + 1) * IP_TMR_INTERVAL);
}

void KLwipInstance::Activate()
{
    if (gActive != this)
        SwitchTo(this);
}

void KLwipInstance::Advance(uint32_t milliseconds)
{
    const uint64_t before = std::exchange(mNow, mNow + milliseconds);
    AdvanceSharedTimers(mNow);
    Activate();
    RunTimer(tcp_fasttmr, TCP_FAST_INTERVAL, before, mNow);
    RunTimer(tcp_slowtmr, TCP_SLOW_INTERVAL, before, mNow);
    RunTimer(dhcp_fine_tmr, DHCP_FINE_TIMER_MSECS, before, mNow);
    RunTimer(dhcp_coarse_tmr, DHCP_COARSE_TIMER_MSECS, before, mNow);
}

udp_pcb* KLwipInstance::FindDhcpEndpoint()
{
    return LinkToDhcpEndpoint();
}

void KLwipInstance::AdvanceSharedTimers(uint64_t now)
{
    if (now <= gSharedNow)
        return;
    const uint64_t before = std::exchange(gSharedNow, now);
    // With no instance active, the complaint about a missing fragment can't leave through another stack.
    SwitchTo(nullptr);
    RunTimer(etharp_tmr, ARP_TMR_INTERVAL, before, now);
    RunTimer(ip_reass_tmr, IP_TMR_INTERVAL, before, now);
}

void KLwipInstance::SwitchTo(KLwipInstance* next)
{
    // The DHCP endpoint moves along, from the old list to the new.
    udp_pcb*& link = LinkToDhcpEndpoint();
    udp_pcb* const dhcpEndpoint = link;
    if (dhcpEndpoint)
        link = dhcpEndpoint->next;

    if (gActive)
        gActive->SwapWithGlobals();
    gActive = next;
    if (gActive)
        gActive->SwapWithGlobals();

    if (dhcpEndpoint)
        dhcpEndpoint->next = std::exchange(udp_pcbs, dhcpEndpoint);
}

void KLwipInstance::SwapWithGlobals()
{
    std::swap(mInterfaces, netif_list);
    std::swap(mDefaultInterface, netif_default);
    std::swap(mUdpEndpoints, udp_pcbs);
    std::swap(mBoundConnections, tcp_bound_pcbs);
    std::swap(mActiveConnections, tcp_active_pcbs);
    std::swap(mTimeWaitConnections, tcp_tw_pcbs);
    std::swap(mTcpTicks, tcp_ticks);
}
