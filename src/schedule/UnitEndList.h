#pragma once
// The processed-employees list: one line per employee whose schedule was
// registered (or whose sheet was printed) since the list was last emptied.
#include "platform/ui/Form.h"
#include "platform/ui/Memo.h"

class TFormEndList : public ui::TForm {
    Q_OBJECT
public:
    TFormEndList();
    static QString DefaultCaption();

    ui::TMemo *Memo1;  // the list, read-only

    // The hand-over of a form that filled the list, when it is hidden: the
    // lines go to the operation log under the heading, framed by hyphens
    // (nothing when the list is empty); then the list is emptied and hidden.
    void HandOverToLog(const QString &heading);
    // Empties and hides the list, so that lines and a caption left by
    // another window (a chart's period mismatches) are not taken over; the
    // entry form's choice of showing the list stays as it was.
    void Discard();

    void FormCreate() override;

protected:
    void FormShow() override;
    void FormHide() override;
};

extern TFormEndList *FormEndList;
