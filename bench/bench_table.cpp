// Gathers what `make bench` measured into one table: the figure, ours, the reference where there
// is one (Box2D's sensors for the trigger physics, real time for the simulator), the ratio
// reference / ours, and the goal the figure is held to.
//
//   bench_table RESULTS...    Google Benchmark JSON files (--benchmark_out), and the JSON lines
//                             of `vornhold sim --all` in a file ending in .jsonl
//
// With repetitions, the median of each benchmark is shown.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Row {
  std::string figure, ours, reference, ratio, goal;
};

struct Measured {
  double seconds = 0;
  nlohmann::json entry;
};

// Google Benchmark writes a figure it cannot work out (the spread of a counter that is always 0)
// as a bare NaN, Infinity or -Infinity, which JSON has no word for: those become null, outside
// strings only, and the rest of the file is read as it is.
std::string WithoutBareNonNumbers(const std::string& text) {
  static const std::string_view kWords[] = {"-Infinity", "Infinity", "-NaN", "NaN",
                                            "-inf",      "inf",      "-nan", "nan"};
  const auto isWordChar = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
  };
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      out += c;
      if (c == '\\' && i + 1 < text.size()) {
        out += text[++i];
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') inString = true;
    bool replaced = false;
    if (i == 0 || !isWordChar(text[i - 1])) {
      for (std::string_view word : kWords) {
        const size_t end = i + word.size();
        if (text.compare(i, word.size(), word) == 0 &&
            (end == text.size() || !isWordChar(text[end]))) {
          out += "null";
          i = end - 1;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += c;
  }
  return out;
}

// A number of an entry, or `fallback` when it is missing or not a number (null, from NaN).
double Number(const nlohmann::json& entry, const char* key, double fallback = 0) {
  const auto it = entry.find(key);
  return it != entry.end() && it->is_number() ? it->get<double>() : fallback;
}

double Seconds(const nlohmann::json& entry) {
  const std::string unit = entry.value("time_unit", "ns");
  const double scale = unit == "s" ? 1 : unit == "ms" ? 1e-3 : unit == "us" ? 1e-6 : 1e-9;
  return Number(entry, "real_time") * scale;
}

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Time(double seconds) {
  if (seconds >= 1) return Format("%.2f s", seconds);
  if (seconds >= 1e-3) return Format("%.3f ms", seconds * 1e3);
  return Format("%.1f us", seconds * 1e6);
}

std::string Ratio(double value) {
  return Format(value >= 100 ? "%.0fx" : "%.1fx", value);
}

// The benchmarks of one file by run name, medians preferred over single runs.
std::vector<std::pair<std::string, Measured>> ReadBenchmarks(const nlohmann::json& file) {
  std::vector<std::pair<std::string, Measured>> out;
  std::map<std::string, size_t> at;
  for (const nlohmann::json& entry : file.value("benchmarks", nlohmann::json::array())) {
    const std::string name = entry.value("run_name", entry.value("name", ""));
    const bool aggregate = entry.value("run_type", "") == "aggregate";
    if (aggregate && entry.value("aggregate_name", "") != "median") continue;
    auto found = at.find(name);
    if (found == at.end()) {
      at[name] = out.size();
      out.push_back({name, {Seconds(entry), entry}});
    } else if (aggregate) {
      out[found->second].second = {Seconds(entry), entry};
    }
  }
  return out;
}

void AddBenchmarks(const std::string& bench, const nlohmann::json& file, std::vector<Row>& rows) {
  const auto benchmarks = ReadBenchmarks(file);
  std::map<std::string, Measured> byName(benchmarks.begin(), benchmarks.end());
  for (const auto& [name, m] : benchmarks) {
    int a = 0, b = 0;
    if (name.starts_with("Box2D/")) continue;  // shown beside the trigger world
    if (std::sscanf(name.c_str(), "TriggerWorld/enemies:%d/ranges:%d", &a, &b) == 2) {
      const double steps = Number(m.entry, "stepsPerRun");
      Row row{"trigger physics, " + std::to_string(a) + " enemies, " + std::to_string(b) +
                  " ranges, per step",
              Time(m.seconds / (steps > 0 ? steps : 1)), "", "", a == 2000 ? ">= 50x" : ""};
      auto reference = byName.find("Box2D/" + name.substr(std::string("TriggerWorld/").size()));
      if (reference != byName.end()) {
        row.reference = "Box2D " + Time(reference->second.seconds / (steps > 0 ? steps : 1));
        row.ratio = Ratio(reference->second.seconds / m.seconds);
      }
      rows.push_back(row);
    } else if (std::sscanf(name.c_str(), "Step/%d", &a) == 1) {
      rows.push_back({"battle step, " + std::to_string(a) + " enemies (" +
                          Format("%.0f", Number(m.entry, "towersFiring")) +
                          " of 60 towers firing, " +
                          Format("%.0f", Number(m.entry, "projectiles")) + " projectiles)",
                      Time(m.seconds), "", "", a == 2000 ? "<= 1 ms" : ""});
    } else if (std::sscanf(name.c_str(), "RecordTick/input:%d", &a) == 1) {
      rows.push_back({std::string("level journal, a tick ") +
                          (a ? "with a pointer move (written at once)" : "without input"),
                      Time(m.seconds), "", "", "<= 10 us"});
    } else if (name == "SyncMark") {
      rows.push_back({"level journal, the once-a-second mark, written and synced to the disk",
                      Time(m.seconds), "", "", "<= 5 ms"});
    } else if (name.starts_with("CampaignReplays")) {
      rows.push_back({"level journal, bytes per minute of play (the built-in player, " +
                          Format("%.0f", Number(m.entry, "minutesOfPlay")) + " min)",
                      Format("%.0f B", Number(m.entry, "bytesPerMinute")), "", "", ""});
      rows.push_back({"Continue: the longest level (" +
                          Format("%.1f", Number(m.entry, "longestLevelMinutes")) +
                          " min) played back unseen",
                      Time(Number(m.entry, "longestPlaybackSeconds")),
                      "real time " + Format("%.0f s", Number(m.entry, "longestLevelMinutes") * 60),
                      Ratio(Number(m.entry, "longestLevelMinutes") * 60 /
                            std::max(1e-9, Number(m.entry, "longestPlaybackSeconds"))),
                      "<= 2 s"});
    } else {
      rows.push_back({bench + " " + name, Time(m.seconds), "", "", ""});
    }
  }
}

// Every run of `sim --all`: game seconds played against the wall seconds they took. A line
// {"commandSeconds": S} (make bench adds it) is the whole command's time, the campaign pass that
// prepares each level's store included, and is what the game seconds are held against; without
// it the runs' own times are summed.
void AddSimulator(std::ifstream& in, std::vector<Row>& rows) {
  double game = 0, wall = 0, command = 0;
  int runs = 0;
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json run = nlohmann::json::parse(line, nullptr, false);
    if (run.is_object() && run.contains("commandSeconds") && run["commandSeconds"].is_number())
      command = run["commandSeconds"].get<double>();
    if (!run.is_object() || !run.contains("gameSeconds") || !run.contains("wallSeconds")) continue;
    game += run["gameSeconds"].get<double>();
    wall += run["wallSeconds"].get<double>();
    ++runs;
  }
  if (command > 0) wall = command;
  if (runs == 0 || wall <= 0) return;
  rows.push_back({"sim --all" + std::string(command > 0 ? " (whole command), " : ", ") +
                      std::to_string(runs) + " runs, " + Format("%.0f", game) + " s of play",
                  Time(wall), "real time " + Format("%.0f s", game), Ratio(game / wall),
                  ">= 5000x"});
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Row> rows;
  for (int i = 1; i < argc; ++i) {
    const std::string path = argv[i];
    std::ifstream in(path);
    if (!in) {
      std::fprintf(stderr, "bench_table: cannot read %s\n", path.c_str());
      return 1;
    }
    if (path.ends_with(".jsonl")) {
      AddSimulator(in, rows);
      continue;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const nlohmann::json file = nlohmann::json::parse(WithoutBareNonNumbers(text), nullptr, false);
    if (file.is_discarded()) {
      std::fprintf(stderr, "bench_table: %s is not JSON\n", path.c_str());
      return 1;
    }
    const size_t slash = path.find_last_of('/');
    std::string bench = path.substr(slash == std::string::npos ? 0 : slash + 1);
    bench = bench.substr(0, bench.find('.'));
    AddBenchmarks(bench, file, rows);
  }
  const Row header{"figure", "ours", "reference", "reference / ours", "goal"};
  size_t width[5] = {};
  auto widen = [&](const Row& r) {
    const std::string* cells[] = {&r.figure, &r.ours, &r.reference, &r.ratio, &r.goal};
    for (size_t c = 0; c < 5; ++c) width[c] = std::max(width[c], cells[c]->size());
  };
  widen(header);
  for (const Row& r : rows) widen(r);
  auto print = [&](const Row& r) {
    std::printf("%-*s  %*s  %*s  %*s  %s\n", static_cast<int>(width[0]), r.figure.c_str(),
                static_cast<int>(width[1]), r.ours.c_str(), static_cast<int>(width[2]),
                r.reference.c_str(), static_cast<int>(width[3]), r.ratio.c_str(), r.goal.c_str());
  };
  print(header);
  for (const Row& r : rows) print(r);
  return 0;
}
