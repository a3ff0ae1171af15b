// The simulator's gauge API as this module uses it: a table of functions whose address the host
// writes into the second word of ImportTable. Entries sit at fixed indexes; the ones this module
// never calls are reserved pointer slots.
//
//   TokenVariable clock{tokens::kElapsedSeconds};
//   Host().ReadTokenVariable(&clock);
//   double now = clock.value;
#pragma once

#include <cstddef>
#include <cstdint>

#include "hostapi/platform.h"

namespace corvela {

class GpsPanel;
class GpsAircraft;
struct Element;  // a node of a gauge's element tree; its layout belongs to the host

#pragma pack(push, 4)
// A simulator variable read by token id. The first host word is the pointer word: shared data
// or a text, depending on the variable.
struct TokenVariable {
  std::int32_t id;
  HostWord pointerWord;
  HostWord hostWord;
  double value;
  double previousValue;
};
#pragma pack(pop)
static_assert(sizeof(TokenVariable) == 20 + 2 * sizeof(HostWord));

using ReservedHostEntry = void*;

struct SimHost {
  ReservedHostEntry reserved0to10[11];
  std::int32_t(CORVELA_HOSTCALL* IsPanelWindowVisible)(std::int32_t windowIdent);  // 11
  ReservedHostEntry reserved12to23[12];
  void(CORVELA_HOSTCALL* QueryElementTree)(Element* root);                         // 24
  void(CORVELA_HOSTCALL* InstallElementTree)(Element* root, HostWord parameter);   // 25
  void(CORVELA_HOSTCALL* InitializeElementTree)(Element* root);                    // 26
  void(CORVELA_HOSTCALL* UpdateElementTree)(Element* root);                        // 27
  void(CORVELA_HOSTCALL* GenerateElementTree)(Element* root, HostWord parameter);  // 28
  void(CORVELA_HOSTCALL* DrawElementTree)(Element* root);                          // 29
  ReservedHostEntry reserved30;
  void(CORVELA_HOSTCALL* DestroyElementTree)(Element* root);  // 31
  ReservedHostEntry reserved32to38[7];
  void(CORVELA_HOSTCALL* BindSharedVariable)(TokenVariable* variable, const char* name);  // 39
  void(CORVELA_HOSTCALL* ReadTokenVariable)(TokenVariable* variable);                     // 40
  ReservedHostEntry reserved41to51[11];
  std::int32_t(CORVELA_HOSTCALL* RegisterNamedVariable)(const char* name);  // 52
  double(CORVELA_HOSTCALL* GetNamedVariable)(std::int32_t id);              // 53
  ReservedHostEntry reserved54;
  void(CORVELA_HOSTCALL* SetNamedVariable)(std::int32_t id, double value);  // 55
  ReservedHostEntry reserved56to68[13];
  // Evaluates an expression; a text result is written to *text (null when there is none).
  std::int32_t(CORVELA_HOSTCALL* ExecuteCalculatorCode)(const char* expression, double* number,
                                                        std::int32_t* integer,
                                                        const char** text);  // 69
  ReservedHostEntry reserved70to72[3];
  std::int32_t(CORVELA_HOSTCALL* UnitsByName)(const char* unitsName);            // 73
  std::int32_t(CORVELA_HOSTCALL* AircraftVariableByName)(const char* variable);  // 74
  double(CORVELA_HOSTCALL* ReadAircraftVariable)(std::int32_t variable, std::int32_t units,
                                                 std::int32_t index);  // 75
  ReservedHostEntry reserved76;
  GpsPanel*(CORVELA_HOSTCALL* GetGpsPanelCallback)(const char* moduleName);           // 77
  GpsAircraft*(CORVELA_HOSTCALL* GetGpsAircraftCallback)(const char* moduleName);     // 78
  void(CORVELA_HOSTCALL* TriggerKeyEvent)(std::uint32_t event, std::uint32_t value);  // 79
};

#define CORVELA_HOST_ENTRY_AT(member, index) \
  static_assert(offsetof(SimHost, member) == (index) * sizeof(void*), #member " drifted")
CORVELA_HOST_ENTRY_AT(IsPanelWindowVisible, 11);
CORVELA_HOST_ENTRY_AT(QueryElementTree, 24);
CORVELA_HOST_ENTRY_AT(InstallElementTree, 25);
CORVELA_HOST_ENTRY_AT(InitializeElementTree, 26);
CORVELA_HOST_ENTRY_AT(UpdateElementTree, 27);
CORVELA_HOST_ENTRY_AT(GenerateElementTree, 28);
CORVELA_HOST_ENTRY_AT(DrawElementTree, 29);
CORVELA_HOST_ENTRY_AT(DestroyElementTree, 31);
CORVELA_HOST_ENTRY_AT(BindSharedVariable, 39);
CORVELA_HOST_ENTRY_AT(ReadTokenVariable, 40);
CORVELA_HOST_ENTRY_AT(RegisterNamedVariable, 52);
CORVELA_HOST_ENTRY_AT(GetNamedVariable, 53);
CORVELA_HOST_ENTRY_AT(SetNamedVariable, 55);
CORVELA_HOST_ENTRY_AT(ExecuteCalculatorCode, 69);
CORVELA_HOST_ENTRY_AT(UnitsByName, 73);
CORVELA_HOST_ENTRY_AT(AircraftVariableByName, 74);
CORVELA_HOST_ENTRY_AT(ReadAircraftVariable, 75);
CORVELA_HOST_ENTRY_AT(GetGpsPanelCallback, 77);
CORVELA_HOST_ENTRY_AT(GetGpsAircraftCallback, 78);
CORVELA_HOST_ENTRY_AT(TriggerKeyEvent, 79);
#undef CORVELA_HOST_ENTRY_AT

// The host's table, as written into ImportTable. Only valid once the host has loaded the module.
const SimHost& Host();

// The current value of a simulator variable read by token.
double ReadTokenValue(std::int32_t token);

namespace tokens {
inline constexpr std::int32_t kOnGround = 60;           // only ever tested for zero
inline constexpr std::int32_t kAircraftLatitude = 71;   // metres north, 40007000 per 360 degrees
inline constexpr std::int32_t kAircraftLongitude = 72;  // 2^48 per 360 degrees
inline constexpr std::int32_t kMagneticVariation = 82;  // degrees
inline constexpr std::int32_t kElapsedSeconds = 604;
inline constexpr std::int32_t kNav1Ident = 47;  // text pointer in the pointer word
inline constexpr std::int32_t kNav2Ident = 56;
inline constexpr std::int32_t kNav1Frequency = 24;
inline constexpr std::int32_t kNav2Frequency = 27;
inline constexpr std::int32_t kNav1Course = 45;
inline constexpr std::int32_t kNav2Course = 54;
inline constexpr std::int32_t kAdfFrequency = 16;          // three BCD digits
inline constexpr std::int32_t kAdfExtendedFrequency = 18;  // thousands and tenths digits
}  // namespace tokens

namespace key_events {
inline constexpr std::uint32_t kNav1Set = 0x100AC;          // frequency, BCD
inline constexpr std::uint32_t kNav2Set = 0x100AD;          // frequency, BCD
inline constexpr std::uint32_t kVor1Set = 0x100B4;          // course, degrees
inline constexpr std::uint32_t kVor2Set = 0x100B5;          // course, degrees
inline constexpr std::uint32_t kAdfSet = 0x1024A;           // frequency, BCD
inline constexpr std::uint32_t kAdfHighSet = 0x1024B;       // replaces it above 1000.0 kHz
inline constexpr std::uint32_t kAdf2CompleteSet = 0x103FC;  // BCD value
inline constexpr std::uint32_t kApAltVarSetEnglish = 0x1024C;  // autopilot altitude, feet
inline constexpr std::uint32_t kApSpdVarSet = 0x10168;          // autopilot airspeed, knots
}  // namespace key_events

namespace service_events {
inline constexpr std::int32_t kFrame = 10;
inline constexpr std::int32_t kConnect = 14;
inline constexpr std::int32_t kDisconnect = 15;
}  // namespace service_events

// The panel window ident of the FMC's own window.
inline constexpr std::int32_t kFmcWindowIdent = 19782;

}  // namespace corvela
