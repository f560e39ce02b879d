#pragma once

#include "packetbuilder/frames/FieldData.h"
#include "packetbuilder/frames/ProtocolId.h"

#include <map>

/// A frame's field store. It takes optional fields (a VLAN tag, an option word) out of the frame and keeps their
/// bytes, so that a field which the user switches on again comes back as it was.
class KProtDataMap {
public:
    struct Key {
        ProtocolId protocol;
        uint32_t field;
    };

    /// The fields of each protocol, by field id.
    using Contents = std::map<ProtocolId, std::map<uint32_t, KFieldData>>;

    explicit KProtDataMap(KFieldData::KIDataAccess& frame) : mFrame(frame) {}
    KProtDataMap(const KProtDataMap&) = delete;
    KProtDataMap& operator=(const KProtDataMap&) = delete;

    /// These two are for a layer, which knows where its field is whatever the store remembers: the frame's bytes may
    /// have been edited since. A field comes with the bytes that it had, or else with zeros.
    bool AddField(size_t offset, size_t count, Key key);
    bool DropField(size_t offset, size_t count, Key key);

    /// These two take a new field into the store, and refuse one that it knows.
    bool InsertFieldBytes(size_t offset, size_t count, Key key);
    bool CutFieldBytes(size_t offset, size_t count, Key key);
    /// These two move a field that the store knows, and refuse one that is already there.
    bool TakeOutField(Key key);
    bool RestoreField(Key key);

    /// Whether it holds just these, as GetContents gives them.
    bool Holds(const Contents& contents) const;
    /// Without the protocols of which it holds nothing.
    Contents GetContents() const;
    void SetContents(const Contents& contents) { mProtocols = contents; }

private:
    using KProtData = Contents::mapped_type;

    KFieldData* Find(Key key, KFieldData::State state);
    void ShiftOthers(const KFieldData& moved);

    KFieldData::KIDataAccess& mFrame;
    Contents mProtocols;
};
