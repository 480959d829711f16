#pragma once

// Type finalization: recomputes what the editor derives from a record's
// fields (weapon class, role bits of the weapon flags, handle slots, the
// explosive root, the fire interval, a rack's carried classes and the
// aerodynamic terms). Runs after every read of a section and after every edit.

#include "weapons/weapon_record.h"

namespace ordwright {

// Runs the finalization of the record's own data type and stores that data
// type into `WeaponDataType`. Only sets bits in the weapon flags, never clears
// any. Callers that want the multiplier of a Retarded weapon honoured put it
// into the effective drag area (and 1.0 into the drag area) beforehand.
void FinalizeRecord(WeaponRecord &record);

// The per-type finalizations behind FinalizeRecord.
void FinalizeBomb(BombData &bomb);
void FinalizeMissile(MissileData &missile);
void FinalizeRocketPod(RocketPodData &pod);
void FinalizeGunPod(GunPodData &pod);
void FinalizeMiscStore(MiscStoreData &store);
void FinalizeFuelTank(FuelTankData &tank);
void FinalizeWeaponsRack(WeaponsRackData &rack);

// The aerodynamic derivation, the last step of every finalization: turns
// `Diameter`, the Streamlined, Retarded, FinStabilized and SpinStabilized bits
// and the multiplier held in the effective drag area into the drag area, the
// effective drag area, the three area terms and the spin marker.
void DeriveAerodynamics(WeaponHeader &header);
// The effective drag area of a Retarded weapon, as the derivation makes it.
[[nodiscard]] float RetardedDragArea(float drag_area, float multiplier);

// (m x 8400) ^ 0.25 in double precision, rounded to single, where m is
// `Explosives`, divided by `ClusterBomblets` (rounded to single) for a cluster
// warhead with bomblets. A mass that is not positive gives 0.
[[nodiscard]] float ExplosiveRoot(const MunitionFields &munition);

}  // namespace ordwright
