#include "objectmodel/SettingEntry.h"
#include "framework/com/Bstr.h"
#include "objectmodel/Configuration.h"

#include <gtest/gtest.h>

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

/// One saved object: what is written to it can be read back.
class KNode : public KComObject<IConfigurationReader, IConfigurationWriter> {
public:
    HRESULT ReadValue(BSTR name, BSTR* value) override
    {
        for (const auto& [key, text] : mValues) {
            if (key == KBstr(name).ToAnsi())
                return CopyOut(text.c_str(), value);
        }
        return E_FAIL;
    }

    HRESULT WriteValue(BSTR name, BSTR value) override
    {
        mValues.emplace_back(KBstr(name).ToAnsi(), KBstr(value).ToAnsi());
        return S_OK;
    }

    HRESULT ReadNextChild(IPersistentObject**) override { return S_FALSE; }
    HRESULT AddChild(IPersistentObject* child) override
    {
        return child->Save(mChildren.emplace_back(MakeCom<KNode>()).Get());
    }

    Values mValues;
    std::vector<KComPtr<KNode>> mChildren;
};

void Load(KNode& node, KOMUserSettings& settings)
{
    const auto entry = MakeCom<KSettingEntry>();
    entry->SetRecord({9, 9, 9, 9});
    EXPECT_EQ(entry->Load(&node), S_OK);
    EXPECT_TRUE(TakeSettingEntry(entry.Get(), settings));
}

} // namespace

TEST(SettingEntry, CarriesTheIntegersOfUserSettingsThroughAConfiguration)
{
    KOMUserSettings saved;
    saved.SetInt(0xFFFFFFFE, 2, -3);
    saved.SetString(1, 1, "not saved", 1);
    saved.SetInt(4, 5, 6, 70);
    const auto block = MakeCom<KNode>();
    WriteSettingEntries(block.Get(), saved);
    ASSERT_EQ(block->mChildren.size(), 2u);
    EXPECT_EQ(block->mChildren[0]->mValues, (Values{{"id", "4294967294"}, {"key", "2"}, {"intVal", "-3"}}));
    EXPECT_EQ(block->mChildren[1]->mValues, (Values{{"id", "4"}, {"key", "5"}, {"index", "70"}, {"intVal", "6"}}));

    KOMUserSettings loaded;
    for (const auto& child : block->mChildren)
        Load(*child, loaded);
    EXPECT_EQ(loaded.GetInt(0xFFFFFFFE, 2, 0), -3);
    EXPECT_EQ(loaded.GetInt(4, 5, 0, 70), 6);
}

TEST(SettingEntry, ReadsNumbersAsCDoes)
{
    const auto node = MakeCom<KNode>();
    node->mValues = {{"id", "010"}, {"key", "junk"}, {"intVal", "0x10"}};
    KOMUserSettings settings;
    Load(*node, settings);
    EXPECT_EQ(settings.GetInt(8, 0, -1), 16);
}
