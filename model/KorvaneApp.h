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
