// The project's girder-arrangement options.
#pragma once

#include "platform/afx/afx.h"

// Holds plain values and no pointers, so the defaulted copies are complete. Loading an older block
// leaves some members untouched, so each member needs a default in the constructor.
class CBeamArrange {
public:
    CBeamArrange();
    virtual ~CBeamArrange();
    CBeamArrange(const CBeamArrange&) = default;
    CBeamArrange& operator=(const CBeamArrange&) = default;

    // Not virtual: the options are a plain block inside the project archive.
    void Serialize(CArchive& ar);

    int m_nArrangeOption1;
    int m_nArrangeOption2;
    int m_nArrangeOption3;
    int m_nArrangeOption4;
    int m_nArrangeOption5;
    int m_nArrangeOption6;
    // Archived ahead of m_nArrangeOption6.
    int m_nArrangeOption7;
    BOOL m_bSameDisGirderParallel;
    double m_dDisGirderParallel;
    BOOL m_bApplyJongPscLen;
    BOOL m_bApplyPyungubaePscLen;
    BOOL m_bGirToShoeDevAbutLow;
    BOOL m_bGirToShoeDevAbutHigh;
    BOOL m_bShoeAutoBySlabEnd;
    BOOL m_bGirToShoeDevPierLow;
    BOOL m_bGirToShoeDevPierHigh;
    // This member and those after it are in archive blocks from version 1 on.
    int m_nArrangeOption8;
    int m_nArrangeOption9;
    double m_dArrangeOption10;
    int m_nArrangeOption11;
    int m_nArrangeOption12;
    int m_nArrangeOption13;
    int m_nArrangeOption14;
    int m_nArrangeOption15;
    int m_nArrangeOption16;
    int m_nArrangeOption17;
};
