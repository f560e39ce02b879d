/*
 * Checks who owns, orders and finds what in the reference-counted containers and the user
 * settings. KMortal counts its deaths, which shows the moment when the last reference goes. The
 * letter helpers turn an array of strings into one text, so that its order can be compared at a
 * glance. The settings tests cover how a record is found, copied and converted.
 */
#include "objectmodel/OMMutableArray.h"
#include "objectmodel/OMMutableMap.h"
#include "objectmodel/OMNumber.h"
#include "objectmodel/OMString.h"
#include "objectmodel/OMUserSettings.h"

#include <gtest/gtest.h>

namespace {

class KMortal : public KOMObject {
public:
    explicit KMortal(int& deaths) : mDeaths(deaths) {}
    ~KMortal() override
    {
        // Takes and drops a reference while the object is already dying. That mustn't start a
        // second deletion, which would count another death.
        const KRef<KMortal> handedAround = this;
        ++mDeaths;
    }

private:
    // A reference, so a copied object counts its death in the same place.
    int& mDeaths;
};

using Strings = KOMMutableArray<KOMString>;

Strings MakeLetters(std::string_view letters)
{
    Strings strings;
    for (const char letter : letters)
        strings.Add(MakeRef<KOMString>(std::string(1, letter)));
    return strings;
}

std::string Letters(const Strings& strings)
{
    std::string letters;
    for (const KOMString* string : strings)
        letters += string->c_str();
    return letters;
}

} // namespace

TEST(Ref, DeletesWithTheLastReferenceButNeverAnEmbeddedObject)
{
    int deaths = 0;
    KRef<KMortal> first = MakeRef<KMortal>(deaths);
    KRef<KOMObject> second = first;
    // Copies the object, not the reference, so the copy has a count of its own. That is why two
    // deaths are expected once all three references are reset.
    KRef<KMortal> copy = MakeRef<KMortal>(*first);
    first.Reset();
    EXPECT_EQ(deaths, 0);
    second.Reset();
    copy.Reset();
    EXPECT_EQ(deaths, 2);

    // This object lives on the stack, so a count that falls back to zero mustn't delete it. Its
    // death at the end of the scope comes after the last check.
    KMortal embedded(deaths);
    KRef<KMortal>(&embedded).Reset();
    EXPECT_EQ(deaths, 2);
}

TEST(MutableArray, RefusesNullAndIndexesOutOfRange)
{
    Strings strings = MakeLetters("ab");
    const auto other = MakeRef<KOMString>("c");
    EXPECT_FALSE(strings.Add(nullptr));
    // With two elements, 2 would still be a valid place to insert, right at the end; 3 is past it.
    EXPECT_FALSE(strings.InsertAt(3, other));
    EXPECT_FALSE(strings.SetAt(2, other));
    EXPECT_FALSE(strings.RemoveAt(2));
    EXPECT_FALSE(strings.Remove(other.Get()));
    EXPECT_FALSE(strings.Swap(1, 1));
    EXPECT_FALSE(strings.Move(other.Get(), 0));
    EXPECT_EQ(strings.IndexOf(other.Get()), -1);
    EXPECT_EQ(Strings().Last(), nullptr);
    EXPECT_EQ(Letters(strings), "ab");

    strings.AddUnique(other);
    strings.AddUnique(other);
    // Adding the array to itself must stop at the elements it had at the start: "abc" becomes
    // "abcabc". Remove then takes just the first c, which leaves "ababc".
    strings.AddAll(strings);
    EXPECT_TRUE(strings.Remove(other.Get()));
    EXPECT_EQ(Letters(strings), "ababc");
}

TEST(MutableArray, MovesAnElementToItsNewIndex)
{
    // The new index counts in the finished array: moving a from 0 to 2 gives "bcad". An index past
    // the end means the last place, and a negative one the first.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 5, "bcda"}, {0, 2, "bcad"}, {3, 1, "adbc"}, {2, -1, "cabd"}, {1, 1, "abcd"}};
    for (const auto& [from, to, expected] : cases) {
        Strings strings = MakeLetters("abcd");
        EXPECT_TRUE(strings.Move(strings.At(from), to));
        EXPECT_EQ(Letters(strings), expected);
    }
}

