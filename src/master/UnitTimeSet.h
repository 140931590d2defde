#pragma once
// The standard work-time pattern table editor.
#include "master/LookupEditorBase.h"

class TFormTimeSet : public TLookupEditorBase {
    Q_OBJECT
public:
    TFormTimeSet();

    static QString Notice();
};

extern TFormTimeSet *FormTimeSet;
