/*
 * Registers the three-column variant of the lateral brace window under the moment-frame folder,
 * without logic of its own.
 */
#include "calculators/seismic/moment_frame10_3_3/LateralBraceChecker.h"

#include "framework/registry.h"

KELVARON_REGISTER_WINDOW("SeismicChapter/Moment Frame10-3-3", "LateralBraceChecker", "LateralBraceChecker",
                         kelvaron::calc::seismic::moment_frame10_3_3::lateral_brace_checker::LateralBraceChecker)
