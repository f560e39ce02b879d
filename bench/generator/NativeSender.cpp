// What the generator is measured against: a Linux program that sends on a fixed schedule through a raw socket.
//
//   native_sender INTERFACE FRAME_IN_HEX FRAMES_PER_MILLISECOND MILLISECONDS

#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr long kMillisecond = 1'000'000;
constexpr long kSecond = 1000 * kMillisecond;

std::vector<unsigned char> FromHex(const std::string& text)
{
    std::vector<unsigned char> bytes;
    for (size_t at = 0; at < text.size(); at += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(text.substr(at, 2), nullptr, 16)));
    return bytes;
}

int OpenRawSocket(const char* interfaceName)
{
    const int handle = socket(AF_PACKET, SOCK_RAW, 0);
    const sockaddr_ll address{.sll_family = AF_PACKET, .sll_ifindex = static_cast<int>(if_nametoindex(interfaceName))};
    return bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? handle : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fputs("usage: native_sender INTERFACE FRAME_IN_HEX FRAMES_PER_MILLISECOND MILLISECONDS\n", stderr);
        return 2;
    }
    const int handle = OpenRawSocket(argv[1]);
    const auto frame = FromHex(argv[2]);
    const int burst = std::stoi(argv[3]);

    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    for (int left = std::stoi(argv[4]); left > 0; --left) {
        deadline.tv_sec += (deadline.tv_nsec + kMillisecond) / kSecond;
        deadline.tv_nsec = (deadline.tv_nsec + kMillisecond) % kSecond;
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr);
        for (int sent = 0; sent < burst; ++sent) {
            if (send(handle, frame.data(), frame.size(), 0) < 0) {
                std::perror(argv[1]);
                return 1;
            }
        }
    }
    return 0;
}
