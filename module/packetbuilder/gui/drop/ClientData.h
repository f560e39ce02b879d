#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace DataExchange {

/// Typed data that travels as text in a drag.
class IClientData {
public:
    /// The name under which the type is registered.
    virtual const char* GetTypeName() const = 0;
    virtual void Write(std::ostream& stream) const = 0;
    /// Leaves the stream failed when the data can't be read. The length is the one that the sender announced.
    virtual void Read(std::istream& stream, int length) = 0;
    virtual ~IClientData() = default;
};

/// The base of a client-data class, which names itself in `kTypeName`.
template <class Derived>
class KClientData : public IClientData {
public:
    static std::shared_ptr<IClientData> Create() { return std::make_shared<Derived>(); }

    const char* GetTypeName() const override { return Derived::kTypeName; }
};

/// Makes client data by the name of its type.
class ClientDataCreator {
public:
    using Factory = std::function<std::shared_ptr<IClientData>()>;

    /// Replaces the factory that the name had before.
    virtual void Register(const std::string& typeName, Factory factory) = 0;
    /// Null for a name that isn't registered.
    virtual std::shared_ptr<IClientData> Create(const std::string& typeName) const = 0;

protected:
    ~ClientDataCreator() = default;
};

/// The module's one registry. It knows the module's own types from the start.
ClientDataCreator& GetClientDataCreator();

enum class ReadResult { Done, NoLengthLine, Unreadable };

/// Has the data read a transferred text: its length in decimal, a line feed, and the data itself.
ReadResult ReadClientData(IClientData& data, const std::string& text);

} // namespace DataExchange
