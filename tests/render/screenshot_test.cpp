// The screenshot command of scripts writes a PNG picture of a window's gauge at its size.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "frontends/script.h"
#include "render/sdl_handles.h"

namespace corvela::sim {
namespace {

struct ShotCase {
  const char* look;
  int width;
  int height;
};

std::filesystem::path TempPng(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("corvela_" + name + "_" + std::to_string(::getpid()) + ".png");
}

TEST(ScreenshotCommand, WritesAPngOfTheGaugesSize) {
  for (ShotCase c : {ShotCase{"airbus", 361, 567}, ShotCase{"boeing", 524, 800}}) {
    SCOPED_TRACE(c.look);
    std::filesystem::path file = TempPng(c.look);
    Session session;
    std::ostringstream out, errors;
    ScriptRunner runner(session, out, errors);
    std::istringstream script(std::string("look ") + c.look + "\nframes 2\nscreenshot " +
                              file.string() + "\n");
    ASSERT_EQ(runner.Run(script, "shot.txt"), ScriptRunner::kOk) << errors.str();
    SurfaceHandle picture(IMG_Load(file.c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, c.width);
    EXPECT_EQ(picture->h, c.height);
    std::filesystem::remove(file);
  }
}

TEST(ScreenshotCommand, BadArgumentsAreBadLines) {
  for (const char* line : {"screenshot", "screenshot a.png 7", "screenshot /no/such/dir/a.png"}) {
    SCOPED_TRACE(line);
    Session session;
    std::ostringstream out, errors;
    ScriptRunner runner(session, out, errors);
    std::istringstream script(std::string("frames 1\n") + line + "\n");
    EXPECT_EQ(runner.Run(script, "shot.txt"), ScriptRunner::kBadLine);
  }
}

}  // namespace
}  // namespace corvela::sim
