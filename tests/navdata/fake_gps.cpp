#include "fake_gps.h"

#include <algorithm>
#include <cmath>

namespace corvela::testing {

namespace {
FakeGps* gCurrent = nullptr;
}  // namespace

class FakeGps::Panel final : public GpsPanel {
 public:
  explicit Panel(FakeGps& gps) : gps_(gps) {}
  void Placeholder0() override {}
  void Placeholder1() override {}
  void Placeholder2() override {}
  void Placeholder3() override {}
  void Placeholder4() override {}
  std::int32_t GetPropertyId(const char* name, std::int32_t* id) override {
    auto found = std::find(gps_.names_.begin(), gps_.names_.end(), name);
    if (found == gps_.names_.end()) {
      gps_.names_.emplace_back(name);
      found = gps_.names_.end() - 1;
    }
    *id = static_cast<std::int32_t>(found - gps_.names_.begin()) + 1;
    return 1;
  }

 private:
  FakeGps& gps_;
};

class FakeGps::Values final : public GpsValues {
 public:
  explicit Values(FakeGps& gps) : gps_(gps) {}
  void Placeholder0() override {}
  void Placeholder1() override {}
  void Placeholder2() override {}
  void Placeholder3() override {}
  std::int32_t GetText(std::int32_t id, const char** text) override {
    std::optional<std::string> value = gps_.Text(gps_.names_[id - 1]);
    if (!value) {
      *text = nullptr;
      return 0;
    }
    gps_.textBuffer_ = *value;
    *text = gps_.textBuffer_.c_str();
    return 1;
  }
  std::int32_t GetNumber(std::int32_t id, double* value) override {
    *value = gps_.Number(gps_.names_[id - 1]);
    return 1;
  }
  std::int32_t SetText(std::int32_t id, const char* text) override {
    gps_.texts_[gps_.names_[id - 1]] = std::string(text);
    gps_.Write(gps_.names_[id - 1], text);
    return 1;
  }
  std::int32_t SetNumber(std::int32_t id, double value) override {
    gps_.numbers_[gps_.names_[id - 1]] = value;
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    gps_.Write(gps_.names_[id - 1], text);
    return 1;
  }

 private:
  FakeGps& gps_;
};

class FakeGps::Aircraft final : public GpsAircraft {
 public:
  explicit Aircraft(Values& values) : values_(values) {}
  void Placeholder0() override {}
  void Placeholder1() override {}
  void Placeholder2() override {}
  GpsValues* GetValues() override { return &values_; }

 private:
  Values& values_;
};

FakeGps::FakeGps()
    : panel_(new Panel(*this)),
      values_(new Values(*this)),
      aircraft_(new Aircraft(*values_)),
      previousHost_(ImportTable.host) {
  gCurrent = this;
  // Everything but the GPS module and the magnetic variation goes to the host in place.
  if (previousHost_ != nullptr) table_ = *previousHost_;
  table_.GetGpsPanelCallback = [](const char*) -> GpsPanel* { return gCurrent->panel_; };
  table_.GetGpsAircraftCallback = [](const char*) -> GpsAircraft* { return gCurrent->aircraft_; };
  table_.ReadTokenVariable = [](TokenVariable* variable) {
    if (variable->id == tokens::kMagneticVariation) {
      variable->value = gCurrent->magneticVariation;
    } else if (gCurrent->previousHost_ != nullptr) {
      gCurrent->previousHost_->ReadTokenVariable(variable);
    } else {
      variable->value = 0;
    }
  };
  ImportTable.host = &table_;
}

FakeGps::~FakeGps() {
  ImportTable.host = previousHost_;
  gCurrent = nullptr;
  delete aircraft_;
  delete values_;
  delete panel_;
}

void FakeGps::SetIndexed(const std::string& name, const std::string& index,
                         std::vector<double> values) {
  indexedNumbers_[name] = {index, std::move(values)};
}

void FakeGps::SetIndexed(const std::string& name, const std::string& index,
                         std::vector<std::string> texts) {
  indexedTexts_[name] = {index, std::move(texts)};
}

std::optional<std::string> FakeGps::Text(const std::string& name) {
  if (auto indexed = indexedTexts_.find(name); indexed != indexedTexts_.end()) {
    auto i = static_cast<std::size_t>(numbers_[indexed->second.first]);
    if (i < indexed->second.second.size()) return indexed->second.second[i];
    return std::nullopt;
  }
  auto found = texts_.find(name);
  return found != texts_.end() ? found->second : std::optional<std::string>("");
}

double FakeGps::Number(const std::string& name) {
  if (auto indexed = indexedNumbers_.find(name); indexed != indexedNumbers_.end()) {
    auto i = static_cast<std::size_t>(numbers_[indexed->second.first]);
    return i < indexed->second.second.size() ? indexed->second.second[i] : 0;
  }
  auto found = numbers_.find(name);
  return found != numbers_.end() ? found->second : 0;
}

void FakeGps::Write(const std::string& name, const std::string& value) {
  writes_.push_back(name + "=" + value);
}

}  // namespace corvela::testing
