// Templates: named recipes that build an object hierarchy. Copies of a
// template (and copies of any object made from one) run the recipe again.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace bb {

class GameObject;

struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
};
using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, std::function<void(GameObject&)> build) {
  return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

}  // namespace bb
