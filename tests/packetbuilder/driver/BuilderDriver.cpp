// Does to a packet builder what its windows would, and captures what it sends, so that tshark can judge that.
//
//     builder_driver CONFIGURATION-TEXT CAPTURE-FILE STEP...
//
// A step is one of these, where protocols are given by their ids and fields by their names:
//
//     add KIND                              a frame from a template, which becomes the current one
//     set PROTOCOL FIELD TEXT
//     payload LENGTH
//     select INDEX                          goes on with one of the frames that were loaded
//     switch PROTOCOL checksum|length on|off
//     send                                  prints "valid" or "invalid", as the frame list would show it

#include "host/core/network/CaptureFile.h"
#include "packetbuilder/PacketBuilder.h"
#include "tests/support/LinkedModule.h"
#include "tests/support/TestHost.h"

#include <cstdio>
#include <deque>
#include <stdexcept>

namespace {

template <class T>
T Require(T result, const std::string& failure)
{
    if (!result)
        throw std::runtime_error(failure);
    return result;
}

KRef<KEntryDescData> FindField(const KRef<KEntryDescData>& field, const std::string& name)
{
    if (field->GetName() == name)
        return field;
    for (KEntryDescData* child : field->GetChildren()) {
        if (const auto found = FindField(child, name))
            return found;
    }
    return nullptr;
}

class KDriver {
public:
    KDriver(KIBuilderBlock& block, std::span<char*> words) : mBlock(block), mWords(words.begin(), words.end()) {}

    void Run()
    {
        while (!mWords.empty()) {
            const std::string step = Next();
            if (step == "add")
                mEngine.Parse(&mBlock.CreateFrameFromTemplate(NextProtocol()));
            else if (step == "select")
                mEngine.Parse(Require(mBlock.GetFrames().At(std::stoul(Next())), "there is no such frame"));
            else if (step == "send")
                Send();
            else
                Edit(step);
        }
    }

private:
    std::string Next()
    {
        Require(!mWords.empty(), "a step is incomplete");
        std::string word = mWords.front();
        mWords.pop_front();
        return word;
    }

    ProtocolId NextProtocol() { return static_cast<ProtocolId>(std::stoi(Next())); }
    KProtocol& NextLayer() { return *Require(mEngine.FindLayer(NextProtocol()), "the frame has no such layer"); }

    void Edit(const std::string& step)
    {
        if (step == "set")
            SetField(NextLayer());
        else if (step == "payload")
            mEngine.SetPayloadLength(std::stoi(Next()));
        else if (step == "switch")
            Switch(NextLayer());
        else
            throw std::runtime_error("unknown step " + step);
        mEngine.Recalculate();
    }

    void SetField(KProtocol& layer)
    {
        const std::string name = Next();
        KRef<KEntryDescData> field;
        for (size_t ordinal = 0; !field && ordinal < layer.GetFieldCount(); ++ordinal)
            field = FindField(layer.CreateEntryDescriptor(layer.GetFieldId(ordinal)), name);
        KOMValue& value = Require(field, "no field " + name)->GetValue();
        Require(value.FromText(Next().c_str()) && layer.WriteField(field->GetFieldId(), value), "can't write " + name);
    }

    void Switch(KProtocol& layer)
    {
        const Calculation calculation = Next() == "checksum" ? Calculation::Checksum : Calculation::Length;
        layer.Switch(calculation, Next() == "on");
    }

    void Send()
    {
        const KFrameData& frame = *Require(mEngine.GetFrame(), "there is no frame");
        Require(mBlock.SendFrame(frame), "the frame was not sent");
        std::puts(frame.IsValid() ? "valid" : "invalid");
    }

    KIBuilderBlock& mBlock;
    KProtocolEngine& mEngine = mBlock.GetEngine();
    std::deque<std::string> mWords;
};

} // namespace

int main(int count, char* arguments[])
try {
    Require(count >= 3, "usage: builder_driver CONFIGURATION-TEXT CAPTURE-FILE STEP...");
    NHost::KCaptureFile capture(arguments[2], {});
    KTestHost host(LinkedModule());
    host.Core().Network().AddObserver(capture);
    host.Load(arguments[1]);
    host.Start();
    KDriver(host.BlockAs<KPacketBuilder>(), std::span(arguments, count).subspan(3)).Run();
    host.Stop();
    Require(host.Shutdown(), "the module has left objects behind");
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "builder_driver: %s\n", error.what());
    return 1;
}
