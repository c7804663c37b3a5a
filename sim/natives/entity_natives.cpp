// Entities, models, peds, vehicles and animations: creation, attachment, appearance and deletion.
// Rows with a null handler are calls the model does not cover yet: making
// one fails the test that made it.
#include "sim/native_table.h"
#include "sim/sim.h"

namespace sim {

namespace {

const NativeDef kEntityNatives[] = {
    {0x6B9BBD38AB0796DF, "AttachEntityToEntity", "eeifffffbbbbib", nullptr},
    {0x961AC54BF0613F5D, "DetachEntity", "ebb", nullptr},
    {0x8E2530AA8ADA980E, "SetEntityHeading", "ef", nullptr},
    {0x1718DE8E3F2823CA, "SetEntityDynamic", "eb", nullptr},
    {0xEA1C610A04DB6BBB, "SetEntityVisible", "ebb", nullptr},
    {0x1A9205C1B9EE827F, "SetEntityCollision", "ebb", nullptr},
    {0x1760FFA8AB074D66, "SetEntityCanBeDamaged", "eb", nullptr},
    {0x346D81500D088F42, "GetEntityAnimTime", "ess", nullptr},
    {0x509D5878EB39E842, "CreateObject", "hfffbbb", nullptr},
    {0x9A294B2138ABB884, "CreateObjectNoOffset", "hfffbbb", nullptr},
    {0xE143FA2249364369, "GetClosestObjectOfType", "ffffhbbb", nullptr},
    {0x971DA0055324D033, "SetObjectTintIndex", "ei", nullptr},
    {0xB365FC0C4E27FFA7, "VisiblePartCall", "e", nullptr},
    {0x539E0AE3E6634B9F, "DeleteObject", "p", nullptr},
    {0x963D27A58DF860AC, "RequestModel", "h", nullptr},
    {0x98A4EB5D89A0C952, "HasModelLoaded", "h", nullptr},
    {0xE532F5D78798DAAB, "SetModelAsNoLongerNeeded", "h", nullptr},
    {0xD49F9B0955C367DE, "CreatePed", "ihffffbb", nullptr},
    {0x9614299DCB53E54B, "DeletePed", "p", nullptr},
    {0xC9D55B1A358A5BF7, "IsPedModel", "eh", nullptr},
    {0xFF059E1E4C01E63C, "GetPedType", "e", nullptr},
    {0xA3EE4A07279BB9DB, "IsPedInVehicle", "eeb", nullptr},
    {0xF75B0D629E1C063D, "SetPedIntoVehicle", "eei", nullptr},
    {0x45EEE61580806D63, "SetPedDefaultComponentVariation", "e", nullptr},
    {0x262B14F48D29DE80, "SetPedComponentVariation", "eiiii", nullptr},
    {0x67F3780DD425D4FC, "GetPedDrawableVariation", "ei", nullptr},
    {0x04A355E041E004E6, "GetPedTextureVariation", "ei", nullptr},
    {0x93376B65A266EB5F, "SetPedPropIndex", "eiiib", nullptr},
    {0x02A0C9720B854BFA, "SetPedAsEnemy", "eb", nullptr},
    {0x9F8AA94D6D97DBF4, "SetBlockingOfNonTemporaryEvents", "eb", nullptr},
    {0xDF993EE5E90ABA25, "SetPedCanRagdollFromPlayerImpact", "eb", nullptr},
    {0x63F58F7C80513AAD, "SetPedCanBeTargetted", "eb", nullptr},
    {0x971D38760FBC02EF, "SetPedKeepTask", "eb", nullptr},
    {0xD3BD40951412FEF6, "RequestAnimDict", "s", nullptr},
    {0xD031A9162D01088C, "HasAnimDictLoaded", "s", nullptr},
    {0xF66A602F829E2A06, "RemoveAnimDict", "s", nullptr},
    {0xEA47FE3719165B94, "TaskPlayAnim", "essffiifbbb", nullptr},
    {0x97FF36A1D40EA00A, "StopAnimTask", "essf", nullptr},
    {0xAF35D0D2583051B0, "CreateVehicle", "hffffbb", nullptr},
    {0xEA386986E786A54F, "DeleteVehicle", "p", nullptr},
    {0x60BF608F1B8CD1B6, "SetVehicleLivery", "ei", nullptr},
    {0x4F1D4BE3A7F24601, "SetVehicleColours", "eii", nullptr},
    {0x2036F561ADD12E33, "SetVehicleExtraColours", "eii", nullptr},
    {0x51940F7BBD3DDA2A, "SetVehicleColour5", "ei", nullptr},
    {0x758F13F98DFFAA0B, "SetVehicleColour6", "ei", nullptr},
    {0x75DBEC174AEEAD10, "SetBoatAnchor", "eb", nullptr},
};

}  // namespace

NativeTable EntityNatives() { return TableOf(kEntityNatives); }

}  // namespace sim
