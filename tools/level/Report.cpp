// report OUT_DIR [FILES]: a static page of the levels with their pictures,
// the probe's figures and which part kinds the levels use.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Commands.h"
#include "Coverage.h"
#include "LevelSource.h"
#include "Probe.h"
#include "ReportPictures.h"

namespace qv::level {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "report OUT_DIR [--jobs N] [--shortcuts K] [--seed S] [FILES]";
// The report's default is 2000 shortcut arrangements, ten times the probe command's 200.
constexpr int kReportShortcuts = 2000;

// Used for text and attribute values alike. Each newline becomes a <br> line break.
std::string Html(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '<') {
      r += "&lt;";
    } else if (c == '>') {
      r += "&gt;";
    } else if (c == '&') {
      r += "&amp;";
    } else if (c == '\n') {
      r += "<br>";
    } else {
      r += c;
    }
  }
  return r;
}

// A kind without a name shows as "?". Hyphens become spaces, so "a-b" reads "a b".
std::string KindLabel(int kind) {
  std::string name = KindName(kind) ? KindName(kind) : "?";
  for (char& c : name) c = c == '-' ? ' ' : c;
  return name;
}

// The icon file icon-K.png is written into the output directory by RunReport for every kind.
std::string Icon(int kind) {
  return "<img class=\"icon\" src=\"icon-" + std::to_string(kind) + ".png\" alt=\"\">";
}

