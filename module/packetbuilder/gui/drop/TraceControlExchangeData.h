#pragma once

#include "packetbuilder/gui/drop/ClientData.h"

/// One row that is dragged out of the host's trace. See TraceText.h for what its text holds.
class KTraceControlExchangeData final : public DataExchange::KClientData<KTraceControlExchangeData> {
public:
    static constexpr char kTypeName[] = "KTraceControlExchangeData";

    const std::string& GetText() const { return mText; }

    void Write(std::ostream& stream) const override;
    /// Takes the whole rest of the stream, unless the length is below 1.
    void Read(std::istream& stream, int length) override;

private:
    std::string mText;
};
