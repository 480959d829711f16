/*
 * Builds weapon data text in memory: sections headed [WeaponDataNNN], key=value lines, and a blank
 * line after each weapon. GenerateWeaponFile gives weapon i the data type i % 7, writing shared
 * keys with Common and that type's own keys with Tail, which calls Munition and Animation for
 * types 0 and 1. Values come from i by modulo arithmetic, so equal arguments give equal text. The
 * other generators make one weapon with many extra keys, one very long line, or many minimal
 * weapons.
 */
#include "bench/weapon_file_generator.h"

#include <cstdio>

namespace ordwright {
namespace {

// Formats one line with snprintf into a 256-byte buffer, so anything past 255 characters is cut
// off, then appends it and a newline.
void Line(std::string &text, const char *format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  text += buffer;
  text += '\n';
}

void Common(std::string &text, const std::string &name, int type, int i) {
  Line(text, "TypeName=%s", name.c_str());
  Line(text, "FullName=Generated weapon %s", name.c_str());
  Line(text, "ModelName=model%d", i % 97);
  Line(text, "Mass=%d.500000", 50 + i % 900);
  Line(text, "Diameter=0.%03d000", 100 + i % 500);
  Line(text, "Length=%d.250000", 1 + i % 5);
  Line(text, "AttachmentType=%s", i % 2 ? "NATO,USAF,USN" : "WP,SOVIET");
  Line(text, "NationName=");
  Line(text, "StartYear=%d", 1950 + i % 40);
  Line(text, "EndYear=2010");
  Line(text, "Availability=%d", i % 4);
  Line(text, "BaseQuantity=%d", 10 + i % 200);
  Line(text, "Exported=%s", i % 3 ? "FALSE" : "TRUE");
  Line(text, "ExportStartYear=%d", i % 3 ? 0 : 1970);
  Line(text, "ExportEndYear=%d", i % 3 ? 0 : 2005);
  Line(text, "ExportAvailability=%d", i % 3 ? 0 : 1);
  Line(text, "WeaponDataType=%d", type);
}

// Cluster bomblets and dispersion are nonzero only when i % 16 is 8 or more; the three chance keys
// run from 50 to 99 and the seven keys after them from 0.5 to 29.5.
void Munition(std::string &text, int i) {
  Line(text, "WarheadType=%d", i % 16);
  Line(text, "Explosives=%d.000000", 10 + i % 400);
  Line(text, "FusingDistance=%d.000000", i % 20);
  Line(text, "ClusterBomblets=%d", i % 16 >= 8 ? 100 : 0);
  Line(text, "ClusterDispersion=%d.000000", i % 16 >= 8 ? 120 : 0);
  Line(text, "GuidanceType=%d", i % 14);
  for (const char *key : {"Accuracy", "LockonChance", "LaunchReliability"}) Line(text, "%s=%d", key, 50 + i % 50);
  for (const char *key : {"MaxTurnRate", "MaxLaunchG", "ArmingTime", "SeekerFOV", "SeekerGimbleLimit",
                          "SeekerTrackRate", "SeekerRange"}) {
    Line(text, "%s=%d.500000", key, i % 30);
  }
}

// Odd indices get animation 1 to 3 with a time and a delay; even indices get -1 and no time keys.
void Animation(std::string &text, int i) {
  if (i % 2) {
    Line(text, "ReleaseAnimationID=%d", 1 + i % 3);
    Line(text, "ReleaseAnimationTime=0.500000");
    Line(text, "ReleaseAnimationDelay=0.250000");
  } else {
    Line(text, "ReleaseAnimationID=-1");
  }
}

void Tail(std::string &text, int type, int i) {
  switch (type) {
    case 0:
      for (const char *key : {"RailLaunched", "Retarded", "Streamlined", "FinStabilized", "SpinStabilized"}) {
        // Adds the key's first character code to i, so keys of one weapon differ by that code's
        // parity and each key flips with i: for i = 0, Retarded ('R', 82) is FALSE and
        // SpinStabilized ('S', 83) is TRUE.
        Line(text, "%s=%s", key, (i + key[0]) % 2 ? "TRUE" : "FALSE");
      }
      Line(text, "EffectClassName=BombHE");
      Line(text, "DragAreaMultiplier=6.000000");
      Munition(text, i);
      Animation(text, i);
      Line(text, "EODisplayFlags=0");
      break;
    case 1:
      for (const char *key : {"RailLaunched", "RocketPod", "Retarded", "Streamlined", "FinStabilized",
                              "SpinStabilized", "HasGrowl"}) {
        Line(text, "%s=%s", key, (i + key[1]) % 2 ? "TRUE" : "FALSE");
      }
      Line(text, "EffectClassName=Missile");
      Line(text, "ReleaseDelay=0.500000");
      Munition(text, i);
      for (const char *key : {"MinLaunchRange", "MaxLaunchRange", "Duration", "CounterCountermeasure",
                              "NoiseRejection", "BoosterStart", "BoosterDuration", "BoosterAccel",
                              "SustainerDuration", "SustainerAccel"}) {
        Line(text, "%s=%d.000000", key, 1 + i % 900);
      }
      Line(text, "CapabilityFlags=0x%08x", i % 2 ? 0x10000403 : 0x3);
      for (const char *key : {"BoosterEffectName", "BoosterSoundName", "BoosterNodeName", "SustainerEffectName",
                              "SustainerSoundName", "InFlightEffectName", "InFlightSoundName"}) {
        Line(text, "%s=effect%d", key, i % 10);
      }
      Line(text, "BoosterPosition=0.000000,0.000000,-1.500000");
      Line(text, "SustainerPosition=0.000000,0.000000,-1.600000");
      Animation(text, i);
      Line(text, "EODisplayFlags=%d", i % 2 ? 257 : 0);
      break;
    case 2: {
      // From 4 to 19 rockets, each with its own position line; rocket 12 gives
      // Rocket12Position=0.012000,-0.012000,0.000000.
      const int rockets = 4 + i % 16;
      Line(text, "RailLaunched=FALSE");
      Line(text, "RocketTypeName=FFR70");
      Line(text, "NumRockets=%d", rockets);
      Line(text, "ROF=%d.000000", 4 + i % 20);
      Line(text, "FireEffectName=RocketFlash");
      Line(text, "FireEffectTime=0.100000");
      Line(text, "FrontCoverNodeName=front");
      Line(text, "RearCoverNodeName=rear");
      Line(text, "ShowRockets=TRUE");
      for (int k = 1; k <= rockets; ++k) Line(text, "Rocket%02dPosition=0.0%02d000,-0.0%02d000,0.000000", k, k, k);
      break;
    }
    case 3:
      Line(text, "GunTypeName=GUN%d", i % 5);
      Line(text, "MaxRounds=%d", 100 + i % 500);
      Line(text, "MuzzlePosition=0.000000,-0.150000,2.100000");
      Line(text, "LightPosition=0.000000,-0.150000,2.300000");
      Line(text, "AimDirection=0.000000,0.000000,1.000000");
      Line(text, "EjectShells=%d", i % 2);
      if (i % 2) {
        Line(text, "EjectPosition=0.100000,-0.200000,0.400000");
        Line(text, "EjectVelocity=3.000000,-2.000000,0.000000");
      }
      break;
    case 4:
      Line(text, "StoreType=%d", i % 7);
      if (i % 7 < 2) {
        Line(text, "JammerStrength=0.350000");
      } else if (i % 7 == 2) {
        Line(text, "NumChaff=120");
        Line(text, "NumFlare=32");
        Line(text, "EjectPosition=0.000000,-0.200000,-0.500000");
        Line(text, "EjectVelocity=0.000000,-8.000000,-2.000000");
      } else {
        Line(text, "CameraFOV=20.000000");
        Line(text, "CameraPosition=0.000000,-0.300000,1.200000");
        Line(text, "CameraYaw=0.000000");
        Line(text, "CameraPitch=-10.000000");
        Line(text, "CameraRoll=0.000000");
        Line(text, "SightTexture=sight");
        Line(text, "EODisplayFlags=%d", 0x10040102);
        if (i % 7 < 5) {
          Line(text, "SeekerRange=20.000000");
          Line(text, "SeekerGimbleLimit=150.000000");
          Line(text, "SeekerNodeName=turret");
          Line(text, "SearchFOV=6.000000");
          Line(text, "SearchTexture=search");
        }
      }
      break;
    case 5:
      Line(text, "MaxFuelAmount=%d.000000", 300 + i % 2000);
      Line(text, "Asymmetrical=%s", i % 2 ? "TRUE" : "FALSE");
      if (i % 2) Line(text, "RightModelName=right%d", i % 9);
      break;
    default: {
      static const char *const kRacks[] = {"2BR", "2IR", "2AR", "TER", "TLR", "MER", "BFT", "ATR"};
      // The rack kind cycles every 8 indices and the weapon count every 6 (1 to 6); each
      // attachment gets a position and an angle, so attachment 3 sits at 0.300000 with angle
      // 15.000000.
      const int weapons = 1 + i % 6;
      Line(text, "WeaponsRackType=%s", kRacks[i % 8]);
      Line(text, "NumWeapons=%d", weapons);
      Line(text, "LoadLimit=1400.000000");
      Line(text, "LengthLimit=3.500000");
      Line(text, "MaxFuelAmount=0.000000");
      for (int k = 1; k <= weapons; ++k) {
        Line(text, "Attachment%02dPosition=0.%d00000,-0.200000,0.000000", k, k);
        Line(text, "Attachment%02dAngle=0.000000,%d.000000,0.000000", k, k * 5);
      }
      break;
    }
  }
}

}  // namespace

std::string GenerateWeaponFile(int count, const std::string &prefix, int first_number) {
  std::string text;
  text.reserve(static_cast<std::size_t>(count) * 1200);
  for (int i = 0; i < count; ++i) {
    const int type = i % 7;
    char name[32];
    // The name is the prefix plus a six-digit number counted from first_number: prefix W,
    // first_number 5 and i 2 give W000007.
    std::snprintf(name, sizeof name, "%s%06d", prefix.c_str(), first_number + i);
    // Section numbers count from 1 and widen past 999, as in WeaponData1000.
    Line(text, "[WeaponData%03d]", i + 1);
    Common(text, name, type, i);
    Tail(text, type, i);
    text += '\n';
  }
  return text;
}

std::string GenerateWeaponWithKeys(int keys) {
  // One section with three fixed keys, then keys extra lines. The seven-digit counter keeps each
  // name unique below 10,000,000, and i = 123 gives ModderKey0000123=value 123, 27 bytes with its
  // newline, within the 32 reserved.
  std::string text = "[WeaponData001]\nTypeName=Many\nWeaponDataType=0\nMass=100.000000\n";
  text.reserve(text.size() + static_cast<std::size_t>(keys) * 32);
  for (int i = 0; i < keys; ++i) Line(text, "ModderKey%07d=value %d", i, i);
  return text;
}

std::string GenerateLongLine(std::size_t bytes, LongLine line) {
  std::string text = "[WeaponData001]\nTypeName=Long\nWeaponDataType=0\nMass=100.000000\n";
  text.reserve(text.size() + bytes + 16);
  // Appended directly, not through Line, whose buffer would cut the line at 255 characters. The 16
  // extra reserved bytes cover the 9 that the header form adds around its run of H characters.
  if (line == LongLine::kHeader) {
    text += '[';
    text.append(bytes, 'H');
    text += "]\nKey=1\n";
  } else {
    text.append(bytes, 'K');
    text += "=1\n";
  }
  return text;
}

std::string GenerateMinimalWeapons(int count, const std::string &prefix) {
  std::string text;
  text.reserve(static_cast<std::size_t>(count) * 56);
  // Names are the prefix plus the plain number, M1 upward. The 56 bytes reserved per weapon fit
  // the longest entry in a million: [WeaponData1000000], TypeName=M1000000, WeaponDataType=0 and
  // the blank line take 20 + 18 + 17 + 1 bytes.
  for (int i = 1; i <= count; ++i) {
    Line(text, "[WeaponData%03d]", i);
    Line(text, "TypeName=%s%d", prefix.c_str(), i);
    Line(text, "WeaponDataType=0");
    text += '\n';
  }
  return text;
}

}  // namespace ordwright
