#include "host/core/config/ConfigurationJson.h"

#include "host/core/config/HostError.h"

#include <boost/json/src.hpp>

#include <algorithm>

namespace NHost {
namespace {

namespace json = boost::json;

constexpr size_t kMaximumDepth = 64;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kEthernet = "ethernet";
constexpr std::string_view kWlan = "wlan";

/// A JSON value that knows its place in the file, and refuses to be read as what it isn't.
class KNode {
public:
    KNode(const json::value& value, std::string place) : mValue(value), mPlace(std::move(place)) {}

    [[noreturn]] void Refuse(const std::string& cause) const
    {
        throw KHostError(mPlace.empty() ? "top level" : mPlace, cause);
    }

    std::string Text() const
    {
        if (!mValue.is_string())
            Refuse("expected a text in quotes");
        return std::string(mValue.get_string());
    }

    uint32_t Number(uint32_t maximum) const
    {
        if (!mValue.is_int64() || mValue.get_int64() < 0 || mValue.get_int64() > maximum)
            Refuse("expected a whole number up to " + std::to_string(maximum));
        return static_cast<uint32_t>(mValue.get_int64());
    }

    std::vector<KNode> Elements() const
    {
        if (!mValue.is_array())
            Refuse("expected an array");
        std::vector<KNode> elements;
        for (const json::value& element : mValue.get_array())
            elements.emplace_back(element, ElementPlace(mPlace, elements.size()));
        return elements;
    }

    const json::object& Object() const
    {
        if (!mValue.is_object())
            Refuse("expected an object");
        return mValue.get_object();
    }

    std::optional<KNode> Optional(std::string_view name) const
    {
        const json::value* member = Object().if_contains(name);
        if (!member)
            return std::nullopt;
        const std::string quoted = Quoted(name);
        return KNode(*member, mPlace + (mPlace.empty() ? "" : ".") + quoted.substr(1, quoted.size() - 2));
    }

    KNode Required(std::string_view name) const
    {
        const auto member = Optional(name);
        if (!member)
            Refuse(Quoted(name) + " is missing");
        return *member;
    }

    /// What stands under a misspelt name would otherwise be lost with the next saving.
    void AllowOnly(std::initializer_list<std::string_view> names) const
    {
        for (const auto& member : Object()) {
            if (std::find(names.begin(), names.end(), std::string_view(member.key())) == names.end())
                Refuse("unknown member " + Quoted(member.key()));
        }
    }

private:
    const json::value& mValue;
    std::string mPlace;
};

std::string PlaceAfter(std::string_view text)
{
    const size_t lineStart = text.rfind('\n') + 1;
    return "line " + std::to_string(std::count(text.begin(), text.end(), '\n') + 1) + ", column " +
           std::to_string(text.size() - lineStart + 1);
}

json::value Parse(std::string_view text)
{
    json::parse_options options;
    options.max_depth = kMaximumDepth;
    json::parser parser({}, options);
    json::error_code error;
    const size_t consumed = parser.write(text, error);
    if (error)
        throw KHostError(PlaceAfter(text.substr(0, consumed)), "bad JSON (" + error.message() + ")");
    return parser.release();
}

KRecord ReadRecord(const KNode& node)
{
    KRecord record{node.Required("class").Text()};
    if (const auto values = node.Optional("values")) {
        for (const auto& member : values->Object())
            record.values.emplace_back(member.key(), values->Required(member.key()).Text());
    }
    if (const auto children = node.Optional("children")) {
        for (const KNode& child : children->Elements()) {
            child.AllowOnly({"class", "values", "children"});
            record.children.push_back(ReadRecord(child));
        }
    }
    return record;
}

BusType ReadBus(const KNode& node)
{
    const std::string name = node.Text();
    if (name != kEthernet && name != kWlan)
        node.Refuse("expected " + Quoted(kEthernet) + " or " + Quoted(kWlan));
    return name == kWlan ? BusType::Wlan : BusType::Ethernet;
}

KBlockRecord ReadBlock(const KNode& node, const KChannelCounts& channels)
{
    node.AllowOnly({"bus", "channel", "class", "values", "children"});
    const BusType bus = ReadBus(node.Required("bus"));
    const KNode number = node.Required("channel");
    const KChannelId channel{bus, number.Number(UINT32_MAX)};
    if (!channels.Has(channel))
        number.Refuse("there is no channel " + channel.Name());
    return {channel, ReadRecord(node)};
}

KChannelCounts ReadChannels(const KNode& node)
{
    node.AllowOnly({kEthernet, kWlan});
    KChannelCounts counts;
    if (const auto ethernet = node.Optional(kEthernet))
        counts.ethernet = ethernet->Number(KChannelCounts::kMaximum);
    if (const auto wlan = node.Optional(kWlan))
        counts.wlan = wlan->Number(KChannelCounts::kMaximum);
    return counts;
}

json::object ToJson(const KRecord& record, json::object object = {})
{
    object["class"] = record.className;
    if (!record.values.empty()) {
        json::object& values = object["values"].emplace_object();
        for (const auto& [name, text] : record.values)
            values[name] = text;
    }
    if (!record.children.empty()) {
        json::array& children = object["children"].emplace_array();
        for (const KRecord& child : record.children)
            children.push_back(ToJson(child));
    }
    return object;
}

void Print(const json::value& value, const std::string& indent, std::string& out)
{
    const std::string inner = indent + "  ";
    const auto printItems = [&](char open, const auto& items, const auto& printItem, char close) {
        out += open;
        for (const auto& item : items) {
            out += (&item == items.begin() ? "\n" : ",\n") + inner;
            printItem(item);
        }
        out += (items.empty() ? "" : "\n" + indent) + close;
    };
    const auto printElement = [&](const json::value& element) { Print(element, inner, out); };
    const auto printMember = [&](const json::key_value_pair& member) {
        out += Quoted(member.key()) + ": ";
        printElement(member.value());
    };

    if (value.is_object())
        printItems('{', value.get_object(), printMember, '}');
    else if (value.is_array())
        printItems('[', value.get_array(), printElement, ']');
    else
        out += json::serialize(value);
}

} // namespace

KConfiguration ReadConfiguration(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    const json::value document = Parse(text);
    const KNode root(document, "");
    root.AllowOnly({"channels", "blocks"});

    KConfiguration configuration;
    if (const auto channels = root.Optional("channels"))
        configuration.channels = ReadChannels(*channels);
    if (const auto blocks = root.Optional("blocks")) {
        for (const KNode& block : blocks->Elements())
            configuration.blocks.push_back(ReadBlock(block, configuration.channels));
    }
    return configuration;
}

std::string WriteConfiguration(const KConfiguration& configuration)
{
    json::object root;
    root["channels"] = {{kEthernet, configuration.channels.ethernet}, {kWlan, configuration.channels.wlan}};
    json::array& blocks = root["blocks"].emplace_array();
    for (const auto& [channel, record] : configuration.blocks) {
        const std::string_view bus = channel.bus == BusType::Wlan ? kWlan : kEthernet;
        blocks.push_back(ToJson(record, {{"bus", bus}, {"channel", channel.number}}));
    }

    std::string text;
    Print(std::move(root), "", text);
    return text + '\n';
}

std::string Quoted(std::string_view text)
{
    return json::serialize(json::string_view(text));
}

std::string ElementPlace(const std::string& array, size_t index)
{
    return array + '[' + std::to_string(index) + ']';
}

} // namespace NHost
