/*
 * Implements the girder records: their measures, section properties, defaults, copying, comparison
 * and archiving. A girder owns two sections; its width and height queries go to the support-zone
 * one, while the mid-span one takes part in copying, comparing and archiving. A section's type
 * decides which of its dimensions give its widths and height. The section properties are built
 * from five pieces, which one overload of GetSectionInfo describes and the other sums. Each
 * Serialize handles both storing and loading, so the order of its calls is the stored layout.
 */
#include "model/BeamData.h"

#include "model/RecordFields.h"

// These instantiations back the extern template declarations in the header. Without them, other
// sources that use the helpers for CBeamData would fail to link.
template long MakeObjArray<CBeamData>(long n, CObArray& arr);
template long CopyObjArray<CBeamData>(CObArray& target, const CObArray& source);
template void SerializeObjArray<CBeamData>(CArchive& ar, CObArray& arr);

// --- CBeamSection -----------------------------------------------------------------

CBeamSection::CBeamSection()
    : m_nType(-1),
      m_dU1(0), m_dU2(0), m_dU3(0),
      m_dH1(0), m_dH2(0), m_dH3(0), m_dH4(0), m_dH5(0), m_dH6(0),
      m_dL1(0),
      m_dD11(0), m_dD12(0), m_dD13(0), m_dD14(0), m_dD15(0), m_dD16(0)
{
}

CBeamSection::~CBeamSection() = default;

// A dimension added to the class has to be added here, in operator== and in Serialize as well,
// since each of them names the fields one by one.
CBeamSection& CBeamSection::operator=(const CBeamSection& src)
{
    m_nType = src.m_nType;
    m_dU1 = src.m_dU1;
    m_dU2 = src.m_dU2;
    m_dU3 = src.m_dU3;
    m_dH1 = src.m_dH1;
    m_dH2 = src.m_dH2;
    m_dH3 = src.m_dH3;
    m_dH4 = src.m_dH4;
    m_dH5 = src.m_dH5;
    m_dH6 = src.m_dH6;
    m_dL1 = src.m_dL1;
    m_dD11 = src.m_dD11;
    m_dD12 = src.m_dD12;
    m_dD13 = src.m_dD13;
    m_dD14 = src.m_dD14;
    m_dD15 = src.m_dD15;
    m_dD16 = src.m_dD16;
    return *this;
}

// Exact comparison of every dimension, including those the type does not use: two sections of type
// 3 that differ only in U1 are unequal.
BOOL CBeamSection::operator==(const CBeamSection& rhs) const
{
    return m_nType == rhs.m_nType &&
           m_dU1 == rhs.m_dU1 && m_dU2 == rhs.m_dU2 && m_dU3 == rhs.m_dU3 &&
           m_dH1 == rhs.m_dH1 && m_dH2 == rhs.m_dH2 && m_dH3 == rhs.m_dH3 &&
           m_dH4 == rhs.m_dH4 && m_dH5 == rhs.m_dH5 && m_dH6 == rhs.m_dH6 &&
           m_dL1 == rhs.m_dL1 &&
           m_dD11 == rhs.m_dD11 && m_dD12 == rhs.m_dD12 && m_dD13 == rhs.m_dD13 &&
           m_dD14 == rhs.m_dD14 && m_dD15 == rhs.m_dD15 && m_dD16 == rhs.m_dD16;
}

// For the flanged shapes the parts beside the web count twice: U1 = 220, U2 = 0 and U3 = 200 give
// 640. Types 3 and 5 add D14 on both sides of D13, so 2400 and 150 give 2700. An unset type (-1)
// takes the flanged formula.
double CBeamSection::GetWidthUpper() const
{
    switch (m_nType) {
    case 3:
    case 5:
        return 2 * m_dD14 + m_dD13;
    case 4:
        return m_dD13;
    case 6:
        return 0;
    default:
        return 2 * (m_dU1 + m_dU2) + m_dU3;
    }
}

// Types 3 and 4 are as wide below as above, whereas type 5 is narrower below by its two D14 parts.
double CBeamSection::GetWidthLower() const
{
    switch (m_nType) {
    case 3:
    case 4:
        return GetWidthUpper();
    case 5:
        return m_dD13;
    case 6:
        return 0;
    default:
        return 2 * m_dL1 + m_dU3;
    }
}

double CBeamSection::GetHeightBeam() const
{
    switch (m_nType) {
    case 3:
    case 4:
    case 5:
        return m_dD15 + m_dD16;
    case 6:
        return 0;
    default:
        return m_dH1 + m_dH2 + m_dH3 + m_dH4 + m_dH5 + m_dH6;
    }
}

