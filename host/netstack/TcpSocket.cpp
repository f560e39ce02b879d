#include "host/netstack/TcpSocket.h"

#include "host/netstack/Stack.h"

#include <lwip/priv/tcp_priv.h>

#include <algorithm>
#include <utility>

namespace NTiverly {

KTcpSocket::KTcpSocket(KStack& stack, ISocketEvents& events) : KSocket(stack, events)
{
    mStack.Activate();
    mConnection = tcp_new();
    if (!mConnection)
        return;
    tcp_arg(mConnection, this);
    tcp_recv(mConnection, OnReceived);
    tcp_err(mConnection, OnLost);
}

err_t KTcpSocket::BindTo(uint16_t port, bool shared)
{
    if (shared)
        ip_set_option(mConnection, SOF_REUSEADDR);
    return tcp_bind(mConnection, IP_ADDR_ANY, port);
}

Result KTcpSocket::Connect()
{
    if (!PrepareToSend() || ip_addr_isbroadcast(&mDestination, netif_default) || ip_addr_ismulticast(&mDestination))
        return Result::Failed;
    if (mReuse)
        DropPredecessor();
    if (mNoDelay)
        tcp_nagle_disable(mConnection);
    return ResultOf(tcp_connect(mConnection, &mDestination, mDestinationPort, OnConnected));
}

/// A closed socket's connection lingers for minutes, and would keep a new one from using the same ports.
void KTcpSocket::DropPredecessor()
{
    for (tcp_pcb* list : {tcp_tw_pcbs, tcp_active_pcbs}) {
        for (tcp_pcb* other = list; other; other = other->next) {
            if (!other->callback_arg && other->local_port == mConnection->local_port &&
                other->remote_port == mDestinationPort && ip_addr_cmp(&other->remote_ip, &mDestination)) {
                tcp_abort(other);
                return;
            }
        }
    }
}

Result KTcpSocket::Close()
{
    if (!mConnection)
        return Result::Failed;
    mStack.Activate();
    // lwIP goes on without us until the peer has everything that was taken.
    tcp_pcb* connection = std::exchange(mConnection, nullptr);
    tcp_arg(connection, nullptr);
    tcp_recv(connection, nullptr);
    tcp_err(connection, nullptr);
    tcp_close(connection);
    Post(SocketEvent::Closed);
    return Result::Ok;
}

uint32_t KTcpSocket::FreeSendBuffer() const
{
    const uint32_t size = std::min<uint32_t>(mSendBufferSize, TCP_SND_BUF);
    const uint32_t used = TCP_SND_BUF - mConnection->snd_buf;
    return size - std::min(used, size);
}

Result KTcpSocket::Send(uint32_t length, const uint8_t* bytes)
{
    if ((length > 0 && !bytes) || !mConnection || !mConnected || length > FreeSendBuffer())
        return Result::Failed;
    mStack.Activate();
    for (uint32_t taken = 0; taken < length;) {
        const auto piece = static_cast<uint16_t>(std::min<uint32_t>(length - taken, UINT16_MAX));
        if (tcp_write(mConnection, bytes + taken, piece, TCP_WRITE_FLAG_COPY) != ERR_OK) {
            // Pieces can't be taken back, and the stream must not go on after half a payload.
            if (taken > 0)
                tcp_abort(mConnection);
            return Result::Failed;
        }
        taken += piece;
    }
    tcp_output(mConnection);
    return Result::Ok;
}

err_t KTcpSocket::OnConnected(void* self, tcp_pcb*, err_t)
{
    auto& socket = *static_cast<KTcpSocket*>(self);
    socket.mConnected = true;
    socket.Post(SocketEvent::Established);
    return ERR_OK;
}

err_t KTcpSocket::OnReceived(void* self, tcp_pcb* connection, pbuf* data, err_t)
{
    if (data) {
        tcp_recved(connection, data->tot_len);
        pbuf_free(data);
    } else {
        static_cast<KTcpSocket*>(self)->Close();
    }
    return ERR_OK;
}

/// lwIP frees the connection itself.
void KTcpSocket::OnLost(void* self, err_t error)
{
    auto& socket = *static_cast<KTcpSocket*>(self);
    socket.mConnection = nullptr;
    socket.Post(error == ERR_RST && !socket.mConnected ? SocketEvent::Refused : SocketEvent::Closed);
}

} // namespace NTiverly
