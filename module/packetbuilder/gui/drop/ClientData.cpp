#include "packetbuilder/gui/drop/ClientData.h"

#include "packetbuilder/gui/drop/TraceControlExchangeData.h"

#include <charconv>
#include <map>
#include <sstream>

namespace DataExchange {
namespace {

class ClientDataCreatorImpl final : public ClientDataCreator {
public:
    ClientDataCreatorImpl() { Register(KTraceControlExchangeData::kTypeName, KTraceControlExchangeData::Create); }

    void Register(const std::string& typeName, Factory factory) override { mFactories[typeName] = std::move(factory); }

    std::shared_ptr<IClientData> Create(const std::string& typeName) const override
    {
        const auto found = mFactories.find(typeName);
        return found != mFactories.end() ? found->second() : nullptr;
    }

private:
    std::map<std::string, Factory> mFactories;
};

} // namespace

ClientDataCreator& GetClientDataCreator()
{
    static ClientDataCreatorImpl creator;
    return creator;
}

ReadResult ReadClientData(IClientData& data, const std::string& text)
{
    std::istringstream stream(text);
    std::string line;
    std::getline(stream, line);

    int length = 0;
    const char* const lineEnd = line.data() + line.size();
    const auto [end, error] = std::from_chars(line.data(), lineEnd, length);
    if (error != std::errc() || end != lineEnd)
        return ReadResult::NoLengthLine;

    data.Read(stream, length);
    return stream.fail() ? ReadResult::Unreadable : ReadResult::Done;
}

} // namespace DataExchange
