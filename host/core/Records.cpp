#include "host/core/Records.h"

#include "framework/com/ComObject.h"
#include "host/core/FirstFailure.h"
#include "host/core/config/ConfigurationJson.h"
#include "host/core/config/HostError.h"
#include "host/core/system/Text.h"

namespace NHost {
namespace {

std::string ChildPlace(const std::string& parent, size_t index)
{
    return ElementPlace(parent + ".children", index);
}

class KRecordReader : public KComObject<IConfigurationReader>, public KFirstFailure {
public:
    KRecordReader(const KModuleClasses& classes, const KRecord& record, const std::string& place)
        : mClasses(classes), mRecord(record), mPlace(place)
    {
    }

    HRESULT ReadValue(BSTR name, BSTR* value) override
    {
        return Guard([&] {
            const std::string* text = mRecord.FindValue(FromBstr(name));
            return text ? CopyOut(ToBstr(*text), value) : E_FAIL;
        });
    }

    HRESULT ReadNextChild(IPersistentObject** child) override
    {
        if (!child)
            return E_POINTER;
        *child = nullptr;
        return Guard(
            [&] { return mNextChild < mRecord.children.size() ? HandOut(LoadChild(mNextChild++), child) : S_FALSE; });
    }

private:
    KComPtr<IPersistentObject> LoadChild(size_t index) const
    {
        const KRecord& record = mRecord.children[index];
        const std::string place = ChildPlace(mPlace, index);
        auto object = Query<IPersistentObject>(mClasses.Create(record.className));
        if (!object)
            throw KHostError(place, "class " + Quoted(record.className) + " can't be part of a configuration");
        LoadObject(*object, mClasses, record, place);
        return object;
    }

    const KModuleClasses& mClasses;
    const KRecord& mRecord;
    const std::string& mPlace;
    size_t mNextChild = 0;
};

class KRecordWriter : public KComObject<IConfigurationWriter>, public KFirstFailure {
public:
    KRecordWriter(KRecord& record, const std::string& place) : mRecord(record), mPlace(place) {}

    HRESULT WriteValue(BSTR name, BSTR value) override
    {
        return Guard([&] { mRecord.SetValue(FromBstr(name), FromBstr(value)); });
    }

    HRESULT AddChild(IPersistentObject* child) override
    {
        if (!child)
            return E_POINTER;
        return Guard(
            [&] { mRecord.children.push_back(SaveObject(*child, ChildPlace(mPlace, mRecord.children.size()))); });
    }

private:
    KRecord& mRecord;
    const std::string& mPlace;
};

} // namespace

void RequireKnownClasses(const KModuleClasses& classes, const KRecord& record, const std::string& place)
{
    if (!classes.Has(record.className))
        throw KHostError(place, "unknown class " + Quoted(record.className));
    for (size_t index = 0; index < record.children.size(); ++index)
        RequireKnownClasses(classes, record.children[index], ChildPlace(place, index));
}

void LoadObject(IPersistentObject& object, const KModuleClasses& classes, const KRecord& record,
                const std::string& place)
{
    const auto reader = MakeCom<KRecordReader>(classes, record, place);
    const HRESULT result = object.Load(reader.Get());
    reader->RaiseFailure();
    // S_FALSE is how an object says that it stopped halfway.
    Require(result == S_FALSE ? E_ABORT : result, place, "loading");
}

KRecord SaveObject(IPersistentObject& object, const std::string& place)
{
    KBstr className;
    Require(object.GetClassName(className.Put()), place, "asking for the class");
    KRecord record{ToUtf8(className.View())};
    const auto writer = MakeCom<KRecordWriter>(record, place);
    const HRESULT result = object.Save(writer.Get());
    writer->RaiseFailure();
    Require(result, place, "saving");
    return record;
}

} // namespace NHost
