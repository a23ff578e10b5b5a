// The girder section catalogue: five lists of standard girders, four of
// them filled from built-in tables of PSC and IPC girders for road and
// railway bridges.
#pragma once

#include "model/BeamData.h"
#include "platform/afx/afx.h"
#include "util/PointArray.h"

class CBeamDB : public CObject {
public:
    // version 1 added the PSC rail list
    static constexpr int nArchiveVersion = 1;
    // Length of the dimension vector that SetBeamDB spreads over a girder.
    static constexpr int nQtyDim = 31;

    // Fills the four built-in lists.
    CBeamDB();
    ~CBeamDB() override;

    // The lists own their girders: a member-wise copy would free them twice.
    CBeamDB(const CBeamDB&) = delete;
    CBeamDB& operator=(const CBeamDB&) = delete;

    // Lists in the order PscRoad, IpcRail, IpcRoad, Pf, PscRail (read only
    // from version 1 on).
    void Serialize(CArchive& ar) override;

    // Each replaces its list by the built-in girders; girders added to the
    // list before are deleted. InitBeamDB_PF leaves the fifth list as it is.
    void InitBeamDB_PSC_Road();
    void InitBeamDB_PSC_Rail();
    void InitBeamDB_IPC_Road();
    void InitBeamDB_IPC_Rail();
    void InitBeamDB_PF();

    // Fills pBeam's sections (type nType) and lengths from the 31 values of
    // pDim:
    //   0..9    mid-span section  U1 U2 U3 L1 H1 H2 H3 H4 H5 H6
    //   10..19  support section, the same order
    //   20      girder length
    //   21..24  end zone and transition at the start, then at the end
    //   25, 26  cross-beam width and flange haunch length
    //   27, 28  girder end to shoe, start and end
    //   29, 30  girder end to slab end, start and end
    // and takes the first (at most 5) spacings of arrSpacing; spacings beyond
    // them keep their values.
    void SetBeamDB(long nType, CBeamData* pBeam, const double* pDim, CDoubleArray arrSpacing);

    CObArray m_arrBeamPscRoad;
    CObArray m_arrBeamPscRail;
    CObArray m_arrBeamIpcRoad;
    CObArray m_arrBeamIpcRail;
    CObArray m_arrBeamPf;
};
