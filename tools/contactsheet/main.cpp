// Takes screenshots of the game's levels and tiles them into one labelled PNG,
// so every battlefield can be looked at side by side:
//
//   vornhold-contact-sheet --out sheet.png
//
// By default: all twenty levels at the start of play at 1280x720, then five
// of them (one of each land) at 2340x1080 and at 1024x768. Each shot is one
// headless launch of the game on a store of its own in a temporary folder
// (removed afterwards). `--moment FILE` adds script lines (waits, drags,
// taps) between the level's start and its screenshot, to take a busy wave
// instead of the opening.
#include <cairo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program; Launch copies from it into the game's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Size {
  int width = 0, height = 0;
  // This form is what the game's --size is given, and it also ends the labels.
  std::string text() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// `file` stays empty until TakeShots picks the shot's folder; Tile reads the picture from it.
struct Shot {
  int level;
  Size size;
  fs::path file;
  std::string label;
};

// "1-20", "1,9,12" or a mix; every number from 1 to 20.
bool ParseLevels(const std::string& text, std::vector<int>& out) {
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    int from = 0, to = 0;
    char dash = 0, rest = 0;
    // The count tells the form: "7" gives 1 and "1-20" gives 3, while "1-" gives 2 and "1-20x"
    // gives 4, both refused. `rest` is there only to catch trailing characters.
    const int got = std::sscanf(part.c_str(), "%d%c%d%c", &from, &dash, &to, &rest);
    if (got == 1) {
      to = from;
    } else if (!(got == 3 && dash == '-')) {
      return false;
    }
    // With from <= to, checking the two ends keeps the whole range within 1 to 20.
    if (from < 1 || to > 20 || from > to) return false;
    // Repeats are kept: "1,1-2" asks for level 1 twice and makes two shots of it.
    for (int n = from; n <= to; ++n) out.push_back(n);
  }
  return !out.empty();
}

// "1280x720,2340x1080": each side 200 to 4000 pixels.
bool ParseSizes(const std::string& text, std::vector<Size>& out) {
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    Size s;
    char x = 0, rest = 0;
    // As in ParseLevels, `rest` makes a fourth match out of anything after the height, so
    // "1280x720p" is refused.
    if (std::sscanf(part.c_str(), "%d%c%d%c", &s.width, &x, &s.height, &rest) != 3 || x != 'x')
      return false;
    if (s.width < 200 || s.width > 4000 || s.height < 200 || s.height > 4000) return false;
    out.push_back(s);
  }
  return !out.empty();
}

// The level's name and land, from its file, for the label; the number alone
// when the file cannot be read.
std::string Label(const fs::path& data, int level, const Size& size) {
  // Two digits, as in the file names: level 1 is read from level01.json.
  char number[16];
  std::snprintf(number, sizeof number, "%02d", level);
  std::string label = std::string("Level ") + number;
  std::ifstream in(data / "levels" / ("level" + std::string(number) + ".json"));
  const nlohmann::json file = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  // A missing or broken file parses to a discarded value, which is not an object, so this one test
  // covers both.
  if (file.is_object() && file.contains("name") && file["name"].is_string()) {
    label += "  " + file["name"].get<std::string>();
    const auto land = file.find("land");
    // A level file without a land is labelled as meadow.
    label += "  (" +
             (land != file.end() && land->is_string() ? land->get<std::string>() : "meadow") + ")";
  }
  return label + "  " + size.text();
}

