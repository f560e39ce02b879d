#pragma once

#include "objectmodel/OMObject.h"
#include "objectmodel/StringBuffer.h"

struct HWND__;
class KOMObjectArray;

/// What a field, a property or a cell holds: something that can be read and set as a number and as a text. A form that
/// the value doesn't have reads as 0, and its setter answers false.
class KOMValue : public KOMObject {
public:
    virtual KRef<KOMValue> Clone() const = 0;

    virtual int32_t GetInt() const { return 0; }
    virtual bool SetInt(int32_t) { return false; }
    virtual int64_t GetInt64() const { return 0; }
    virtual bool SetInt64(int64_t) { return false; }
    virtual float GetFloat() const { return 0; }
    virtual bool SetFloat(float) { return false; }

    virtual KStringBuffer ToText() const = 0;
    /// The text may be null.
    virtual bool FromText(const char* text) = 0;

    /// Whether the value holds anything.
    virtual bool IsSet() const { return false; }
    /// The values that a composite value is made of; null for all others.
    virtual const KOMObjectArray* GetElements() const { return nullptr; }

    // Transfer from and to a control of a dialog; the id 0 stands for the window itself. Windows only.

    /// False for an empty text.
    bool FromWindowText(HWND__* window, int controlId);
    bool ToWindowText(HWND__* window, int controlId) const;
    bool FromCheckBox(HWND__* window, int controlId);
    void ToCheckBox(HWND__* window, int controlId) const;
    /// Selects the first entry that begins with the value's text; for the id 0 it sets the window's text.
    void ToComboBox(HWND__* window, int controlId) const;
};
