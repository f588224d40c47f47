// Measures from outside whether the beats a run reports are the beats a player hears. The mix a
// headless run wrote (--audio-out) is cross-correlated with the song's cut files, which finds the
// sample each cut begins on and so places every beat as the music plays it; the run's beat log
// (--beat-log) places every beat where the run reported it: the frame's sample less how far the
// clock had run past the beat. Prints how far the two lie apart, and how late the frame that
// reports a beat comes after it is heard; fails when a beat lies further apart than the bound or
// too few cuts are found.
//
// usage: beat_alignment [--bpm B] [--max-ms M] [--min-cuts N] MIX.wav BEAT_LOG CUT_FOLDER...
// Each CUT_FOLDER holds the cut files of one layer of the song, in ring order by name.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

constexpr int kRate = 48000;
constexpr int kTemplate = kRate / 4;  // the first quarter second of a cut is what is looked for
constexpr int kSearch = kRate / 5;    // up to 200 ms either side of where the run reported it
constexpr int kCoarse = 4;            // the first search runs on every fourth sample
constexpr double kMatch = 0.6;        // the least correlation that counts as the cut found

struct Reported {
  long long frame = 0;
  double frameSample = 0;  // the sample of the mix heard in the frame that reported the beat
  int beat = 0;
  double sample = 0;  // where the run placed the beat: frameSample less (clock - beat time)
};

std::vector<float> Mono(const engine::AudioClip& clip) {
  const auto& data = clip.buffer()->data;
  const int ch = clip.channels();
  std::vector<float> out(static_cast<size_t>(clip.samples()));
  for (size_t i = 0; i < out.size(); ++i) {
    float sum = 0;
    for (int c = 0; c < ch; ++c) sum += data[i * static_cast<size_t>(ch) + static_cast<size_t>(c)];
    out[i] = sum / static_cast<float>(ch);
  }
  return out;
}

std::vector<float> Load(const std::filesystem::path& path) {
  std::string error;
  auto clip = engine::AudioClip::LoadFile(path, &error);
  if (!clip) {
    std::fprintf(stderr, "beat_alignment: %s: %s\n", path.c_str(), error.c_str());
    std::exit(2);
  }
  if (clip->frequency() != kRate) {
    std::fprintf(stderr, "beat_alignment: %s is not at 48000 Hz\n", path.c_str());
    std::exit(2);
  }
  return Mono(*clip);
}

std::vector<float> Decimate(const std::vector<float>& v) {
  std::vector<float> out(v.size() / kCoarse);
  for (size_t i = 0; i < out.size(); ++i) {
    float sum = 0;
    for (int k = 0; k < kCoarse; ++k) sum += v[i * kCoarse + static_cast<size_t>(k)];
    out[i] = sum;
  }
  return out;
}

// The normalised correlation of `t` with `mix` from `at` on (0 where `t` does not fit).
double Correlation(const std::vector<float>& mix, const std::vector<float>& t, long long at) {
  if (at < 0 || at + static_cast<long long>(t.size()) > static_cast<long long>(mix.size())) return 0;
  double xy = 0, xx = 0, yy = 0;
  const float* m = mix.data() + at;
  for (size_t i = 0; i < t.size(); ++i) {
    xy += static_cast<double>(m[i]) * t[i];
    xx += static_cast<double>(m[i]) * m[i];
    yy += static_cast<double>(t[i]) * t[i];
  }
  return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
}

struct Found {
  long long start = 0;
  double correlation = 0;
};

// Where the template begins in the mix near `expected`: the best lag on every fourth sample,
// then every sample around it.
Found Search(const std::vector<float>& mix, const std::vector<float>& mix4, const std::vector<float>& t,
             const std::vector<float>& t4, double expected) {
  Found best;
  const long long centre = std::llround(expected / kCoarse);
  for (long long lag = centre - kSearch / kCoarse; lag <= centre + kSearch / kCoarse; ++lag) {
    const double c = Correlation(mix4, t4, lag);
    if (c > best.correlation) best = {lag * kCoarse, c};
  }
  Found fine = best;
  for (long long at = best.start - 2 * kCoarse; at <= best.start + 2 * kCoarse; ++at) {
    const double c = Correlation(mix, t, at);
    if (c > fine.correlation) fine = {at, c};
  }
  return fine;
}

