/*
 * Lets tshark judge frames. Dissect writes them to a temporary capture file, runs tshark through
 * the shell with its output and errors sent to two more files, and reads each output line into one
 * dissection. Results belong to frames by position alone, so a failed run or a differing number of
 * lines raises an exception.
 */
#include "tests/tshark/Tshark.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace NTshark {
namespace {

constexpr unsigned long kWarningSeverity = 0x00600000;

// Each frame is judged by itself: made-up frames are no conversation.
constexpr const char* kCommand = "tshark -n -T fields -o ip.check_checksum:TRUE -o udp.check_checksum:TRUE"
                                 " -o tcp.check_checksum:TRUE -o tcp.analyze_sequence_numbers:FALSE"
                                 " -o tcp.desegment_tcp_streams:FALSE -o ip.defragment:FALSE -o ipv6.defragment:FALSE"
                                 " -o arp.detect_duplicate_ips:FALSE -o gnw.analyze_sequence_numbers:FALSE"
                                 " -e frame.protocols -e _ws.expert.severity -e _ws.expert.message";
// Follows the order of the -e options in kCommand, and must change with it. The caller's fields
// are appended to the command, so they start at kFirstField.
enum Column : size_t { kProtocols, kSeverities, kMessages, kFirstField };

class KTemporaryFile {
public:
    KTemporaryFile()
    {
        // Replaces the Xs in mPath and creates the file in one step, so the name is taken from
        // then on. The descriptor isn't needed, as the file is later opened by its path.
        const int descriptor = mkstemp(mPath.data());
        if (descriptor < 0)
            throw std::runtime_error("can't make a temporary file");
        close(descriptor);
    }
    // A copy would remove the same file a second time.
    KTemporaryFile(const KTemporaryFile&) = delete;
    KTemporaryFile& operator=(const KTemporaryFile&) = delete;
    ~KTemporaryFile() { std::remove(mPath.c_str()); }

    const std::string& Path() const { return mPath; }
    std::string Text() const { return (std::ostringstream() << std::ifstream(mPath).rdbuf()).str(); }

private:
    std::string mPath = "/tmp/lumbra-tshark-XXXXXX";
};

void WriteCapture(const std::string& path, Link link, std::span<const Frame> frames)
{
    // Written in the machine's own byte order, from which a reader learns the order of all the
    // other numbers.
    constexpr uint32_t kMagic = 0xA1B2C3D4;
    // Two 16-bit fields in one number: on a little-endian machine the bytes are 02 00 04 00, major
    // 2 and then minor 4.
    constexpr uint32_t kVersion = 4 << 16 | 2;
    constexpr uint32_t kSnapshotLength = 0x40000;

    std::ofstream file(path, std::ios::binary);
    const auto write = [&](const auto& values) {
        file.write(reinterpret_cast<const char*>(std::data(values)), std::ssize(values) * sizeof(values[0]));
    };
    const uint32_t header[] = {kMagic, kVersion, 0, 0, kSnapshotLength, static_cast<uint32_t>(link)};
    write(header);
    for (const Frame& frame : frames) {
        const auto size = static_cast<uint32_t>(frame.size());
        // The time is zero, in seconds and fraction. The captured and the original length are
        // equal because no frame is cut.
        const uint32_t record[] = {0, 0, size, size};
        write(record);
        write(frame);
    }
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream stream(text);
    // Empty parts between separators are kept, but one after the last separator is lost, and an
    // empty text gives no parts at all.
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

Dissection ReadLine(const std::string& line, const std::vector<std::string>& fields)
{
    std::vector<std::string> columns = Split(line, '\t');
    // Split loses an empty last column, so the row is filled up again. With two fields it must
    // have 3 + 2 = 5 columns for the indexes below to be valid.
    columns.resize(kFirstField + fields.size());

    Dissection dissection{columns[kProtocols]};
    const auto isComplaint = [](const std::string& severity) { return std::stoul(severity) >= kWarningSeverity; };
    // A frame can have several severities, and one at or above the threshold is enough to keep the
    // messages. A frame with none gives an empty list, so no empty text reaches stoul.
    if (std::ranges::any_of(Split(columns[kSeverities], ','), isComplaint))
        dissection.complaints = columns[kMessages];
    for (size_t i = 0; i < fields.size(); ++i)
        dissection.fields[fields[i]] = columns[kFirstField + i];
    return dissection;
}

} // namespace

std::vector<Dissection> Dissect(Link link, std::span<const Frame> frames, std::vector<std::string> fields)
{
    // tshark fills only one column of a field that is asked for twice.
    std::sort(fields.begin(), fields.end());
    // unique drops only equal neighbours, hence the sort. The caller doesn't notice the new order,
    // because results are stored under the field's name.
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());

    const KTemporaryFile capture, output, errors;
    WriteCapture(capture.Path(), link, frames);
    std::string command = kCommand;
    for (const std::string& field : fields)
        command += " -e " + field;
    command += " -r " + capture.Path() + " >" + output.Path() + " 2>" + errors.Path();
    const int status = std::system(command.c_str());

    std::vector<Dissection> dissections;
    for (const std::string& line : Split(output.Text(), '\n'))
        dissections.push_back(ReadLine(line, fields));
    // The error text is read while its file still exists: all three files are removed when this
    // function is left, by an exception too.
    if (status != 0 || dissections.size() != frames.size())
        throw std::runtime_error("tshark failed: " + errors.Text());
    return dissections;
}

} // namespace NTshark
