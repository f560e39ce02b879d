#include "packetbuilder/frames/ProtDataMap.h"

#include <algorithm>

using State = KFieldData::State;

bool KProtDataMap::AddField(size_t offset, size_t count, Key key)
{
    if (KFieldData* field = Find(key, State::Held)) {
        field->position = offset;
        field->SetLength(count);
        return RestoreField(key);
    }
    mProtocols[key.protocol].erase(key.field);
    return InsertFieldBytes(offset, count, key);
}

bool KProtDataMap::DropField(size_t offset, size_t count, Key key)
{
    mProtocols[key.protocol].erase(key.field);
    return CutFieldBytes(offset, count, key);
}

bool KProtDataMap::InsertFieldBytes(size_t offset, size_t count, Key key)
{
    return mProtocols[key.protocol].try_emplace(key.field, offset, count, State::Held).second && RestoreField(key);
}

bool KProtDataMap::CutFieldBytes(size_t offset, size_t count, Key key)
{
    return mProtocols[key.protocol].try_emplace(key.field, offset, count, State::InFrame).second && TakeOutField(key);
}

bool KProtDataMap::TakeOutField(Key key)
{
    KFieldData* field = Find(key, State::InFrame);
    if (!field)
        return false;
    mFrame.GetBytes(field->position, field->GetBytes());
    if (!mFrame.RemoveBytes(field->position, field->GetLength()))
        return false;
    field->state = State::Held;
    ShiftOthers(*field);
    return true;
}

bool KProtDataMap::RestoreField(Key key)
{
    KFieldData* field = Find(key, State::Held);
    if (!field || !mFrame.InsertBytes(field->position, field->GetBytes()))
        return false;
    field->state = State::InFrame;
    ShiftOthers(*field);
    return true;
}

KFieldData* KProtDataMap::Find(Key key, State state)
{
    KProtData& fields = mProtocols[key.protocol];
    const auto found = fields.find(key.field);
    return found != fields.end() && found->second.state == state ? &found->second : nullptr;
}

void KProtDataMap::ShiftOthers(const KFieldData& moved)
{
    for (auto& [protocol, fields] : mProtocols) {
        for (auto& [id, field] : fields) {
            if (&field == &moved || field.position < moved.position)
                continue;
            if (moved.state == State::InFrame)
                field.position += moved.GetLength();
            else
                field.position -= std::min(moved.GetLength(), field.position - moved.position);
        }
    }
}

bool KProtDataMap::Holds(const Contents& contents) const
{
    // As GetContents would give them, without making the copy.
    auto held = contents.begin();
    for (const auto& [protocol, fields] : mProtocols) {
        if (fields.empty())
            continue;
        if (held == contents.end() || held->first != protocol || held->second != fields)
            return false;
        ++held;
    }
    return held == contents.end();
}

KProtDataMap::Contents KProtDataMap::GetContents() const
{
    Contents contents;
    for (const auto& [protocol, fields] : mProtocols) {
        if (!fields.empty())
            contents.emplace(protocol, fields);
    }
    return contents;
}