// Works on the current type, so set m_nType first. Types -1, 5 and 6 change nothing, and
// dimensions a case does not name keep their old values. The two shapes of types 0 and 1 agree on
// the outside: both come to 640 wide above, 600 below and 1750 high, so they can follow each other
// along one girder.
void CBeamSection::SetDataDefault(long nPart)
{
    switch (m_nType) {
    case 0:
    case 1:
        m_dD11 = m_dD12 = 0;
        if (nPart == 0) {
            m_dU1 = 220; m_dU2 = 0; m_dU3 = 200;
            m_dH1 = 200; m_dH2 = 200; m_dH3 = 1100; m_dH4 = 0; m_dH5 = 90; m_dH6 = 160;
            m_dL1 = 200;
        } else if (nPart == 1) {
            m_dU1 = 20; m_dU2 = 0; m_dU3 = 600;
            m_dH1 = 0; m_dH2 = 0; m_dH3 = 1582; m_dH4 = 0; m_dH5 = 8; m_dH6 = 160;
            m_dL1 = 0;
        }
        break;
    case 2:
        m_dU1 = 300; m_dU2 = 0; m_dU3 = 300;
        m_dH1 = 350; m_dH2 = 0; m_dH3 = 300; m_dH4 = 0; m_dH5 = 200; m_dH6 = 250;
        m_dL1 = 350;
        m_dD11 = 20; m_dD12 = 20;
        break;
    case 3:
        m_dD13 = 2400; m_dD14 = 150; m_dD15 = 2500; m_dD16 = 24;
        break;
    case 4:
        m_dD13 = 800; m_dD14 = 0; m_dD15 = 1500; m_dD16 = 24;
        break;
    default:
        break;
    }
}

// Describes one piece as a rectangle or a pair of triangles, with its depth running from the top
// of the section to the piece's centroid.
void CBeamSection::GetSectionInfo(long nPiece, _SEC_PROP& prop) const
{
    switch (nPiece) {
    case 0:  // top flange
        prop.dWidth = GetWidthUpper();
        prop.dHeight = m_dH6;
        prop.dDepth = m_dH6 / 2;
        break;
    case 1:  // upper haunches, one triangle on each side of the web
        prop.dWidth = m_dU1;
        prop.dHeight = m_dH5;
        // A triangle's centroid lies a third of its height from its wide side. The upper haunch is
        // wide at the top, hence H5 / 3; the lower one is wide at the bottom, hence two thirds of
        // H2 further down.
        prop.dDepth = m_dH6 + m_dH5 / 3;
        break;
    case 2:  // web, from below the top flange to above the bottom flange
        prop.dWidth = m_dU3;
        // The haunch heights belong to the web too, because the haunch pieces cover only the
        // triangles beside it. With H5 = 90, H4 = 0, H3 = 1100 and H2 = 200 the web is 1390 high.
        prop.dHeight = m_dH5 + m_dH4 + m_dH3 + m_dH2;
        prop.dDepth = m_dH6 + prop.dHeight / 2;
        break;
    case 3:  // lower haunches
        prop.dWidth = m_dL1;
        prop.dHeight = m_dH2;
        prop.dDepth = m_dH6 + m_dH5 + m_dH4 + m_dH3 + 2 * m_dH2 / 3;
        break;
    case 4:  // bottom flange
        prop.dWidth = GetWidthLower();
        prop.dHeight = m_dH1;
        prop.dDepth = m_dH6 + m_dH5 + m_dH4 + m_dH3 + m_dH2 + m_dH1 / 2;
        break;
    default:
        break;
    }
    if (nPiece >= 0 && nPiece <= 4) {
        const double h3 = prop.dHeight * prop.dHeight * prop.dHeight;
        const bool bHaunch = nPiece == 1 || nPiece == 3;
        prop.dArea = prop.dWidth * prop.dHeight;  // the two haunch triangles together
        // A triangle has b h^3 / 36 about its own centroid, so the pair has b h^3 / 18; a
        // rectangle has b h^3 / 12.
        prop.dInertia = prop.dWidth * h3 / (bHaunch ? 18 : 12);
    }
    prop.dAreaDepth = prop.dArea * prop.dDepth;
    prop.dAreaDepth2 = prop.dDepth * prop.dDepth * prop.dArea;
}

