// A built-in example project: a three-span PSC road bridge of about 30 m
// spans on an alignment with a tangent, a clothoid transition and a circular
// curve, with skewed supports.
#pragma once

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

// The project archive of a project, as bytes.
std::vector<BYTE> StoreProject(CKorvaneData& project);

// Loads project archive bytes into a project.
void LoadProject(CKorvaneData& project, const std::vector<BYTE>& bytes);

}  // namespace sample