// Runs the game on one script; its exit code, or -1 when it could not start.
pid_t Launch(const fs::path& game, const fs::path& work, const Size& size) {
  const std::string script = (work / "shot.vhs").string(),
                    store = (work / "progress.json").string();
  const std::string sizeText = size.text();
  std::vector<std::string> args = {game.string(), "--headless", "--script", script,
                                   "--store",     store,        "--size",   sizeText};
  std::vector<std::string> env = {
      "XDG_DATA_HOME=" + (work / "data").string(), "XDG_CONFIG_HOME=" + (work / "config").string(),
      "XDG_CACHE_HOME=" + (work / "cache").string(), "SDL_AUDIODRIVER=dummy"};
  // The rest of the caller's environment is passed on, without the variables set above, so none
  // appears twice with two values.
  for (char** e = environ; *e; ++e) {
    const std::string_view var(*e);
    if (!var.starts_with("XDG_") && !var.starts_with("SDL_AUDIODRIVER=")) env.emplace_back(var);
  }
  // The pointers lead into the strings of args and env, so neither vector may change before the
  // spawn.
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // Errors go to a file in the shot's own folder, where TakeShots finds them if the launch fails.
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, (work / "errors.txt").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  // posix_spawn returns an error number, not -1, and does not promise a usable pid on failure.
  if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&quiet);
  // The game is still running at this point; TakeShots collects its exit status by this pid.
  return pid;
}

// The screenshot comes last, after the moment's lines, and its path must be the one TakeShots
// stores in the shot. Level is stored one lower than the scene, so level 1 writes 0. The file is
// closed on return, before the game is launched to read it.
void WriteScript(const fs::path& work, int level, const std::string& moment) {
  std::ofstream script(work / "shot.vhs");
  // A player with the common loadout and gems for the special weapon, so
  // every HUD item shows, on Medium.
  script << "frames 2\n"
         << "store set NumberGun string 12469\n"
         << "store set Gems int 7\n"
         << "store set Level int " << level - 1 << "\n"
         << "store set Grade int 2\n"
         << "scene " << level << "\n"
         << "frames 30\n"
         << moment << "\n"
         << "screenshot " << (work / "shot.png").string() << "\n";
}

// Takes the shots, `jobs` launches at a time. False when one failed.
bool TakeShots(const fs::path& game, const fs::path& root, std::vector<Shot>& shots,
               const std::string& moment, int jobs) {
  bool ok = true;
  // Each running game's pid with its index in shots.
  std::vector<std::pair<pid_t, size_t>> running;
  const auto reap = [&] {
    int status = 0;
    // Blocks until some child ends, in whatever order they do.
    const pid_t done = waitpid(-1, &status, 0);
    const auto it = std::find_if(running.begin(), running.end(),
                                 [done](const auto& r) { return r.first == done; });
    if (it == running.end()) return;
    const Shot& shot = shots[it->second];
    // Exit status 0 is not enough: a script can end without leaving a picture, so the file must
    // exist too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !fs::exists(shot.file)) {
      std::ifstream errors(shot.file.parent_path() / "errors.txt");
      std::cerr << "level " << shot.level << " at " << shot.size.text() << " failed:\n"
                << errors.rdbuf() << "\n";
      // One failed shot does not stop the others; each failure is printed and the result is false
      // at the end.
      ok = false;
    }
    running.erase(it);
  };
  for (size_t i = 0; i < shots.size(); ++i) {
    // A folder for each shot keeps games that run side by side from sharing a store, script or
    // picture.
    const fs::path work = root / std::to_string(i);
    fs::create_directories(work);
    WriteScript(work, shots[i].level, moment);
    shots[i].file = work / "shot.png";
    const pid_t pid = Launch(game, work, shots[i].size);
    if (pid < 0) {
      std::cerr << game << " could not be started\n";
      return false;
    }
    // With jobs at 4, the fourth launch makes the loop below wait for one game to end before the
    // fifth is prepared.
    running.emplace_back(pid, i);
    while (static_cast<int>(running.size()) >= jobs) reap();
  }
  while (!running.empty()) reap();
  return ok;
}

struct Section {
  std::string title;
  // Points into main's list of shots, which must not grow while sections are in use.
  std::vector<const Shot*> shots;
};