// Sums the pieces about the top edge, then moves the inertia to the common centroid.
double CBeamSection::GetSectionInfo(long nKind) const
{
    double A = 0, S = 0, Q = 0, J = 0;
    for (long nPiece = 0; nPiece < 5; ++nPiece) {
        _SEC_PROP prop;
        GetSectionInfo(nPiece, prop);
        A += prop.dArea;
        S += prop.dAreaDepth;
        Q += prop.dAreaDepth2;
        J += prop.dInertia;
    }
    const double yc = S / A;
    const double I = J + Q - A * yc * yc;
    const double yb = GetHeightBeam() - yc;
    switch (nKind) {
    case 0: return A;
    case 1: return S;
    case 2: return Q;
    case 3: return J;
    case 4: return yc;
    case 5: return yb;
    case 6: return I;
    case 7: return I / yc;
    case 8: return I / yb;
    case 9: return I / A;
    default: return 0;
    }
}

void CBeamSection::Serialize(CArchive& ar)
{
    int nVersion = nArchiveVersion;
    ArchiveFields(ar, nVersion, m_nType, m_dU1, m_dU2, m_dU3, m_dH1, m_dH2, m_dH3, m_dH4, m_dH5, m_dH6, m_dL1,
                  m_dD11, m_dD12);
    // Loading a version 0 block leaves D13 to D16 as they were before the call, which is 0 in a
    // newly made section.
    if (ar.IsStoring() || nVersion >= 1)
        ArchiveFields(ar, m_dD13, m_dD14, m_dD15, m_dD16);
}

// --- CBeamData --------------------------------------------------------------------

CBeamData::CBeamData()
    : m_nVersion(nArchiveVersion),
      m_bFlag(0),
      m_pSectionDanbu(new CBeamSection),
      m_pSectionMid(new CBeamSection),
      m_dLenGirderToShoeStt(0), m_dLenGirderToShoeEnd(0),
      m_dBeamValue1(0), m_dBeamValue2(0),
      m_dValuePsc1(0), m_dValuePsc2(0),
      m_nQtyCrossBeam(0),
      m_dLenBeam(0),
      m_dLenDanbuStt(0), m_dLenTransitionStt(0),
      m_dLenDanbuEnd(0), m_dLenTransitionEnd(0),
      m_dWidthCrossBeam(0), m_dLenHunchCrossBeam(0),
      m_dDisCrossBeam{}
{
}

CBeamData::~CBeamData()
{
    delete m_pSectionDanbu;
    delete m_pSectionMid;
}

// Copies the contents of the sections, not the pointers, so each girder keeps its own pair and the
// destructor deletes each section once. m_nVersion stays that of the target.
CBeamData& CBeamData::operator=(const CBeamData& src)
{
    *m_pSectionDanbu = *src.m_pSectionDanbu;
    *m_pSectionMid = *src.m_pSectionMid;
    m_sName = src.m_sName;
    m_sNote = src.m_sNote;
    m_bFlag = src.m_bFlag;
    m_nQtyCrossBeam = src.m_nQtyCrossBeam;
    m_dLenBeam = src.m_dLenBeam;
    m_dLenGirderToShoeStt = src.m_dLenGirderToShoeStt;
    m_dLenGirderToShoeEnd = src.m_dLenGirderToShoeEnd;
    m_dBeamValue1 = src.m_dBeamValue1;
    m_dBeamValue2 = src.m_dBeamValue2;
    m_dValuePsc1 = src.m_dValuePsc1;
    m_dValuePsc2 = src.m_dValuePsc2;
    m_dLenDanbuStt = src.m_dLenDanbuStt;
    m_dLenTransitionStt = src.m_dLenTransitionStt;
    m_dLenDanbuEnd = src.m_dLenDanbuEnd;
    m_dLenTransitionEnd = src.m_dLenTransitionEnd;
    m_dWidthCrossBeam = src.m_dWidthCrossBeam;
    m_dLenHunchCrossBeam = src.m_dLenHunchCrossBeam;
    for (int i = 0; i < nMaxCrossBeam; ++i)
        m_dDisCrossBeam[i] = src.m_dDisCrossBeam[i];
    m_arrPoint = src.m_arrPoint;  // a self-assignment keeps the points
    return *this;
}

