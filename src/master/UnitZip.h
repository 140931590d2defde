#pragma once
// The postal code table editor.
#include "master/LookupEditor.h"

class TFormZip : public TLookupEditor {
    Q_OBJECT
public:
    TFormZip();

    static QString Notice();
};

extern TFormZip *FormZip;
