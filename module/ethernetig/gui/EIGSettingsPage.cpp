#include "ethernetig/gui/EIGSettingsPage.h"

#include "ui/support/Dpi.h"

namespace NEthernetIG::NGUI {

constexpr KSize kMinimumSize(200, 100);
constexpr KLayoutEntry kLayout[] = {{IDC_EIG_CATEGORIES, kAnchorFillHeight}, {IDC_EIG_SETTINGS_SPLIT, kAnchorFill}};
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

constexpr int kMargin = 10;
constexpr int kCategoriesRight = 155;
constexpr int kDescriptionHeight = 40;
constexpr KSize kMinimumPropertiesSize(40, 30);
constexpr KSize kMinimumDescriptionSize(40, 20);

constexpr uint32_t kCategoryColumn = FourCC("CATY");
constexpr int kCategoryWidth = 141;
constexpr int kPropertyNameWidth = 150;

KEIGSettingsPage::KEIGSettingsPage(KEIGSettings& settings)
    : KResizeableDialog(IDD_EIG_SETTINGS_PAGE), KTabStopCtrl(static_cast<const KWindow&>(*this)), mSettings(settings)
{
    HideSizeGrip();
    SetMinimumSize(Scale(kMinimumSize));
    mCategories.SetDataSource(this);
    mCategories.SetDelegate(this);
    mProperties.SetDelegate(this);

    SetFocusable(false);
    AddChildCtrl(mCategories);
    AddChildCtrl(mProperties);
}

std::span<const KLayoutEntry> KEIGSettingsPage::GetLayout() const
{
    return kLayout;
}

void KEIGSettingsPage::OnInitDialog()
{
    const KRect inner = ClientRect().Deflated(ScaleX(kMargin), ScaleY(kMargin));
    CreateCategoryList({inner.left, inner.top, ScaleX(kCategoriesRight), inner.bottom});
    CreatePropertyPanes({ScaleX(kCategoriesRight + kMargin), inner.top, inner.right, inner.bottom});
    mCategories.ReloadData();
    mCategories.SelectRow(0, false, false);
}

void KEIGSettingsPage::CreateCategoryList(const KRect& rect)
{
    mCategories.Create({.parent = *this,
                        .rect = rect,
                        .style = kListStyle,
                        .exStyle = WS_EX_CLIENTEDGE,
                        .id = IDC_EIG_CATEGORIES,
                        .text = "SettingsCategory"},
                       IDC_EIG_CATEGORIES_HEADER);
    mCategories.LoadExpandGlyphs();
    KOMColumnHeader& header = mCategories.GetColumnHeader();
    header.SetStyle(KOMColumnHeader::kFit);
    header.AddColumn(LoadResourceString(IDS_EIG_COLUMN_CATEGORY), kCategoryWidth, 0, kCategoryColumn);
}

void KEIGSettingsPage::CreatePropertyPanes(const KRect& rect)
{
    mSplit.Create("SettingsSplit", WS_CLIPCHILDREN, rect, *this, IDC_EIG_SETTINGS_SPLIT,
                  KOMSplitView::Stacking::TopToBottom);
    mProperties.Create({.parent = mSplit,
                        .style = kListStyle,
                        .exStyle = WS_EX_CLIENTEDGE,
                        .id = IDC_EIG_SETTINGS,
                        .text = "SettingsProperties"},
                       IDC_EIG_SETTINGS_HEADER, kPropertyNameWidth);
    mProperties.Attach(mProperties);
    mDescription.Create({.parent = mSplit, .id = IDC_EIG_DESCRIPTION, .text = "Description"});

    const int descriptionHeight = ScaleY(kDescriptionHeight);
    mSplit.AddPane(mProperties, {rect.Width(), rect.Height() - descriptionHeight}, Scale(kMinimumPropertiesSize), {});
    mSplit.AddPane(mDescription, {rect.Width(), descriptionHeight}, Scale(kMinimumDescriptionSize), {});
}

void KEIGSettingsPage::UpdateMeasurementState()
{
    mCategories.ReloadData();
    mProperties.ReloadData();
}

void KEIGSettingsPage::SaveSettings(KOMUserSettings& settings)
{
    mCategories.SaveSettings(settings);
    mSplit.SaveSettings(settings);
}

void KEIGSettingsPage::LoadSettings(const KOMUserSettings& settings)
{
    mCategories.LoadSettings(settings);
    mSplit.LoadSettings(settings);
}

KEIGCategory& KEIGSettingsPage::CategoryOf(KOMObject* item) const
{
    return item ? static_cast<KEIGCategory&>(*item) : mSettings.GetRootCategory();
}

int KEIGSettingsPage::GetChildCount(KOMOutlineView&, KOMObject* item)
{
    return static_cast<int>(CategoryOf(item).GetChildCount());
}

KRef<KOMObject> KEIGSettingsPage::GetChild(KOMOutlineView&, KOMObject* parent, int index)
{
    return CategoryOf(parent).GetChildAt(index);
}

KRef<KOMObject> KEIGSettingsPage::GetCell(KOMOutlineView&, KOMObject* item, KOMColumn&, KOMCell*)
{
    return CategoryOf(item).GetName();
}

void KEIGSettingsPage::OnSelectionChanged(KOMOutlineView& list)
{
    const bool isCategoryList = &list == &mCategories;
    if (KOMObject* selected = list.GetSelectedObject()) {
        isCategoryList ? ShowCategory(CategoryOf(selected)) : ShowProperty(*mProperties.GetSelectedProperty());
    } else if (list.GetRowCount() > 0) {
        const int row = isCategoryList ? list.FindRow(mCurrentCategory) : list.FindRow(mCurrentProperty);
        list.SelectRow(std::max(row, 0), false, false);
    }
}

void KEIGSettingsPage::OnSetFocus(KOMOutlineView& list)
{
    if (list.GetCurrentRow() <= 0)
        list.SelectRow(0, false, false);
}

void KEIGSettingsPage::ShowCategory(KEIGCategory& category)
{
    if (std::exchange(mCurrentCategory, &category) != &category) {
        mCurrentProperty = nullptr;
        mProperties.SetProperties({category.GetProperties().begin(), category.GetProperties().end()});
    }
    mDescription.SetTitle(category.GetName()->Text());
    mDescription.SetText(category.GetDescription());
}

void KEIGSettingsPage::ShowProperty(const KEIGProperty& property)
{
    mCurrentProperty = &property;
    mDescription.SetTitle(property.GetNameText());
    mDescription.SetText(property.GetDescription());
}

} // namespace NEthernetIG::NGUI
