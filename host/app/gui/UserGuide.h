#pragma once

// The user guide, which is built into the program as Markdown.

#include "sdk/HostApplication.h"

#include <string>
#include <string_view>

namespace NHost {

std::string_view UserGuide();

/// The topic's heading with all that stands under it; the whole guide for a topic that has no section.
std::string_view UserGuideSection(HelpTopic topic);

/// Rich text for as much of Markdown as the guide uses: headings, paragraphs, lists, tables, code, bold text and links.
/// Pictures are left out.
std::string MarkdownToRtf(std::string_view markdown);

} // namespace NHost
