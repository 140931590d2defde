/*
 * Builds the surname-only search window's controls by hand. It makes a borderless 310×105 form,
 * covered by one panel of the same size, and a builder places a caption, the surname edit, the two
 * buttons and a progress bar in that panel.
 */
#include "search/UnitName.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>

#include "platform/ui/Builder.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Typing.h"

TFormName *FormName = nullptr;

TFormName::TFormName()
{
    setObjectName(QStringLiteral("FormName"));
    SetBorderless();
    SetClientSize(310, 105);
    const ui::TBuilder b(this);
    ui::TPanel *panel = b.Panel(QStringLiteral("Panel1"), QString(), QRect(0, 0, 310, 105));
    // in places controls inside Panel1. The panel starts at 0,0, so its rectangles line up with
    // the form's own.
    const ui::TBuilder in = b.In(panel);
    in.Panel(QStringLiteral("Panel17"), QStringLiteral("- 姓 -"), QRect(32, 14, 120, 14))->SetBevel(ui::TPanel::Bevel::None);
    EditFindHead = in.Edit(QStringLiteral("EditFindHead"), QRect(32, 30, 120, 22));
    ui::DropLineBreaks(EditFindHead);  // a name copied from a cell
    SpeedCancel = in.SpeedButton(QStringLiteral("SpeedCancel"), QStringLiteral("Cancel"), QRect(176, 30, 55, 22),
                                 ui::TLook().Hint(QStringLiteral("検索中止")));
    SpeedBtnGoSearch = in.SpeedButton(QStringLiteral("SpeedBtnGoSearch"), QStringLiteral("Search"),
                                      QRect(231, 30, 55, 22), ui::TLook().Hint(QStringLiteral("-姓- 検索実行")));
    ProgressBar1 = in.ProgressBar(QStringLiteral("ProgressBar1"), QRect(24, 84, 145, 9));
}
