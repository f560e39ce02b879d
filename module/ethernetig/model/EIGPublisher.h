#pragma once

#include <cstdint>
#include <map>

namespace NEthernetIG {

/// What has changed, as bits. The same values serve as an observer's mask.
enum class Event : uint32_t {
    Payload = 2,
    Property = 4,
    NameOrCycleTime = 8,
    PayloadLength = Payload | NameOrCycleTime,
};

struct IPublisher;

struct IObserver {
    virtual void OnNotify(IPublisher& publisher) = 0;

protected:
    ~IObserver() = default;
};

/// Observers are not owned: each unsubscribes before it goes, unless it outlives the publisher.
struct IPublisher {
    /// A known observer keeps the events that it had asked for.
    virtual void Subscribe(IObserver* observer, Event mask) = 0;
    virtual void Unsubscribe(IObserver* observer) = 0;
    /// Reaches each observer whose mask shares a bit with the event.
    virtual void Notify(Event event) = 0;
    virtual IPublisher* GetPublisher() = 0;

protected:
    ~IPublisher() = default;
};

/// How messages and properties tell the windows, and each other, that they have changed.
class KEIGPublisher : public IPublisher {
public:
    KEIGPublisher() = default;
    KEIGPublisher(const KEIGPublisher&) = delete;
    KEIGPublisher& operator=(const KEIGPublisher&) = delete;
    virtual ~KEIGPublisher() = default;

    void Subscribe(IObserver* observer, Event mask) override;
    void Unsubscribe(IObserver* observer) override { mMasks.erase(observer); }
    void Notify(Event event) override;
    IPublisher* GetPublisher() override { return this; }

private:
    std::map<IObserver*, uint32_t> mMasks;
};

} // namespace NEthernetIG
