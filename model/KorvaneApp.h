// The project object a host keeps: the project model with its geometry.
#pragma once

#include "model/KorvaneData.h"

class CKorvaneApp : public CKorvaneData {
public:
    CKorvaneApp();
    ~CKorvaneApp() override;
    CKorvaneApp& operator=(const CKorvaneApp& obj)
    {
        CKorvaneData::operator=(obj);
        return *this;
    }

    // --- PSC girder slopes (KorvaneGradient.cpp) ------------------------------------
    // Girder nG of the span starting at support nJijum, on its alignment and
    // offset at side 1 of that support. The slope of the girder laid from the
    // shoe at station sb towards the other shoe (forwards with bStt, else
    // backwards), its shoe-to-shoe length taken along the slope, with the
    // terms the girder-arrangement options select; 0 when the support, the
    // girder record or the girder's alignment does not exist. The rate is
    // sqrt(1 + slope^2).
    double GetGiulJongPscBySta(long nJijum, long nG, BOOL bStt, double sb) const;
    double GetRateJongPscBySta(long nJijum, long nG, BOOL bStt, double sb) const;
    // The slope between the girder's stored shoe points of the span starting
    // at nJijum (ending there, for the last support).
    double GetGiulJongPscByShoeXy(long nJijum, long nG, BOOL bApplyJong, BOOL bApplyPave) const;

    // --- PSC girder section properties (KorvanePscSection.cpp) ------------------
    // Girder nG of span nSpan of segment nSeg, on side 1 of the support where
    // the span starts; the support-zone section when bDanbu is set, else the
    // mid-span one. wc: unit weight of concrete in kgf/m^3 (0 or less: 2350);
    // fck1, fck2: strengths of girder and slab concrete in kgf/cm^2.
    //
    // Width in mm of the slab acting with the girder, times Ec(fck2)/Ec(fck1);
    // 0 when the girder, its span or its support does not exist or the ratio
    // cannot be formed.
    double GetSlabEffectiveWidth(long nSeg, long nSpan, long nG, double wc, double fck1, double fck2,
                                 BOOL bDanbu) const;
    // Area (m^2), second moments about the vertical and horizontal axes and
    // torsion constant (m^4) of the girder alone or (bComposite) acting with
    // its effective slab width; each reference is written only with a finite
    // value. pMap, when given, receives every intermediate value by name.
    void GetPscBeamSectionProperty(CMap<CString, LPCTSTR, double, double>* pMap, long nSeg, long nSpan, long nG,
                                   double wc, double fck1, double fck2, double& dA, double& dI22, double& dI33,
                                   double& dK, BOOL bDanbu, long bComposite) const;
};
