/*
 * Keeps the frame's pressed keys in one string, lowered on both entry and query.
 */
#include "engine/core/Keyboard.h"

#include <cctype>

namespace bw {
namespace {
std::string& Down() {
  static std::string keys;
  return keys;
}
// tolower is undefined for negative char values, hence the cast.
char Lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }
}  // namespace

void Keyboard::BeginFrame() { Down().clear(); }
void Keyboard::Press(char key) { Down().push_back(Lower(key)); }
bool Keyboard::GetKeyDown(char key) { return Down().find(Lower(key)) != std::string::npos; }

}  // namespace bw
