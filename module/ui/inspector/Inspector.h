#pragma once

#include "framework/window/Geometry.h"

#include <optional>
#include <string>

class KOMInspectorView;

/// How much room an inspector's window wants.
struct KInspectorExtent {
    KSize minimum;
    KSize maximum;
    KSize preferred;

    bool operator==(const KInspectorExtent&) const = default;
};

/// The content of one section of an inspector view. One that is also a KOMSettings is saved with the view.
class KIInspector {
public:
    virtual ~KIInspector() = default;

    /// Makes the section's window as a child of the view. After a null answer it is asked again when it is to be shown.
    virtual HWND CreateView(KOMInspectorView& view) = 0;
    virtual void DestroyView(KOMInspectorView& view) = 0;
    virtual std::string GetCaption(KOMInspectorView& view) = 0;
    /// Without an extent an expanded section takes no room, not even for its caption.
    virtual std::optional<KInspectorExtent> GetExtent(KOMInspectorView& view) = 0;
    /// Asked before the section is shown. It is also called when the section is hidden, and then the answer is ignored.
    virtual bool CanShow(KOMInspectorView& view) = 0;
    /// Refreshes the content, before a layout that asks for it.
    virtual void Update(KOMInspectorView& view) = 0;
};
