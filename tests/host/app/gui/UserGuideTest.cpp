#include "host/app/gui/UserGuide.h"

#include <gtest/gtest.h>

#include <set>

using namespace NHost;

TEST(UserGuide, HasASectionOfItsOwnForEveryTopic)
{
    std::set<std::string_view> sections{UserGuide()};
    for (const HelpTopic topic :
         {HelpTopic::Generator, HelpTopic::GeneratorMessages, HelpTopic::GeneratorConfiguration,
          HelpTopic::GeneratorPayload, HelpTopic::PacketBuilder, HelpTopic::PacketBuilderConfiguration})
        EXPECT_TRUE(sections.insert(UserGuideSection(topic)).second) << static_cast<int>(topic);
}

TEST(UserGuide, ASectionHoldsItsSubsectionsButNotTheNextSection)
{
    const std::string_view builder = UserGuideSection(HelpTopic::PacketBuilder);
    EXPECT_NE(builder.find(UserGuideSection(HelpTopic::PacketBuilderConfiguration)), builder.npos);
    EXPECT_EQ(builder.find("\n## "), builder.npos);
}

TEST(MarkdownToRtf, KeepsTheTextAndDropsTheMarkup)
{
    const std::pair<const char*, const char*> cases[] = {
        {"one\ntwo", " one two\\par"},
        {"a **b** `c` [d](http://e) f", "a {\\b b} {\\f1 c} {d} f"},
        {"{\\ü", "\\u123?\\u92?\\u252?"},
        {"- a\n  b\n- c", "\\bullet\\tab a b\\par"},
        {"| a | b |\n|---|---|", " a\\tab b\\par\n}"},
        {"```\n# **a**\n```", "{\\f1 # **a**}"},
        {"![picture](a.png)", "\\fs20 }"},
    };
    for (const auto& [markdown, piece] : cases)
        EXPECT_NE(MarkdownToRtf(markdown).find(piece), std::string::npos) << MarkdownToRtf(markdown);
}
