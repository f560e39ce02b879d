#pragma once

// No threads, and no timers of lwIP's own: KLwipInstance runs them for each stack.
#define NO_SYS 1
#define SYS_LIGHTWEIGHT_PROT 0
#define LWIP_TIMERS 0
#define LWIP_NETCONN 0
#define LWIP_SOCKET 0
#define LWIP_STATS 0

// The C library's heap in place of fixed pools, whose sizes the sanity checks are about.
#define MEM_LIBC_MALLOC 1
#define MEMP_MEM_MALLOC 1
#define MEM_ALIGNMENT 8
#define LWIP_DISABLE_TCP_SANITY_CHECKS 1

// What is sent while an address is being resolved waits; the largest datagram alone is 45 fragments.
#define ARP_TABLE_SIZE 120
#define ARP_QUEUEING 1
#define ARP_QUEUE_LEN 512
#define ETHARP_TABLE_MATCH_NETIF 1
// The DHCP server's address is made known for the release, which can't wait for it.
#define ETHARP_SUPPORT_STATIC_ENTRIES 1

#define IP_REASS_MAX_PBUFS 128
#define IP_SOF_BROADCAST 1
#define SO_REUSE 1
#define LWIP_DHCP 1
#define LWIP_CHKSUM_ALGORITHM 3

// Window scaling is what lets the send buffer grow past 64 KiB.
#define LWIP_WND_SCALE 1
#define TCP_RCV_SCALE 0
#define TCP_MSS 1460
#define TCP_WND 0xFFFF
#define TCP_SND_BUF 0x100000
#define TCP_SND_QUEUELEN 0xFFF0
#define TCP_OOSEQ_MAX_PBUFS 64
#define LWIP_HOOK_TCP_ISN(localAddress, localPort, remoteAddress, remotePort) LwipRandom()
