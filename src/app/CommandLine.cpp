/*
 * Turns the argument list into a record of options and holds the help text. Parse works in two
 * steps: a loop matches one option per turn and takes its values from the arguments that follow,
 * then a row of checks refuses options that do not go together. Both report through the one error
 * text, and the first problem found is the one kept. Options read before an error stay set, so a
 * caller has to look at the error before it uses the rest.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "core/levels/EditedLevel.h"

namespace app {

// The loop starts at index 0, so the list must not hold the program's name, which would be refused
// as an unknown option. An option given twice keeps its last value.
CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine cl;
  // A whole number from 0 within 32 bits.
  auto count = [](const std::string& text) -> std::optional<int32_t> {
    int32_t n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The end pointer must reach the end of the text: "12x" stops at the x and is refused. An
    // empty text and 3000000000 fail through ec, while "-1" parses and falls to the sign test.
    if (ec != std::errc() || p != text.data() + text.size() || n < 0) return std::nullopt;
    return n;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves the loop's own index onto it, so the next turn
    // does not read the value as an option. The value is taken as it stands, even if it begins
    // with dashes. If none is left, the error is set here and the caller only has to break.
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        cl.error = a + " needs " + what;
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--frames") {
      auto v = value("a number of frames");
      if (!v) break;
      // Frames are counted in 64 bits and 0 is refused, so the count helper, which takes 0 and
      // stops at 32 bits, does not fit here.
      int64_t n = 0;
      auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
      if (ec != std::errc() || p != v->data() + v->size() || n <= 0) {
        cl.error = "--frames needs a positive number, not \"" + *v + "\"";
        break;
      }
      cl.frames = n;
    } else if (a == "--size") {
      auto v = value("a size such as 2340x1080");
      if (!v) break;
      // "2340x1080" splits at index 4 into 2340 and 1080. Without the npos tests a lone "1080"
      // would pass as 1080x1080, since substr(0, npos) and substr(npos + 1) both give the whole
      // text. A second x, as in "640x480x2", stays in the height and makes count refuse it.
      const auto x = v->find('x');
      const auto w = x == std::string::npos ? std::nullopt : count(v->substr(0, x));
      const auto h = x == std::string::npos ? std::nullopt : count(v->substr(x + 1));
      // Below a quarter of the smallest phone nothing can be read; above 8K no device exists.
      if (!w || !h || *w < 320 || *h < 180 || *w > 7680 || *h > 4320) {
        cl.error = "--size needs WIDTHxHEIGHT from 320x180 to 7680x4320, not \"" + *v + "\"";
        break;
      }
      cl.width = *w;
      cl.height = *h;
    } else if (a == "--screenshot") {
      if (auto v = value("a file name"))
        cl.screenshot = *v;
      else
        break;
    } else if (a == "--audio-out") {
      if (auto v = value("a file name"))
        cl.audioOut = *v;
      else
        break;
    } else if (a == "--beat-log") {
      if (auto v = value("a file name"))
        cl.beatLog = *v;
      else
        break;
    } else if (a == "--data-dir") {
      if (auto v = value("a folder"))
        cl.dataDir = *v;
      else
        break;
    } else if (a == "--assets") {
      if (auto v = value("a folder"))
        cl.assetsDir = *v;
      else
        break;
    } else if (a == "--mic-file") {
      if (auto v = value("a WAV file"))
        cl.micFile = *v;
      else
        break;
    } else if (a == "--save-dump") {
      cl.saveDump = true;
    } else if (a == "--stage") {
      auto pack = value("a pack and a level number");
      if (!pack) break;
      // This second call moves the index once more, so "--stage 0 3" uses up three arguments and
      // gives the pair 0 and 3. Whether such a stage exists is not checked here.
      auto level = value("a pack and a level number");
      if (!level) break;
      auto p = count(*pack), n = count(*level);
      if (!p || !n) {
        cl.error = "--stage needs two numbers from 0, not \"" + *pack + " " + *level + "\"";
        break;
      }
      cl.stage = std::pair{*p, *n};
    } else if (a == "--tutorial") {
      auto v = value("a section number");
      if (!v) break;
      auto n = count(*v);
      if (!n) {
        cl.error = "--tutorial needs a section number, not \"" + *v + "\"";
        break;
      }
      cl.tutorial = *n;
    } else if (a == "--daily") {
      auto v = value("a date YYYY-MM-DD");
      if (!v) break;
      // The length is tested first, so that indexes 4 and 7 are within the text. Only the shape is
      // checked: "abcd-ef-gh" passes, and whether the text names a real day is not decided here.
      if (v->size() != 10 || (*v)[4] != '-' || (*v)[7] != '-') {
        cl.error = "--daily needs a date YYYY-MM-DD, not \"" + *v + "\"";
        break;
      }
      cl.daily = *v;
    } else if (a == "--voicemaker") {
      cl.voicemaker = true;
    } else if (a == "--editor") {
      cl.editor = true;
    } else if (a == "--edit") {
      auto v = value("a level name");
      if (!v) break;
      // The name becomes a file name in the data folder: only what the editor itself takes.
      if (!core::EditedLevel::IsValidName(*v)) {
        cl.error = "--edit needs a level name of 1 to 64 letters, digits, \"_\" or \"-\", not \"" + *v + "\"";
        break;
      }
      cl.editLevel = *v;
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--autoplay-stop") {
      auto v = value("a beat number");
      if (!v) break;
      auto n = count(*v);
      if (!n) {
        cl.error = "--autoplay-stop needs a beat number from 0, not \"" + *v + "\"";
        break;
      }
      cl.autoplayStop = *n;
    } else if (a == "--help" || a == "-h") {
      // Help does not end the loop, so a bad argument after it still sets the error along with
      // this flag.
      cl.help = true;
    } else {
      cl.error = "unknown option \"" + a + "\"";
      break;
    }
  }
  // The combinations are checked after the loop, so the order in which options were given does not
  // matter. Presence is counted, not the value: "--stage 0 0" counts as 1, and with "--tutorial 1"
  // the sum is 2 and is refused.
  if (cl.error.empty() && (cl.stage ? 1 : 0) + (cl.tutorial ? 1 : 0) + (cl.daily ? 1 : 0) > 1)
    cl.error = "--stage, --tutorial and --daily name one run; give only one of them";
  if (cl.error.empty() && cl.voicemaker && (cl.stage || cl.tutorial || cl.daily))
    cl.error = "--voicemaker opens the voice maker, not a run";
  // Either editor option conflicts with any run and with the voice maker, and the last term also
  // refuses the two editor options together.
  if (cl.error.empty() && (cl.editor || cl.editLevel) &&
      (cl.stage || cl.tutorial || cl.daily || cl.voicemaker || (cl.editor && cl.editLevel)))
    cl.error = "--editor and --edit open the level editor; give one of them and no run";
  if (cl.error.empty() && cl.autoplay && !cl.stage && !cl.tutorial && !cl.daily)
    cl.error = "--autoplay plays the run named by --stage, --tutorial or --daily";
  // This need not ask for a run itself: --autoplay without one has already set the error above.
  if (cl.error.empty() && cl.autoplayStop && !cl.autoplay) cl.error = "--autoplay-stop goes with --autoplay";
  if (cl.error.empty() && cl.beatLog && !cl.stage && !cl.tutorial && !cl.daily)
    cl.error = "--beat-log logs the run named by --stage, --tutorial or --daily";
  return cl;
}

// The literals join into one string. Nothing ties this list to the branches in Parse, so an option
// added or changed there needs its line edited here too.
std::string CommandLine::Usage() {
  return "usage: brelloq [options]\n"
         "  --headless          no window: dummy video, software rendering, fixed 1/60 s frames\n"
         "  --frames N          stop after N frames\n"
         "  --screenshot FILE   write the last frame as PNG\n"
         "  --size WxH          the window's (or headless picture's) size, 1280x720 by default\n"
         "  --audio-out FILE    write everything the mixer plays to a WAV file (48 kHz stereo)\n"
         "  --beat-log FILE     write a line for every beat the run reports: its frame, the mixer\n"
         "                      sample heard in that frame, the beat and the clock (with --audio-out,\n"
         "                      to measure the beats heard against the beats played)\n"
         "  --data-dir DIR      keep saves and settings in DIR\n"
         "  --assets DIR        read packaged assets from DIR first\n"
         "  --voicemaker        open the music select with its voice maker shown\n"
         "  --editor            open the level editor's menu\n"
         "  --edit LEVEL        open the level editor on that level (the saved copy, else the packaged one)\n"
         "  --mic-file FILE     record from this WAV file in place of the microphone\n"
         "  --save-dump         print the decrypted save of the data folder and exit (writes nothing)\n"
         "  --stage PACK LEVEL  play that stage (both counted from 0)\n"
         "  --tutorial N        play tutorial section N\n"
         "  --daily YYYY-MM-DD  play the daily challenge of that day, at the saved difficulty\n"
         "  --autoplay          a perfect player taps; with --headless the run is played to its end,\n"
         "                      one line tells the outcome, and the exit code is 0 (finished) or 1 (died)\n"
         "  --autoplay-stop BEAT  the perfect player taps no more from that beat on (to reach a death)\n";
}

}  // namespace app