std::vector<Reported> ReadLog(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "beat_alignment: cannot read %s\n", path.c_str());
    std::exit(2);
  }
  std::vector<Reported> out;
  std::string line;
  long long recordingFrom = 0;  // the mix's first frame is this mixer sample
  while (std::getline(in, line)) {
    if (std::sscanf(line.c_str(), "recording from sample %lld", &recordingFrom) == 1) continue;
    Reported r;
    double at = 0, clock = 0;
    if (std::sscanf(line.c_str(), "frame %lld sample %lf beat %d at %lf clock %lf", &r.frame, &r.frameSample,
                    &r.beat, &at, &clock) != 5)
      continue;
    r.frameSample -= static_cast<double>(recordingFrom);
    r.sample = r.frameSample - (clock - at) * kRate;
    out.push_back(r);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  double bpm = 177, maxMs = 1;
  int minCuts = 1;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--bpm" && i + 1 < argc) {
      bpm = std::atof(argv[++i]);
    } else if (a == "--max-ms" && i + 1 < argc) {
      maxMs = std::atof(argv[++i]);
    } else if (a == "--min-cuts" && i + 1 < argc) {
      minCuts = std::atoi(argv[++i]);
    } else {
      args.push_back(a);
    }
  }
  if (args.size() < 3 || bpm <= 0) {
    std::fprintf(
        stderr,
        "usage: beat_alignment [--bpm B] [--max-ms M] [--min-cuts N] MIX.wav BEAT_LOG CUT_FOLDER...\n");
    return 2;
  }
  const auto mix = Load(args[0]);
  const auto mix4 = Decimate(mix);
  const auto reported = ReadLog(args[1]);
  // layers[l][n]: the first quarter second of cut n + 1 of layer l, and its decimated twin.
  std::vector<std::vector<std::pair<std::vector<float>, std::vector<float>>>> layers;
  for (size_t f = 2; f < args.size(); ++f) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(args[f]))
      if (e.path().extension() == ".wav") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    auto& cuts = layers.emplace_back();
    for (const auto& file : files) {
      auto cut = Load(file);
      cut.resize(std::min<size_t>(cut.size(), kTemplate));
      cuts.emplace_back(cut, Decimate(cut));
    }
    if (cuts.empty()) {
      std::fprintf(stderr, "beat_alignment: no cut files in %s\n", args[f].c_str());
      return 2;
    }
  }
  const double beatSamples = 60.0 * kRate / bpm;

  // Each cut begins on beat 8k + 1; find it in the mix near where the run reported that beat.
  std::map<int, long long> cutStart;  // k -> sample
  int boundaries = 0;
  for (const auto& r : reported) {
    if (r.beat < 1 || (r.beat - 1) % 8 != 0) continue;
    const int k = (r.beat - 1) / 8;
    ++boundaries;
    Found best;
    for (const auto& cuts : layers) {
      const auto& [t, t4] = cuts[static_cast<size_t>(k) % cuts.size()];
      const Found f = Search(mix, mix4, t, t4, r.sample);
      if (f.correlation > best.correlation) best = f;
    }
    if (best.correlation >= kMatch) cutStart[k] = best.start;
  }

  int compared = 0;
  double worst = 0, sum = 0, lateMin = 1e9, lateMax = -1e9;
  for (const auto& r : reported) {
    if (r.beat < 1) continue;
    const int k = (r.beat - 1) / 8;
    const auto it = cutStart.find(k);
    if (it == cutStart.end()) continue;
    const double heard = static_cast<double>(it->second) + std::round((r.beat - 1 - 8 * k) * beatSamples);
    const double apart = (r.sample - heard) / kRate * 1000.0;
    const double late = (r.frameSample - heard) / kRate * 1000.0;
    ++compared;
    sum += apart;
    worst = std::max(worst, std::abs(apart));
    lateMin = std::min(lateMin, late);
    lateMax = std::max(lateMax, late);
  }
  std::printf("cuts found in the mix: %zu of %d; beats compared: %d\n", cutStart.size(), boundaries,
              compared);
  if (compared == 0) {
    std::printf("FAIL: no beat could be compared\n");
    return 1;
  }
  std::printf("reported - heard: mean %+.3f ms, largest %.3f ms (bound %.3f ms)\n", sum / compared, worst,
              maxMs);
  std::printf("the frame reporting a beat sounds %+.1f to %+.1f ms after the beat is heard\n", lateMin,
              lateMax);
  if (static_cast<int>(cutStart.size()) < minCuts) {
    std::printf("FAIL: fewer than %d cuts found\n", minCuts);
    return 1;
  }
  if (worst > maxMs) {
    std::printf("FAIL: a beat is reported more than %.3f ms from where it is heard\n", maxMs);
    return 1;
  }
  return 0;
}
