#include "objectmodel/Words.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

std::vector<std::string> SplitAt(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    return boost::split(pieces, text, boost::is_any_of(separators));
}

std::vector<std::string> SplitIntoWords(std::string_view text, std::string_view separators)
{
    std::vector<std::string> words = SplitAt(text, separators);
    std::erase(words, "");
    return words;
}

std::vector<std::string> SplitAddress(const char* text)
{
    // With 'h' among them, bytes may carry the hexadecimal suffix. 0xA7 is the section sign.
    return SplitIntoWords(text ? text : "", " <>,;.:-+/*_|\\#&!()=%\xA7?hH");
}
