/*
 * Reads the user guide, a Markdown text in the program's resources, finds the section for a help
 * topic, and turns Markdown into RTF. MarkdownToRtf takes one line at a time and lets its first
 * characters choose between code, heading, table row and paragraph; Paragraph then takes the lines
 * that continue it. Inline formats the text within these, and Escaped writes it in characters that
 * RTF can carry. The views of the guide point into the resource and own nothing.
 */
#include "host/app/gui/UserGuide.h"

#include "host/app/gui/HostIds.h"
#include "host/core/system/Text.h"

#include <utility>

namespace NHost {
namespace {

constexpr auto npos = std::string_view::npos;

// The line breaks on both sides make sure that a whole line matches. A heading has to be spelled
// exactly as in the guide, or its topic gets the entire guide.
constexpr std::pair<HelpTopic, std::string_view> kHeadings[] = {
    {HelpTopic::PacketBuilder, "\n## The packet builder\n"},
    {HelpTopic::PacketBuilderConfiguration, "\n### Defaults for new packets\n"},
    {HelpTopic::Generator, "\n## The interactive generator\n"},
    {HelpTopic::GeneratorMessages, "\n### Messages\n"},
    {HelpTopic::GeneratorPayload, "\n### Payloads\n"},
    {HelpTopic::GeneratorConfiguration, "\n### Addresses and defaults\n"},
};

constexpr std::string_view kFence = "```";

/// Takes the first line off the text.
std::string_view TakeLine(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack a line break, so no more is removed than there is.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

/// 0 for a line that is no heading.
size_t HeadingLevel(std::string_view line)
{
    // Three for "### Messages", but 0 for "#tag", which has no space after the mark. Only the
    // start counts, so a longer text may be passed.
    const size_t level = line.find_first_not_of('#');
    return level != npos && line[level] == ' ' ? level : 0;
}

std::string Escaped(std::string_view text)
{
    std::string rtf;
    for (const wchar_t character : ToWide(text)) {
        // RTF wants the code as a signed 16-bit number, followed by a substitute for readers that
        // can't show it: 252 stays 252, and 65533 becomes -3.
        if (character > '~' || character == '\\' || character == '{' || character == '}')
            rtf += "\\u" + std::to_string(static_cast<int16_t>(character)) + '?';
        else
            rtf += static_cast<char>(character);
    }
    return rtf;
}

/// A paragraph's text, with its code, bold text and links.
std::string Inline(std::string_view text)
{
    struct KSpan {
        std::string_view open, close, format;
    };
    constexpr KSpan kSpans[] = {{"`", "`", "\\f1 "}, {"**", "**", "\\b "}, {"[", "](", ""}};

    for (size_t start = 0; start < text.size(); ++start) {
        for (const auto& [open, close, format] : kSpans) {
            const size_t inner = start + open.size();
            // A mark that is never closed finds no end and stays in the text as it is.
            const size_t end = text.substr(start).starts_with(open) ? text.find(close, inner) : npos;
            if (end == npos)
                continue;
            std::string_view rest = text.substr(end + close.size());
            // Drops a link's target. Without a closing parenthesis nothing is dropped, because
            // npos + 1 is 0.
            if (open == "[")
                rest.remove_prefix(rest.find(')') + 1);
            // The text in a span is not searched for further marks; what follows it is. So
            // a[b](c)d becomes a{b}d.
            return Escaped(text.substr(0, start)) + '{' + std::string(format) +
                   Escaped(text.substr(inner, end - inner)) + '}' + Inline(rest);
        }
    }
    return Escaped(text);
}

/// The first cell stands in a column of its own, and the others wrap beside it.
std::string TableRow(std::string_view row)
{
    // The line of dashes below a table's header gives no output.
    if (row.find_first_not_of("|-: ") == npos)
        return {};
    std::string cells;
    // In "| Key | Use |" the first end is 5, so the cell is the 3 characters from 2 on, and the
    // row shrinks to "| Use |". An end of 1 is an empty cell, for which 2 can't be subtracted.
    for (size_t end = 0; (end = row.find(" |", 1)) != npos; row.remove_prefix(end + 1))
        cells += (cells.empty() ? "" : "\\tab ") + Inline(row.substr(2, end < 2 ? 0 : end - 2));
    // The first line starts at 2700 - 2500 = 200 twips, and the tab leads to 2700, where wrapped
    // lines start too.
    return "\\pard\\li2700\\fi-2500\\tx2700\\sa60 " + cells + "\\par\n";
}

std::string Heading(size_t level, std::string_view line)
{
    const std::string start = level <= 2 ? "\\pard\\sb160\\sa100{\\b\\fs30 " : "\\pard\\sb160\\sa100{\\b\\fs23 ";
    return start + Inline(line.substr(level + 1)) + "}\\par\n";
}

bool IsListItem(std::string_view line)
{
    // For "12. Open" this is 2, and a period and a space have to follow.
    const size_t digits = line.find_first_not_of("0123456789");
    return line.starts_with("- ") || (digits != 0 && digits != npos && line.substr(digits).starts_with(". "));
}

/// Takes the lines that continue the paragraph or list item off the text.
std::string Paragraph(std::string_view firstLine, std::string_view& text)
{
    std::string joined(firstLine);
    // An empty line or a new list item ends the paragraph. A heading, table or fence needs an
    // empty line before it, or it is joined on as text.
    while (!text.empty() && text.front() != '\n' && !IsListItem(text)) {
        const std::string_view line = TakeLine(text);
        // A line of nothing but spaces has no first character, and the limit turns npos into its
        // end.
        joined.append(" ").append(line.substr(std::min(line.find_first_not_of(' '), line.size())));
    }
    if (!IsListItem(joined))
        return "\\pard\\sa120 " + Inline(joined) + "\\par\n";
    const size_t blank = joined.find(' ');
    // A numbered item keeps the number it has in the text, such as "3.".
    const std::string mark = joined.starts_with('-') ? "\\bullet" : joined.substr(0, blank);
    return "\\pard\\li460\\fi-260\\tx460\\sa80 " + mark + "\\tab " + Inline(joined.substr(blank + 1)) + "\\par\n";
}

} // namespace

std::string_view UserGuide()
{
    HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(IDR_USER_GUIDE), RT_RCDATA);
    // The length comes from the resource, because its text need not end in a null.
    return {static_cast<const char*>(LockResource(LoadResource(nullptr, resource))), SizeofResource(nullptr, resource)};
}

std::string_view UserGuideSection(HelpTopic topic)
{
    const std::string_view guide = UserGuide();
    for (const auto& [candidate, heading] : kHeadings) {
        const size_t start = candidate == topic ? guide.find(heading) : npos;
        if (start == npos)
            continue;
        // Leaves out the line break before the heading, so that TakeLine gets the heading itself.
        const std::string_view section = guide.substr(start + 1);
        std::string_view rest = section;
        const size_t level = HeadingLevel(TakeLine(rest));
        // A section runs to the next heading of its own level or a higher one, so "##" includes
        // its "###" parts. Lines in a code block may begin with "#" without ending it.
        for (bool inCode = false; !rest.empty() && (inCode || HeadingLevel(rest) == 0 || HeadingLevel(rest) > level);)
            inCode ^= TakeLine(rest).starts_with(kFence);
        return section.substr(0, section.size() - rest.size());
    }
    return guide;
}

std::string MarkdownToRtf(std::string_view markdown)
{
    std::string rtf = R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}{\f1\fmodern Courier New;}}\f0\b0\fs20 )";
    for (bool inCode = false; !markdown.empty();) {
        const std::string_view line = TakeLine(markdown);
        // Fences and code are checked first, because a code line may look like a heading or a
        // table. The fence itself isn't shown, and neither are images.
        if (line.starts_with(kFence))
            inCode = !inCode;
        else if (inCode)
            rtf += "\\pard\\li200\\sa40{\\f1 " + Escaped(line) + "}\\par\n";
        else if (const size_t level = HeadingLevel(line))
            rtf += Heading(level, line);
        else if (line.starts_with('|'))
            rtf += TableRow(line);
        else if (!line.empty() && !line.starts_with("!["))
            rtf += Paragraph(line, markdown);
    }
    return rtf + '}';
}

} // namespace NHost
