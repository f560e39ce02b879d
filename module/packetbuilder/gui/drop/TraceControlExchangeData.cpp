#include "packetbuilder/gui/drop/TraceControlExchangeData.h"

#include <istream>
#include <iterator>
#include <ostream>

void KTraceControlExchangeData::Write(std::ostream& stream) const
{
    stream << mText << '\n';
}

void KTraceControlExchangeData::Read(std::istream& stream, int length)
{
    if (length >= 1)
        mText.assign(std::istreambuf_iterator<char>(stream), {});
}
