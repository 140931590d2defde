#pragma once
// The standard work-time pattern table editor.
#include "LookupEditor.h"

class TFormTimeSet : public TLookupEditor {
    Q_OBJECT
public:
    TFormTimeSet();

    static QString Notice();
};

extern TFormTimeSet *FormTimeSet;
