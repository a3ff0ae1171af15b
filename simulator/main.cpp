// corvela-sim: the stand-in simulator. For now it runs headless: it creates the FMC of a look,
// runs a few frames and prints the screen.
#include <CLI/CLI.hpp>
#include <iostream>

#include "frontends/screen_text.h"
#include "session.h"

int main(int argc, char** argv) {
  using corvela::sim::Look;
  CLI::App app{"corvela-sim: the Corvela FMC in a stand-in flight simulator"};
  Look look = Look::kAirbus;
  int frames = 18;
  app.add_option("--look", look, "Gauge look")
      ->transform(CLI::CheckedTransformer(
          std::map<std::string, Look>{{"airbus", Look::kAirbus}, {"boeing", Look::kBoeing}},
          CLI::ignore_case));
  app.add_option("--frames", frames, "Frames to run before printing the screen")
      ->check(CLI::NonNegativeNumber);
  CLI11_PARSE(app, argc, argv);

  corvela::sim::Session session;
  session.CreateFmc(look);
  session.RunFrames(frames);
  std::cout << corvela::sim::FormatScreenText(session.ReadScreen());
  return 0;
}
