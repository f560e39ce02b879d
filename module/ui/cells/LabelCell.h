#pragma once

#include "framework/window/ImageList.h"
#include "objectmodel/OMFormatter.h"
#include "ui/cells/Cell.h"
#include "ui/tooltip/InPlaceToolTipParent.h"

/// The text that cells and editors show for a value: the formatter's when there is one, else the value's own.
KStringBuffer DisplayText(const KOMValue& value, const KOMFormatter* formatter);

/// A value's text, with an image before it if wanted. Every column starts with a cell of this kind.
class KOMLabelCell : public KOMCell, public KInPlaceToolTipParent::KIInPlaceToolTipChild {
public:
    /// What a selected row leaves as it is.
    enum ColorOption : uint32_t { kKeepTextColor = 1, kKeepBackground = 2 };
    static constexpr int kNoImage = -1;

    void Draw() override;
    bool OnClick(KPoint, bool) override { return false; }

    /// The text lasts until the next layout. That of an attached value replaces it.
    void SetText(KStringBuffer text) { mText = std::move(text); }
    const KStringBuffer& GetText() const { return mText; }
    /// Takes the text from the attached value, as drawing does.
    void UpdateText();
    /// The formatter stays its creator's; null for none.
    void SetFormatter(const KOMFormatter* formatter) { mFormatter = formatter; }
    const KOMFormatter* GetFormatter() const { return mFormatter; }

    void SetFont(bool useDefault, const char* face);
    HFONT GetFont() const { return mFont ? mFont.Get() : DefaultGuiFont(); }

    /// The expanded image takes the place of the other while the row is expanded.
    void SetImage(int image, int expandedImage);
    /// While this is empty, the images are the view's.
    KImageList& GetImageList() { return mImages; }
    /// The room before the text: the image, or a small margin.
    int GetImageWidth() const;
    KRect GetTextRect() const override;

    void SetTextColor(COLORREF color) { mTextColor = color; }
    void SetColorOptions(uint32_t options) { mColorOptions = options; }
    void ResetBackgrounds() { mBackgrounds = {}; }
    void SetErrorBackground() { mBackgrounds.normal = kErrorColor; }
    void SetErrorSelectedBackground() { mBackgrounds.selected = kSelectedErrorColor; }
    void SetErrorInactiveBackground() { mBackgrounds.inactive = kErrorColor; }

    /// A measuring cell doesn't draw its text, but moves its right edge to where the text would end.
    void SetMeasuring(bool measuring) { mMeasuring = measuring; }
    bool IsMeasuring() const { return mMeasuring; }

    KText GetToolTipText() const override { return {mText.c_str(), GetFont()}; }
    KRect GetToolTipRect() const override { return GetTextRect(); }

protected:
    void OnLayout() override { mText.Empty(); }

private:
    static constexpr COLORREF kErrorColor = RGB(183, 0, 50);
    static constexpr COLORREF kSelectedErrorColor = RGB(255, 0, 0);

    /// The system's colours stand in for those that aren't set.
    struct Backgrounds {
        std::optional<COLORREF> normal;
        std::optional<COLORREF> selected;
        std::optional<COLORREF> inactive;
    };

    /// Null when the cell shows no image.
    const KImageList* FindImages() const;
    void DrawBackground() const;
    void DrawImage() const;
    COLORREF ChooseTextColor() const;

    KStringBuffer mText;
    const KOMFormatter* mFormatter = nullptr;
    KFont mFont;
    KImageList mImages;
    int mImage = kNoImage;
    int mExpandedImage = kNoImage;
    Backgrounds mBackgrounds;
    COLORREF mTextColor = GetSysColor(COLOR_MENUTEXT);
    uint32_t mColorOptions = 0;
    bool mMeasuring = false;
};
