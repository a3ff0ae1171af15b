// Idents typed by the pilot, looked up among the GPS module's facilities of some kinds: one
// answer goes straight to the found-key dispatch, several are kept and resolved one per frame.
#include <cmath>
#include <cstring>

#include "core/activities.h"
#include "core/fmc.h"
#include "core/messages.h"
#include "navdata/gps_module_link.h"
#include "navdata/icao_key.h"

namespace corvela {

namespace {

FixedText<16> CurrentIcao(GpsModuleLink& link, std::int32_t match) {
  link.SetNumber("IcaoSearchMatchedIcao", match);
  const char* key = link.GetString("IcaoSearchCurrentIcao");
  return FixedText<16>(key != nullptr ? key : "");
}

bool KeyBeginsWithIdent(const FixedText<16>& key, const char* ident) {
  return IcaoIdentPart(key.view()).starts_with(ident);
}

}  // namespace

void FMC::StartIcaoSearch(const char* ident, const char* kinds) {
  if (!gpsLink) return;
  gpsLink->SetString("IcaoSearchStartCursor", kinds);
  gpsLink->SetString("IcaoSearchEnterChar", ident);
}

void FMC::SearchIdent(const char* ident, const char* kinds, std::int32_t purpose) {
  if (!gpsLink) return;
  // The ident may be the scratchpad, which the dispatch below may change.
  FixedText<50> entered(ident);
  StartIcaoSearch(entered.c_str(), kinds);
  auto answers =
      static_cast<std::int32_t>(std::trunc(gpsLink->GetNumber("IcaoSearchMatchedIcaosNumber")));
  Log("%d results found for %s", answers, entered.c_str());

  if (answers <= 0) {
    message.Set(messages::kNotFound);
    return;
  }
  if (answers == 1) {
    FixedText<16> key = CurrentIcao(*gpsLink, 0);
    Log("%s ident found : %s", entered.c_str(), key.c_str());
    if (!KeyBeginsWithIdent(key, entered.c_str())) {
      message.Set(messages::kNotFound);
      return;
    }
    DispatchSearchResult(static_cast<std::uint32_t>(purpose), key.c_str());
    scratchpad.Clear();
    return;
  }

  // Duplicates are looked for only among the matches kept by this search; beyond the list's
  // room the further answers are dropped.
  matchCount = 0;
  for (std::int32_t i = 0; i < answers; ++i) {
    FixedText<16> key = CurrentIcao(*gpsLink, i);
    Log("Found: %s", key.c_str());
    bool kept = false;
    for (std::uint32_t j = 0; j < matchCount && !kept; ++j)
      kept = identMatches[j].key == key.view();
    if (kept || matchCount >= kMaxIdentMatches) continue;
    Log("KEPT : %s", key.c_str());
    identMatches[matchCount++].key = key;
  }
  if (matchCount == 1) {
    FixedText<16> key = identMatches[0].key;
    DispatchSearchResult(static_cast<std::uint32_t>(purpose), key.c_str());
    scratchpad.Clear();
    return;
  }
  searchPurpose = purpose;
  matchBeingResolved = 0;
  multiplesFirst = 0;
  activity = activities::kResolveMatches;
}

}  // namespace corvela
