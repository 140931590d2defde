#pragma once
// The postal code table editor.
#include "master/LookupEditorBase.h"

class TFormZip : public TLookupEditorBase {
    Q_OBJECT
public:
    TFormZip();

    static QString Notice();
};

extern TFormZip *FormZip;
