#pragma once
// The standard work-time pattern table editor.
#include "master/LookupEditor.h"

class TFormTimeSet : public TLookupEditor {
    Q_OBJECT
public:
    TFormTimeSet();

    static QString Notice();
};

extern TFormTimeSet *FormTimeSet;
