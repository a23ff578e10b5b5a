// A built-in example project: a three-span PSC road bridge of about 30 m
// spans on an alignment with a tangent, a clothoid transition and a circular
// curve, with skewed supports.
#pragma once

#include <vector>

#include "model/KorvaneApp.h"

namespace sample {

// Fills an empty project with the example bridge.
void BuildThreeSpanBridge(CKorvaneApp& app);

// The project archive of a project, as bytes.
std::vector<BYTE> StoreProject(CKorvaneData& project);

// Loads project archive bytes into a project.
void LoadProject(CKorvaneData& project, const std::vector<BYTE>& bytes);

}  // namespace sample
