#include "host/gauge_roles.h"

#include <string>
#include <vector>

#include "host/gauge_module.h"
#include "host/panel.h"

namespace corvela::sim {

namespace {

constexpr std::size_t kAirbusElements = 29;
constexpr std::size_t kBoeingElements = 36;

std::vector<corvela::Element*> ChildrenOf(const corvela::GaugeHeader& gauge) {
  std::vector<corvela::Element*> children;
  corvela::Element* root = Panel::Root(gauge);
  if (root->children == nullptr) return children;
  for (corvela::Element* const* child = root->children; *child != nullptr; ++child) {
    children.push_back(*child);
  }
  return children;
}

corvela::StringElement* String(corvela::Element* element) {
  if (element->kind != corvela::ElementKind::kString) {
    throw ModuleError("gauge element is not a string where one was expected");
  }
  return reinterpret_cast<corvela::StringElement*>(element);
}

}  // namespace

GaugeRoles RolesOf(const corvela::GaugeHeader& gauge) {
  std::vector<corvela::Element*> children = ChildrenOf(gauge);
  GaugeRoles roles;
  roles.boeing = gauge.name == kBoeingGaugeName;
  std::size_t expected = roles.boeing ? kBoeingElements : kAirbusElements;
  if (children.size() != expected) {
    throw ModuleError(std::string("gauge ") + gauge.name + " has " +
                      std::to_string(children.size()) + " elements, not " +
                      std::to_string(expected));
  }
  std::size_t next = 0;
  auto take = [&]() { return String(children[next++]); };
  roles.title = take();
  if (roles.boeing) {
    roles.pageNumber = take();
    roles.keyboard = take();
    roles.bottom = take();
    roles.band = reinterpret_cast<corvela::StaticImageElement*>(children[next++]);
    roles.highlightedLine = take();
    for (auto& line : roles.data) line = take();
    for (auto& line : roles.centre) line = take();
  } else {
    roles.keyboard = take();
    roles.bottom = take();
    roles.forwardArrow = take();
    roles.backArrow = take();
    for (auto& line : roles.data) line = take();
  }
  for (auto& line : roles.labels) line = take();
  return roles;
}

}  // namespace corvela::sim