// Rows of `columns` cells, each shot scaled to `cellHeight` pixels high under
// its label; one titled band per section.
bool Tile(const std::vector<Section>& sections, int cellHeight, int columns, const fs::path& out) {
  constexpr int kGap = 12, kLabel = 26, kTitle = 44;
  // Keeps the shot's proportions, rounded down: at 270 high, 1280x720 is 480 wide, 2340x1080 is
  // 585 and 1024x768 is 360.
  const auto cellWidth = [&](const Shot& s) { return cellHeight * s.size.width / s.size.height; };
  // A first pass only measures, as the surface needs its size up front. Twenty 1280x720 shots in
  // rows of five take 12 + 5 * (480 + 12) = 2472 pixels across and 12 + 44 + 4 * (26 + 270 + 12) =
  // 1288 down. The widest row of any section sets the width.
  int width = 0, height = kGap;
  for (const Section& section : sections) {
    height += kTitle;
    for (size_t i = 0; i < section.shots.size(); i += columns) {
      int row = kGap;
      for (size_t k = i; k < std::min(section.shots.size(), i + columns); ++k)
        row += cellWidth(*section.shots[k]) + kGap;
      width = std::max(width, row);
      height += kLabel + cellHeight + kGap;
    }
  }
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.15);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  bool ok = true;
  // y must advance by the same amounts as height did in the first pass, or the rows would not fit
  // the sheet.
  int y = kGap;
  for (const Section& section : sections) {
    cairo_set_font_size(cr, 26);
    cairo_set_source_rgb(cr, 1, 0.85, 0.4);
    // Cairo places text by its baseline, so the title sits 32 pixels down its 44 pixel band.
    cairo_move_to(cr, kGap, y + 32);
    cairo_show_text(cr, section.title.c_str());
    y += kTitle;
    for (size_t i = 0; i < section.shots.size(); i += columns) {
      int x = kGap;
      for (size_t k = i; k < std::min(section.shots.size(), i + columns); ++k) {
        const Shot& shot = *section.shots[k];
        const int w = cellWidth(shot);
        // The label shrinks to its cell's width.
        cairo_set_font_size(cr, 16);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, shot.label.c_str(), &extents);
        // In a 480 pixel cell 476 are usable; a label 595 wide at size 16 is drawn at 16 * 476 /
        // 595 = 12.8.
        if (extents.x_advance > w - 4) cairo_set_font_size(cr, 16.0 * (w - 4) / extents.x_advance);
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.95);
        cairo_move_to(cr, x + 2, y + 19);
        cairo_show_text(cr, shot.label.c_str());
        cairo_surface_t* picture = cairo_image_surface_create_from_png(shot.file.c_str());
        // Cairo returns a surface in an error state, not null, when the PNG cannot be read.
        if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
          cairo_save(cr);
          // Moving before scaling keeps x and y in sheet pixels. The save and restore around it
          // keep both from carrying over to the next cell.
          cairo_translate(cr, x, y + kLabel);
          cairo_scale(cr, static_cast<double>(w) / shot.size.width,
                      static_cast<double>(cellHeight) / shot.size.height);
          cairo_set_source_surface(cr, picture, 0, 0);
          cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
          cairo_paint(cr);
          cairo_restore(cr);
        } else {
          // The cell stays blank under its label and the sheet is still written, but the result is
          // false.
          ok = false;
        }
        cairo_surface_destroy(picture);
        x += w + kGap;
      }
      y += kLabel + cellHeight + kGap;
    }
  }
  cairo_destroy(cr);
  const cairo_status_t written = cairo_surface_write_to_png(sheet, out.c_str());
  cairo_surface_destroy(sheet);
  if (written != CAIRO_STATUS_SUCCESS) {
    std::cerr << out << ": cannot be written: " << cairo_status_to_string(written) << "\n";
    return false;
  }
  return ok;
}

}  // namespace

