#pragma once
// The municipality table editor.
#include "master/LookupEditor.h"

class TFormZip2 : public TLookupEditor {
    Q_OBJECT
public:
    TFormZip2();

    static QString Notice();
};

extern TFormZip2 *FormZip2;
