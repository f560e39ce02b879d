#include "ethernetig/gui/DescriptionCtrl.h"

#include "ui/support/BufferedPaint.h"
#include "ui/support/Dpi.h"

namespace {

constexpr int kTitleFontHeight = 12;
constexpr int kMargin = 5;
constexpr int kTitleBottom = 20;
constexpr int kTextTop = 25;

KFont MakeTitleFont()
{
    LOGFONTA description = DescribeFont(DefaultGuiFont());
    description.lfHeight = ScaleY(kTitleFontHeight);
    description.lfWeight = FW_BOLD;
    return KFont(CreateFontIndirectA(&description));
}

} // namespace

KDescriptionCtrl::KDescriptionCtrl() : mTitleFont(MakeTitleFont()) {}

void KDescriptionCtrl::SetTitle(KStringBuffer title)
{
    mTitle = std::move(title);
    Invalidate(false);
}

void KDescriptionCtrl::SetText(KStringBuffer text)
{
    mText = std::move(text);
    Invalidate(false);
}

LRESULT KDescriptionCtrl::OnMessage(const KMessage& message)
{
    if (message.id != WM_PAINT)
        return KWindow::OnMessage(message);
    PaintBuffered(*this, [&](const KDC& dc) { Paint(dc); });
    return 0;
}

void KDescriptionCtrl::Paint(const KDC& dc) const
{
    dc.Fill(ClientRect(), GetSysColor(COLOR_BTNFACE));
    dc.Frame(ClientRect(), GetSysColor(COLOR_ACTIVEBORDER));

    const KRect inner = ClientRect().Deflated(ScaleX(kMargin), ScaleY(kMargin));
    const auto write = [&](const KStringBuffer& text, HFONT font, int top, int bottom, UINT format) {
        const KSelectedObject selected(dc, font);
        dc.Text(text, KRect(inner.left, top, inner.right, bottom), format | DT_NOPREFIX, GetSysColor(COLOR_BTNTEXT));
    };
    write(mTitle, mTitleFont, inner.top, ScaleY(kTitleBottom), DT_SINGLELINE | DT_VCENTER);
    write(mText, DefaultGuiFont(), ScaleY(kTextTop), inner.bottom, DT_WORDBREAK);
}
