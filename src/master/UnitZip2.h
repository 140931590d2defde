/*
 * Both the window and its static notice come from the lookup editor base.
 */
#pragma once
// The municipality table editor.
#include "master/LookupEditorBase.h"

class TFormZip2 : public TLookupEditorBase {
    Q_OBJECT
public:
    TFormZip2();

    static QString Notice();
};

extern TFormZip2 *FormZip2;