BOOL CBeamData::operator==(const CBeamData& rhs) const
{
    if (!(*m_pSectionDanbu == *rhs.m_pSectionDanbu) || !(*m_pSectionMid == *rhs.m_pSectionMid))
        return 0;
    if (m_nQtyCrossBeam != rhs.m_nQtyCrossBeam || m_dLenBeam != rhs.m_dLenBeam)
        return 0;
    if (m_dLenGirderToShoeStt != rhs.m_dLenGirderToShoeStt || m_dLenGirderToShoeEnd != rhs.m_dLenGirderToShoeEnd ||
        m_dBeamValue1 != rhs.m_dBeamValue1 || m_dBeamValue2 != rhs.m_dBeamValue2 ||
        m_dValuePsc1 != rhs.m_dValuePsc1 || m_dValuePsc2 != rhs.m_dValuePsc2)
        return 0;
    if (m_dLenDanbuStt != rhs.m_dLenDanbuStt || m_dLenTransitionStt != rhs.m_dLenTransitionStt ||
        m_dLenDanbuEnd != rhs.m_dLenDanbuEnd || m_dLenTransitionEnd != rhs.m_dLenTransitionEnd ||
        m_dWidthCrossBeam != rhs.m_dWidthCrossBeam || m_dLenHunchCrossBeam != rhs.m_dLenHunchCrossBeam)
        return 0;
    // Compares all five spacings, even those beyond m_nQtyCrossBeam, so leftover values in unused
    // places make two girders unequal.
    for (int i = 0; i < nMaxCrossBeam; ++i)
        if (m_dDisCrossBeam[i] != rhs.m_dDisCrossBeam[i])
            return 0;
    return 1;
}

// With the default values this is 24900 - (400 + 400) = 24100.
double CBeamData::GetLenBeamShoeToShoe() const
{
    return m_dLenBeam - (m_dLenGirderToShoeEnd + m_dLenGirderToShoeStt);
}

double CBeamData::GetWidthUpper() const { return m_pSectionDanbu->GetWidthUpper(); }

double CBeamData::GetWidthLower() const { return m_pSectionDanbu->GetWidthLower(); }

double CBeamData::GetHeightBeam() const { return m_pSectionDanbu->GetHeightBeam(); }

// Tests the support-zone section only, not the mid-span one. A type 6 section has no width or
// height, so its girder is never valid.
BOOL CBeamData::IsValidBeam() const
{
    return GetLenBeam() >= 100 && GetHeightBeam() >= 100 && GetWidthUpper() >= 100 && GetWidthLower() >= 100;
}

void CBeamData::SetDataDefault()
{
    m_dLenGirderToShoeStt = m_dLenGirderToShoeEnd = 400;
    m_dBeamValue1 = m_dBeamValue2 = 50;
    m_dValuePsc1 = 22.82;
    m_dValuePsc2 = 57.05;
    m_dLenBeam = 24900;
    m_dLenDanbuStt = m_dLenDanbuEnd = 600;
    m_dLenTransitionStt = m_dLenTransitionEnd = 3400;
    m_dWidthCrossBeam = m_dLenHunchCrossBeam = 300;
    m_nQtyCrossBeam = 1;
    // The single default cross beam sits at half of the 24900 length.
    m_dDisCrossBeam[0] = 12450;
    for (int i = 1; i < nMaxCrossBeam; ++i)
        m_dDisCrossBeam[i] = 0;
}

void CBeamData::Serialize(CArchive& ar)
{
    const BOOL bStoring = ar.IsStoring();
    if (bStoring)
        m_nVersion = nArchiveVersion;
    // The version comes first because the branches below depend on it when loading. The sections
    // carry version numbers of their own, so their layout can change independently of the
    // girder's.
    ArchiveFields(ar, m_nVersion);
    m_pSectionDanbu->Serialize(ar);
    m_pSectionMid->Serialize(ar);
    ArchiveFields(ar, m_sName, m_sNote);
    ArchiveFields(ar, m_bFlag, m_dLenBeam, m_nQtyCrossBeam, m_dLenGirderToShoeStt, m_dLenGirderToShoeEnd);
    // A version 0 block lacks these two values, so they get the same 50 that SetDataDefault uses.
    if (bStoring || m_nVersion >= 1)
        ArchiveFields(ar, m_dBeamValue1, m_dBeamValue2);
    else
        m_dBeamValue1 = m_dBeamValue2 = 50;
    ArchiveFields(ar, m_dValuePsc1);
    // Blocks older than version 2 leave m_dValuePsc2 at its value from before the load.
    if (bStoring || m_nVersion >= 2)
        ArchiveFields(ar, m_dValuePsc2);
    ArchiveFields(ar, m_dLenDanbuStt, m_dLenTransitionStt, m_dLenDanbuEnd, m_dLenTransitionEnd, m_dWidthCrossBeam,
                  m_dLenHunchCrossBeam);
    // Every spacing is archived, whatever m_nQtyCrossBeam says, so changing nMaxCrossBeam would
    // change the stored layout.
    ArchiveDoubles(ar, m_dDisCrossBeam, nMaxCrossBeam);
    m_arrPoint.Serialize(ar);
}
