#include "ethernetig/net/TcpSocket.h"

#include "ethernetig/net/IpStack.h"

namespace NEthernetIG {

using namespace NINET;

constexpr uint32_t kSendBufferSize = 0xFFFFF;
constexpr uint32_t kIdleMilliseconds = 10000;
constexpr uint64_t kIdleCookie = 1;

void KTcpSocket::Open(IStack& stack)
{
    if (mOwner.IsRunning())
        OpenStackSocket(stack);
    mState = SocketState::Closed;
}

void KTcpSocket::Close(IStack& stack)
{
    ReleaseStackSocket(stack);
    mState = SocketState::MeasurementStopped;
    mQueue.clear();
    mIdleTimer->Stop();
}

void KTcpSocket::Send(const KOMData& payload)
{
    if (!mOwner.IsRunning())
        return;
    mQueue.push_back(&payload);
    if (mState == SocketState::Established)
        Flush();
    else
        Connect();
    RestartIdleTimer();
}

void KTcpSocket::Withdraw(const KOMData& payload)
{
    std::erase(mQueue, &payload);
}

Result KTcpSocket::OnSocketEvent(ISocket* socket, SocketEvent event)
{
    KSocket::OnSocketEvent(socket, event);
    if (event == SocketEvent::Established) {
        Flush();
        RestartIdleTimer();
    }
    return Result::Ok;
}

void KTcpSocket::OnTimer(uint64_t)
{
    if (mStackSocket)
        mStackSocket->Close();
    // The stack reports it only with its next tick, and a payload sent before that would be lost.
    mState = SocketState::Closed;
}

void KTcpSocket::OpenStackSocket(IStack& stack)
{
    CreateStackSocket(stack, SocketType::Stream,
                      {{SocketOption::SendBufferSize, kSendBufferSize},
                       {SocketOption::NoDelay, true},
                       {SocketOption::ReusePort, true},
                       {SocketOption::ReuseAddress, true}});
}

void KTcpSocket::Connect()
{
    OpenStackSocket(*mOwner.GetStack());
    mState = SocketState::Connecting;
    if (mStackSocket)
        mStackSocket->Connect();
}

void KTcpSocket::Flush()
{
    for (const KOMData* payload : mQueue)
        Transmit(*payload);
    mQueue.clear();
}

void KTcpSocket::RestartIdleTimer()
{
    if (!mIdleTimer->IsStarted())
        mIdleTimer->Start(mOwner.GetHostObject(), *this, kIdleCookie);
    mIdleTimer->SetPeriod(kIdleMilliseconds, KTimer::Mode::Once);
}

} // namespace NEthernetIG