constexpr const char* kStyle = R"(<style>
body { font-family: sans-serif; margin: 1.5em; background: #f4f4f0; color: #222; }
section { background: #fff; border: 1px solid #ccc; padding: 0.8em 1.2em; margin-bottom: 1.5em; }
h2 { margin: 0.2em 0; } .task { margin: 0.2em 0 0.8em; color: #444; }
.pictures { display: flex; gap: 1em; flex-wrap: wrap; }
figure { margin: 0; } figure img { width: 240px; height: 320px; image-rendering: pixelated;
  border: 1px solid #888; } figcaption { font-size: 0.85em; text-align: center; }
.icon { height: 24px; vertical-align: middle; margin-right: 0.3em; }
table { border-collapse: collapse; margin-top: 0.6em; }
td, th { border: 1px solid #ccc; padding: 0.15em 0.5em; text-align: left; font-size: 0.9em; }
.ok { color: #17702a; font-weight: bold; } .fail { color: #b01818; font-weight: bold; }
</style>)";

// One per input file, filled at the file's index by the ProbeFiles callback. error is set when the
// pictures could not be drawn.
struct LevelPage {
  std::string name;
  LevelPictures pictures;
  ProbeResult probe;
  LevelContents contents;
  std::string error;
};

// binCounts is indexed by kind from 0 to kKindCount-1; kinds with a zero count are left out.
void WriteBin(std::ostream& out, const LevelPictures& p) {
  out << "<p><b>Bin:</b> ";
  for (int k = 0; k < kKindCount; ++k) {
    if (p.binCounts[k] == 0) continue;
    out << Icon(k) << Html(KindLabel(k)) << " &times; " << p.binCounts[k] << "&nbsp;&nbsp; ";
  }
  out << "</p>\n";
}

void WriteFigures(std::ostream& out, const ProbeResult& r) {
  const std::vector<std::string> problems = Problems(r);
  // The margin is limit minus the solving tick, only when the level solved. Solved at 340 of 400
  // gives margin 60; unsolved gives 0. "Placeable" means the placement list is empty.
  out << "<table><tr><th>solved</th><td>tick " << r.solvedTick << " of " << r.limit << " (margin "
      << (r.solvedTick > 0 ? r.limit - r.solvedTick : 0) << ")</td></tr>\n"
      << "<tr><th>without the bin</th><td>"
      << (r.bareTick > 0 ? "met at tick " + std::to_string(r.bareTick) : std::string("not met"))
      << "</td></tr>\n<tr><th>placeable</th><td>" << (r.placement.empty() ? "yes" : "no")
      << "</td></tr>\n";
  // For example, 3 solving out of 200 gives "3 of 200 (1.50%)".
  char rate[64];
  std::snprintf(rate, sizeof rate, "%d of %d (%.2f%%)", r.shortcutsSolved, r.shortcutsTried,
                100.0 * r.ShortcutRate());
  // Seconds are truncated to tenths, not rounded: 2.37 becomes 23, then 2.3.
  out << "<tr><th>shortcuts</th><td>" << rate << "</td></tr>\n<tr><th>probe time</th><td>"
      << static_cast<int>(r.seconds * 10) / 10.0 << " s</td></tr>\n<tr><th>verdict</th><td class=\""
      << (problems.empty() ? "ok\">meets every target" : "fail\">misses") << "</td></tr></table>\n";
  out << "<table><tr><th>free part</th><th>needed</th><th>nudged &plusmn;2</th>"
         "<th>nudged &plusmn;4</th></tr>\n";
  for (const PartFigures& p : r.parts) {
    // Rope kinds show "tied" in place of nudge percentages.
    const bool tie = p.kind == kKindRope || p.kind == kKindLoopRope;
    out << "<tr><td>" << Icon(p.kind) << Html(p.Name()) << "</td><td>"
        << (p.needed ? "yes" : (p.decoy ? "no (decoy)" : "NO")) << "</td><td>"
        << (tie ? "tied"
                : std::to_string(p.near.Percent()) + "% of " + std::to_string(p.near.tried))
        << "</td><td>"
        << (tie ? "tied" : std::to_string(p.far.Percent()) + "% of " + std::to_string(p.far.tried))
        << "</td></tr>\n";
  }
  out << "</table>\n";
  if (problems.empty()) return;
  out << "<ul>";
  for (const std::string& p : problems) out << "<li class=\"fail\">" << Html(p) << "</li>";
  out << "</ul>\n";
}

// The first line of the picture text is the title and the rest is the task; with no newline
// everything is title and the task is empty. A page with an error closes its section after the
// task, with no pictures or figures.
void WriteLevel(std::ostream& out, const LevelPage& page) {
  const std::string& text = page.pictures.text;
  const std::size_t nl = text.find('\n');
  const std::string title = text.substr(0, nl);
  const std::string task = nl == std::string::npos ? std::string() : text.substr(nl + 1);
  out << "<section id=\"" << Html(page.name) << "\"><h2>" << Html(page.name) << " &mdash; "
      << Html(title) << "</h2>\n<p class=\"task\">" << Html(task) << "</p>\n";
  if (!page.error.empty()) {
    out << "<p class=\"fail\">" << Html(page.error) << "</p></section>\n";
    return;
  }
  const std::string& n = page.name;
  // The file names repeat the dir/name prefix that RunReport gave DrawLevelPictures, with -start,
  // -solution and -solved suffixes.
  out << "<div class=\"pictures\">"
      << "<figure><img src=\"" << n << "-start.png\" alt=\"\"><figcaption>at the start "
      << "(task objects framed)</figcaption></figure>"
      << "<figure><img src=\"" << n << "-solution.png\" alt=\"\"><figcaption>the solution in place"
      << "</figcaption></figure>"
      << "<figure><img src=\"" << n << "-solved.png\" alt=\"\"><figcaption>tick "
      << page.pictures.solvedTick << " of " << page.probe.limit
      << ": the task is met</figcaption></figure></div>\n";
  WriteBin(out, page.pictures);
  WriteFigures(out, page.probe);
  out << "</section>\n";
}

// The links target the section ids that WriteLevel sets from page names. With no levels it gives a
// dash.
std::string LevelLinks(const std::vector<LevelPage>& pages, const std::vector<int>& at) {
  std::string s;
  for (int i : at) {
    const std::string& n = pages[static_cast<std::size_t>(i)].name;
    s += "<a href=\"#" + Html(n) + "\">" + Html(n) + "</a> ";
  }
  return s.empty() ? "&mdash;" : s;
}

// Contents are collected in page order, so the level indices in each KindCoverage list are page
// indices, which LevelLinks relies on.
void WriteCoverage(std::ostream& out, const std::vector<LevelPage>& pages) {
  std::vector<LevelContents> levels;
  for (const LevelPage& p : pages) levels.push_back(p.contents);
  const std::vector<KindCoverage> table = TallyCoverage(levels);
  out << "<section><h2>Part coverage</h2>\n<p>Rules: every placeable kind in the scene of at "
         "least "
      << kCoverageSceneLevels << " levels and in the bin of at least " << kCoverageBinLevels
      << "; every goal a part offers the task of at least one level.</p>\n"
         "<table><tr><th>part</th><th>levels with it in the scene</th><th>levels with it in "
         "the bin</th><th>goals and the levels whose task they are</th></tr>\n";
  for (const KindCoverage& c : table) {
    out << "<tr><td>" << Icon(c.kind) << Html(KindLabel(c.kind)) << "</td><td>"
        << c.sceneLevels.size() << "</td><td>" << c.binLevels.size() << "</td><td>";
    // One line per goal index, labelled by GoalName, listing the levels whose task uses that goal.
    for (std::size_t g = 0; g < c.goalLevels.size(); ++g) {
      out << Html(GoalName(c.kind, static_cast<int>(g))) << ": "
          << LevelLinks(pages, c.goalLevels[g]) << "<br>";
    }
    out << "</td></tr>\n";
  }
  out << "</table>\n";
  const std::vector<std::string> problems = CoverageProblems(table);
  // When there are problems the list is opened here and closed after the items.
  out << (problems.empty() ? "<p class=\"ok\">Every coverage rule holds.</p>" : "<ul>");
  for (const std::string& p : problems) out << "<li class=\"fail\">" << Html(p) << "</li>";
  out << (problems.empty() ? "" : "</ul>") << "</section>\n";
}

// Returns the stream state after every write, so failing to open index.html or any failed write
// gives false.
bool WritePage(const std::string& dir, const std::vector<LevelPage>& pages,
               const ProbeOptions& options) {
  std::ofstream out(dir + "/index.html", std::ios::binary);
  out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Quirkvale levels</title>"
      << kStyle << "</head><body>\n<h1>Quirkvale levels</h1>\n<p>" << pages.size()
      << " levels. Each is probed with " << options.shortcuts
      << " random arrangements of its bin (seed " << options.seed
      << "). Targets: every free part still solves after at least " << kRobustTargetPercent
      << "% of its one-pixel nudges; at most 1% of random arrangements solve.</p>\n";
  for (const LevelPage& p : pages) WriteLevel(out, p);
  WriteCoverage(out, pages);
  out << "</body></html>\n";
  return static_cast<bool>(out);
}

}  // namespace

int RunReport(const Args& argsIn) {
  Args args = argsIn;
  // The defaults are 1 job, kReportShortcuts and seed 1.
  std::string jobsText = "1", shortcutsText = std::to_string(kReportShortcuts), seedText = "1";
  TakeOption(&args, "--jobs", &jobsText);
  TakeOption(&args, "--shortcuts", &shortcutsText);
  TakeOption(&args, "--seed", &seedText);
  ProbeOptions options;
  // atoi and strtoull turn non-numbers into 0, so a bad --jobs fails the jobs < 1 check and a bad
  // --seed becomes seed 0.
  const int jobs = std::atoi(jobsText.c_str());
  options.shortcuts = std::atoi(shortcutsText.c_str());
  options.seed = std::strtoull(seedText.c_str(), nullptr, 10);
  if (args.empty() || HasUnknownOption(args) || jobs < 1 || options.shortcuts < 0) {
    return Usage(kUsage);
  }
  const std::string dir = args[0];
  std::vector<std::string> files(args.begin() + 1, args.end());
  if (files.empty()) files = ShippedFiles(false);
  std::error_code ec;
  // The error_code overload does not throw. A directory that cannot be made shows up later, when
  // the page cannot be written.
  fs::create_directories(dir, ec);
  std::vector<LevelPage> pages(files.size());
  // Runs per result as it arrives: prints the summary, stores the probe, and draws pictures under
  // dir/name. A picture error is prefixed with the level name. An error from ReadContents is
  // dropped, leaving whatever contents were read.
  auto each = [&](const ProbeResult& r, int i) {
    std::printf("%s\n", SummaryLine(r).c_str());
    std::fflush(stdout);
    LevelPage& page = pages[static_cast<std::size_t>(i)];
    page.probe = r;
    page.name = r.name;
    if (!DrawLevelPictures(files[static_cast<std::size_t>(i)], r.limit, dir + "/" + r.name,
                           &page.pictures, &page.error)) {
      page.error = r.name + ": " + page.error;
    }
    std::string error;
    ReadContents(files[static_cast<std::size_t>(i)], &page.contents, &error);
  };
  // The returned results are not needed, since the callback already stored each one in its page.
  ProbeFiles(files, options, jobs, each);
  // Icons are written for every kind, not only the kinds the levels use.
  for (int k = 0; k < kKindCount; ++k)
    WriteKindIcon(k, dir + "/icon-" + std::to_string(k) + ".png");
  if (!WritePage(dir, pages, options)) {
    std::fprintf(stderr, "%s: cannot write the page\n", dir.c_str());
    return 1;
  }
  std::printf("wrote %s/index.html\n", dir.c_str());
  return 0;
}

}  // namespace qv::level