TEST(MutableArray, InsertsSortedBeforeEqualElements)
{
    Strings ascending = MakeLetters("ac");
    Strings descending = MakeLetters("ca");
    const auto equal = MakeRef<KOMString>("c");
    // In ascending order "ac" becomes "abc", "abcd" and then "abccd", where the added c takes
    // index 2, ahead of the one already there.
    for (const KRef<KOMString>& string : {MakeRef<KOMString>("b"), MakeRef<KOMString>("d"), equal}) {
        ascending.InsertSorted(string);
        descending.InsertSorted(string, SortOrder::Descending);
    }
    EXPECT_EQ(Letters(ascending), "abccd");
    EXPECT_EQ(Letters(descending), "dccba");
    EXPECT_EQ(ascending.IndexOf(equal.Get()), 2);
}

TEST(MutableMap, ReleasesWhatItReplacesAndEnumeratesInKeyOrder)
{
    int deaths = 0;
    KOMMutableMap<KMortal> map;
    map.Set(7, MakeRef<KMortal>(deaths));
    map.Set(7, MakeRef<KMortal>(deaths));
    // A null value keeps its key and is counted, but the enumerator passes over it, since null is
    // how NextObject reports the end.
    map.Set(5, nullptr);
    map.Set(2, MakeRef<KMortal>(deaths));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(map.Count(), 3u);

    const auto enumerator = map.GetEnumerator();
    EXPECT_EQ(enumerator->NextObject(), map.Lookup(2));
    EXPECT_EQ(enumerator->NextObject(), map.Lookup(7));
    EXPECT_EQ(enumerator->NextObject(), nullptr);

    // The object dies at once although the enumerator still exists, so the enumerator doesn't keep
    // the elements alive.
    EXPECT_TRUE(map.Remove(map.Lookup(7)));
    EXPECT_EQ(deaths, 2);
}

TEST(UserSettings, KeepsOneRecordForEachIdKeyAndIndex)
{
    KOMUserSettings settings;
    settings.SetInt(1, 2, 30, 3);
    settings.SetInt(1, 2, 10);
    settings.SetInt(1, 2, 11);
    settings.SetString(2, 2, "text", 1);
    EXPECT_EQ(settings.GetInt(1, 2, -1, 3), 30) << "an index above the count is stored too";
    EXPECT_EQ(settings.GetInt(1, 2, -1), 11);
    EXPECT_EQ(settings.GetInt(1, 3, -1), -1);
    EXPECT_EQ(settings.GetString(2, 2, "none", 1), "text");

    ASSERT_EQ(settings.GetCount(), 3u);
    // The records come in the order of their indexes, 0, 1 and 3, though they were first set in
    // the order 3, 0, 1.
    for (const auto& [position, index] : {std::pair(0, 0u), {1, 1u}, {2, 3u}})
        EXPECT_EQ(settings.GetRecordAt(position).index, index);
}

TEST(UserSettings, CopiesAreIndependent)
{
    KOMUserSettings settings;
    settings.SetInt(1, 2, 10);
    const KOMUserSettings constructed = settings;
    KOMUserSettings assigned;
    assigned = settings;
    // Changes the original after both copies were made; a shared record would show 32 in them
    // instead of 10.
    settings.SetString(1, 2, "0x20");
    EXPECT_EQ(settings.GetString(1, 2, nullptr), "32");
    EXPECT_EQ(constructed.GetInt(1, 2, 0), 10);
    EXPECT_EQ(assigned.GetInt(1, 2, 0), 10);
}

TEST(UserSettings, ConvertAsTheirValuesDo)
{
    KOMUserSettings settings;
    // A record keeps the type of its first value. Text written to a number is parsed, so "0x20"
    // gives 32, while a number written to a text leaves "text" in place.
    settings.SetInt(1, 2, 10);
    settings.SetString(1, 2, "0x20");
    settings.SetString(1, 3, "text");
    settings.SetInt(1, 3, 5);
    EXPECT_EQ(settings.GetInt(1, 2, 0), 32);
    EXPECT_EQ(settings.GetString(1, 3, nullptr), "text");
}