// Returns 2 when the levels, the sizes or the moment file cannot be used, and 1 when the temporary
// folder, a shot or the sheet fails.
int main(int argc, char** argv) {
  CLI::App app{"Screenshots of the game's levels, tiled into one labelled PNG."};
  // When argv[0] has no folder in it, this is a bare "vornhold", looked for in the current folder.
  fs::path game = fs::path(argv[0]).parent_path() / "vornhold", out = "contact-sheet.png";
  fs::path data = "data", momentFile;
  std::string levelsText = "1-20", sizesText = "1280x720";
  std::string detailText = "1,9,12,16,20", detailSizesText = "2340x1080,1024x768";
  int cellHeight = 270, columns = 5, jobs = 4;
  app.add_option("--game", game, "the game binary (default: vornhold beside this tool)");
  app.add_option("--out", out, "the sheet to write (default contact-sheet.png)");
  app.add_option("--data", data, "the game data, for the levels' names (default data)");
  app.add_option("--levels", levelsText, "levels of the main section, as 1-20 or 1,4,9");
  app.add_option("--sizes", sizesText, "screen sizes of the main section, as 1280x720,...");
  app.add_option("--detail-levels", detailText, "levels of the other screen sizes (\"\": none)");
  app.add_option("--detail-sizes", detailSizesText, "the other screen sizes");
  app.add_option("--moment", momentFile,
                 "script lines run after the level's start, before the screenshot");
  app.add_option("--cell-height", cellHeight, "pixels of each shot's height on the sheet")
      ->check(CLI::Range(90, 1080));
  app.add_option("--columns", columns, "shots in a row")->check(CLI::Range(1, 20));
  app.add_option("--jobs", jobs, "launches at a time (default 4)")->check(CLI::Range(1, 8));
  // Returns from main by itself on a bad option and after --help.
  CLI11_PARSE(app, argc, argv);

  std::vector<int> levels, detail;
  std::vector<Size> sizes, detailSizes;
  // An empty --detail-levels is allowed and leaves `detail` empty; an empty --levels is refused.
  if (!ParseLevels(levelsText, levels) ||
      (!detailText.empty() && !ParseLevels(detailText, detail))) {
    std::cerr << "levels are numbers from 1 to 20, as 1-20 or 1,4,9\n";
    return 2;
  }
  // Without detail levels the detail sizes are not parsed, so detailSizes stays empty and no
  // detail section is made.
  if (!ParseSizes(sizesText, sizes) ||
      (!detail.empty() && !ParseSizes(detailSizesText, detailSizes))) {
    std::cerr << "sizes are WIDTHxHEIGHT, 200 to 4000 pixels a side, as 1280x720,2340x1080\n";
    return 2;
  }
  std::string moment;
  if (!momentFile.empty()) {
    std::ifstream in(momentFile);
    if (!in) {
      std::cerr << momentFile << ": cannot be read\n";
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    moment = text.str();
  }

  // Main shots first, then detail ones, size by size. The defaults give 20 + 2 * 5 = 30.
  std::vector<Shot> shots;
  for (const Size& size : sizes)
    for (int level : levels) shots.push_back({level, size, {}, Label(data, level, size)});
  for (const Size& size : detailSizes)
    for (int level : detail) shots.push_back({level, size, {}, Label(data, level, size)});
  // mkdtemp writes the name it picked over the Xs, so this has to be a writable array.
  char pattern[] = "/tmp/vh-contact-sheet-XXXXXX";
  if (!mkdtemp(pattern)) {
    std::cerr << "no temporary folder: " << std::strerror(errno) << "\n";
    return 1;
  }
  const fs::path root = pattern;
  const bool taken = TakeShots(game, root, shots, moment, jobs);
  std::vector<Section> sections;
  const std::string when =
      momentFile.empty() ? "the start of play" : momentFile.filename().string();
  // Walks shots in the order they were added above, so these loops must nest the same way.
  // Pointers are taken only now, since adding a shot could move the others.
  size_t next = 0;
  for (const Size& size : sizes) {
    sections.push_back({size.text() + ": " + when, {}});
    for (size_t i = 0; i < levels.size(); ++i) sections.back().shots.push_back(&shots[next++]);
  }
  for (const Size& size : detailSizes) {
    sections.push_back({size.text() + ": " + when, {}});
    for (size_t i = 0; i < detail.size(); ++i) sections.back().shots.push_back(&shots[next++]);
  }
  // No sheet is drawn unless every shot was taken. Tile reads the pictures from root, so the
  // folder can go only after it.
  const bool tiled = taken && Tile(sections, cellHeight, columns, out);
  fs::remove_all(root);
  if (!tiled) return 1;
  std::cout << out.string() << ": " << shots.size() << " shots\n";
  return 0;
}
