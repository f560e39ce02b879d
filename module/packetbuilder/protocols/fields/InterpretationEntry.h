#pragma once

#include "objectmodel/StringBuffer.h"

#include <functional>
#include <map>

/// Says what a value means, or leaves that to the table.
using KInterpreteCommand = std::function<std::optional<KStringBuffer>(uint32_t value)>;

/// What the values of a field mean: as a command says, else as a table says, else the default text.
class KInterpretationEntry {
public:
    void SetCommand(KInterpreteCommand command) { mCommand = std::move(command); }
    void SetDefaultText(const KStringBuffer& text) { mDefaultText = text; }
    void Set(uint32_t value, const KStringBuffer& text) { mTable[value] = text; }
    void ClearTable() { mTable.clear(); }

    KStringBuffer Interpret(uint32_t value) const;

private:
    KInterpreteCommand mCommand;
    std::map<uint32_t, KStringBuffer> mTable;
    KStringBuffer mDefaultText;
};
