#include "host/module_desktop.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/module_bitmaps.h"
#include "host/stand_in_host.h"
#include "host/surface.h"
#include "host/virtual_keys.h"

namespace corvela::sim {

namespace {

bool gEcho = std::getenv("CORVELA_LOG") != nullptr;

StandInHost* Host() {
  return StandInHost::Current();
}

void DebugOutput(const char* text) {
  if (Host() != nullptr) Host()->moduleLog().emplace_back(text);
  if (gEcho) std::fprintf(stderr, "[module] %s\n", text);
}

void* InstallKeyboardHook(corvela::KeyboardHookProc procedure) {
  return Host() != nullptr ? Host()->keyboardHooks().Install(procedure) : nullptr;
}

void RemoveKeyboardHook(void* hook) {
  if (Host() != nullptr) Host()->keyboardHooks().Remove(hook);
}

std::intptr_t PassKeyboardEvent(void* hook, int code, std::uintptr_t message, std::intptr_t event) {
  return Host() != nullptr ? Host()->keyboardHooks().PassOn(hook, code, message, event) : 0;
}

void FillRectangle(void* surface, const corvela::SurfaceRect* rect, corvela::Color color) {
  static_cast<Surface*>(surface)->Fill(rect->left, rect->top, rect->right, rect->bottom, color);
}

// Nonzero when the whole path fits the buffer with its terminator.
int DocumentsFolder(char* buffer, std::size_t size) {
  if (Host() == nullptr || buffer == nullptr || size == 0) return 0;
  const std::string folder = Host()->DocumentsFolderForModule().string();
  if (folder.empty() || folder.size() >= size) return 0;
  std::memcpy(buffer, folder.c_str(), folder.size() + 1);
  return 1;
}

const corvela::DesktopServices kServices = {
    .debugOutput = DebugOutput,
    .installKeyboardHook = InstallKeyboardHook,
    .removeKeyboardHook = RemoveKeyboardHook,
    .passKeyboardEvent = PassKeyboardEvent,
    .virtualKeyToChar = VirtualKeyToChar,
    .fillRectangle = FillRectangle,
    .documentsFolder = DocumentsFolder,
    .registerBitmap = RegisterModuleBitmap,
};

}  // namespace

const corvela::DesktopServices& ModuleDesktopServices() {
  return kServices;
}

void SetModuleLogEcho(bool echo) {
  gEcho = echo;
}

}  // namespace corvela::sim
