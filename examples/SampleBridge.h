// A built-in example project: a three-span PSC road bridge of about 30 m
// spans on an alignment with a tangent, a clothoid transition and a circular
// curve, with skewed supports.
#pragma once

#include <functional>
#include <vector>

#include "model/KorvaneApp.h"

class CBeamDB;
class CBeamData;
class CHDanData;

namespace sample {

// Fills an empty project with the example bridge: the girders cut by
// FitGirderLengths, their shoes placed by PlaceShoes.
void BuildThreeSpanBridge(CKorvaneApp& app);

// Each girder's length: the room between the two slab ends along its line
// less its clearances at both ends and what its top flange needs at a
// skewed slab end, in whole centimetres.
void FitGirderLengths(CKorvaneApp& app);

// The example's shoes: first from the girder lines, then placed
// automatically from the slab ends (the outer spans from their abutments,
// the middle span in the parallel layout), and the bearing coordinates from
// them.
void PlaceShoes(CKorvaneApp& app);

// The example's cross-section: guard fence, two lanes, guard fence, with
// their guard walls.
void DefineCrossSection(CHDanData& hdan);

// The catalogue's PSC road girder whose length is closest to dLen; NULL
// when the list is empty.
const CBeamData* FindPscRoadGirder(const CBeamDB& db, double dLen);

// The segments of a project whose supports are set: nSpans spans in
// segments of nSpansPerSeg spans (the last one takes what is left), each span
// nGirders of the catalogue's PSC road girder closest to dLenSpan - 100, cut
// to that length, and each segment's deck defined by defineDeck.
void MakePscSegments(CKorvaneApp& app, long nSpans, long nSpansPerSeg, long nGirders, double dLenSpan,
                     const std::function<void(CHDanData&)>& defineDeck);

// A long viaduct of PSC girders, for benchmarks and regression fixtures:
// nSpans spans of 30 m from station 100000 in segments of nSpansPerSeg spans
// (the last one takes what is left), nGirders girders a span 1500 apart with
// a bearing under every girder end, supports skewed between 70 and 90
// degrees, on a winding alignment: an IP every 300 m turning 20 degrees to
// alternate sides with R = 300 m and clothoids of 60 m (circular curves
// alone when bClothoid is false), a rolling profile with vertical curves and
// superelevation changing along the curves. The deck has five elements (a
// barrier, a lane, a median cut by the base alignment, a lane, a barrier)
// whose automatic lanes take up the slab width.
void BuildViaduct(CKorvaneApp& app, long nSpans, long nGirders, long nSpansPerSeg, bool bClothoid = true);

// The project archive of a project, as bytes.
std::vector<BYTE> StoreProject(CKorvaneData& project);

// Loads project archive bytes into a project.
void LoadProject(CKorvaneData& project, const std::vector<BYTE>& bytes);

}  // namespace sample
