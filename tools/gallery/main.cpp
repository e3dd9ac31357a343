// quirkvale-gallery: screenshots of the widgets for looking at.
//   quirkvale-gallery <output folder> [--data <program folder>]
// Fonts and the dialog texture come from the data tree beside the program.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "game/Options.h"
#include "game/OptionsPage.h"
#include "game/VolumeSlider.h"
#include "gfx/PngWriter.h"
#include "gfx/Surface.h"
#include "platform/KeyMap.h"
#include "ui/Dialog.h"
#include "ui/Framework.h"
#include "ui/ListBox.h"
#include "ui/MessageBox.h"
#include "ui/PushButton.h"
#include "ui/RootScreen.h"
#include "ui/TextView.h"
#include "ui/UiResources.h"
#include "util/Folders.h"

namespace qv {
namespace {

// TextScene shows this text in a 220 by 240 view and scrolls it with the view's down arrow; the
// empty line between paragraphs shows paragraph spacing.
constexpr const char* kLongText =
    "Quirkvale is a puzzle game of chain reactions. Take the missing parts from the bin, place "
    "and turn them, tie ropes and belts, then press Start and watch.\n"
    "Every level has a task: a bomb to explode, a balloon to burst, a ball to land in a "
    "bucket. When the task is met the next level opens.\n"
    "\n"
    "Keys: the arrows move the cursor, Enter picks up and puts down, Start runs the puzzle "
    "and Choose opens the parts bin. With the stylus, drag parts straight from the bin onto "
    "the board.\n"
    "The editor lets you build puzzles of your own in ten slots.";

// A striped page so that blended backgrounds show.
class Backdrop : public Screen {
 public:
  // The page covers the whole 240 by 320 frame, the size of the Gallery's back buffer.
  explicit Backdrop(Screen* parent) : Screen(parent) { SetRect(0, 0, 240, 320); }
  void Draw() override {
    Surface* s = BackBuffer();
    // Twenty bands of 16 pixels alternate two blues: y = 0 is band 0, even, filled (60, 100, 150);
    // y = 16 is band 1, odd, filled (40, 70, 110).
    for (int y = 0; y < 320; y += 16) {
      const bool odd = (y / 16) % 2 != 0;
      s->FillRect(0, y, 240, 16, odd ? 40 : 60, odd ? 70 : 100, odd ? 110 : 150);
    }
    // The base class draws after the stripes, so the dialog and other children paint over them.
    Screen::Draw();
  }
};

// Owns the frame and the root screen. Scenes hang their widgets under root, feed it keys and
// stylus events, and call Shot to draw and save the result.
class Gallery {
 public:
  // The buffer is created and installed as the back buffer before any scene draws, since
  // Backdrop::Draw and the widgets paint into BackBuffer().
  explicit Gallery(std::string out) : out_(std::move(out)) {
    buffer_.Create(240, 320);
    SetBackBuffer(&buffer_);
  }
  // Uninstalls the buffer because buffer_ dies with this object.
  ~Gallery() { SetBackBuffer(nullptr); }

  // Public, so scenes can parent their pages to it and send it input directly.
  RootScreen root;

  // One tick: draw the tree, then write the frame at both scales.
  bool Shot(const char* name) {
    // Clearing to black keeps pixels left by the previous scene out of areas no widget paints.
    buffer_.Clear(0, 0, 0);
    root.Draw();
    bool ok = true;
    // Each frame is written twice. For example, "dialog" gives <out>/dialog-1x.png and
    // <out>/dialog-3x.png.
    for (int scale : {1, 3}) {
      const std::string path = out_ + "/" + name + "-" + std::to_string(scale) + "x.png";
      // WritePng is called before `&& ok`, so a failed write never skips the next one; ok stays
      // false once any write fails.
      ok = WritePng(buffer_, path.c_str(), scale) && ok;
      // The path is printed whether or not the write succeeded.
      std::printf("%s\n", path.c_str());
    }
    return ok;
  }
  // One full keystroke: a press followed by a release of the same key.
  void Key(int key) {
    root.OnKey(key, true);
    root.OnKey(key, false);
  }
  // Draws count ticks without saving them, so anything that repeats while held (a pressed scroll
  // arrow) advances.
  void Tick(int count) {
    for (int i = 0; i < count; ++i) root.Draw();
  }

 private:
  std::string out_;
  Surface buffer_;
};

// Allocated with new; every caller wraps the result in a unique_ptr, so the buttons go when the
// scene returns.
PushButton* Button(Screen* parent, int id, const char* label) {
  auto* b = new PushButton(parent);
  b->SetId(id);
  b->SetText(label);
  return b;
}

// Buttons, the focus frame and a press held down.
bool DialogScene(Gallery& g) {
  // Page and dialog are locals under root. The unique_ptr buttons are declared later, so they are
  // destroyed first, before their dialog.
  Backdrop page(&g.root);
  Dialog dialog(&page, false);
  dialog.SetRect(20, 60, 200, 150);
  std::unique_ptr<PushButton> start(Button(&dialog, 3, " Start "));
  std::unique_ptr<PushButton> options(Button(&dialog, 4, " Options "));
  std::unique_ptr<PushButton> yes(Button(&dialog, 1, " Ok "));
  std::unique_ptr<PushButton> no(Button(&dialog, 2, " Cancel "));
  // The bottom buttons sit half a button height in from the dialog's corners (20..220, 60..210).
  // With b = 20, Ok is placed at (30, 180).
  const int b = ButtonHeight();
  start->SetRect(40, 80, 0, 0);
  options->SetRect(40, 80 + b + 8, 0, 0);
  yes->SetRect(20 + b / 2, 210 - b - b / 2, 0, 0);
  no->SetPosition(220 - b / 2, 210 - b - b / 2);
  bool ok = g.Shot("dialog");
  g.Key(kKeyDown);  // focus wraps from the last button to the first
  g.Key(kKeyDown);
  ok = g.Shot("dialog-focus") && ok;
  const Box r = yes->GetRect();
  // Presses 3 pixels inside the Ok button's corner and saves the frame while the press is still
  // held; the release comes after the shot.
  g.root.OnStylus(r.x.ToInt() + 3, r.y.ToInt() + 3, kStylusPress);
  ok = g.Shot("dialog-pressed") && ok;
  g.root.OnStylus(r.x.ToInt() + 3, r.y.ToInt() + 3, kStylusRelease);
  // The same dialog is drawn again transparent, so the backdrop stripes show through it.
  dialog.SetTransparent(true);
  ok = g.Shot("dialog-transparent") && ok;
  return ok;
}

// A long text scrolled by holding its down arrow.
bool TextScene(Gallery& g) {
  Backdrop page(&g.root);
  Dialog dialog(&page, false);
  dialog.SetRect(5, 5, 230, 310);
  TextView view(&dialog, 0);
  view.SetRect(10, 30, 220, 240);
  view.SetText(kLongText);
  std::unique_ptr<PushButton> back(Button(&dialog, 1, " Back "));
  back->SetPosition(230 - ButtonHeight() / 2, 315 - ButtonHeight() - ButtonHeight() / 2);
  bool ok = g.Shot("textview");
  // The down arrow of the view's scroll bar. It is held for three ticks before the shot, then
  // released.
  const Box down = view.Bar().DownArrow()->GetRect();
  g.root.OnStylus(down.x.ToInt() + 2, down.y.ToInt() + 2, kStylusPress);
  g.Tick(3);
  ok = g.Shot("textview-scrolling") && ok;
  g.root.OnStylus(down.x.ToInt() + 2, down.y.ToInt() + 2, kStylusRelease);
  return ok;
}

// Locked and marked rows, a selection moved by keys and by dragging the thumb.
bool ListScene(Gallery& g) {
  Backdrop page(&g.root);
  Dialog dialog(&page, false);
  dialog.SetRect(5, 5, 230, 310);
  ListBox list(&dialog);
  list.SetRect(10, 40, 220, 230);
  const char* titles[] = {"First steps",  "Roll over",    "Two buckets", "Light it",
                          "Balloon ride", "Cut the rope", "Rabbit run",  "Tall order"};
  // Thirty rows whose titles cycle every 8. For example, i = 0 gives "01. First steps" and i = 9
  // gives "10. Roll over". The first flag is set for rows 1, 5, 9 and so on; the second for every
  // row from index 6 on.
  for (int i = 0; i < 30; ++i) {
    char label[64];
    std::snprintf(label, sizeof label, "%02d. %s", i + 1, titles[i % 8]);
    list.AddItem(label, i % 4 == 1, i > 5);
  }
  std::unique_ptr<PushButton> select(Button(&dialog, 1, " Select "));
  std::unique_ptr<PushButton> cancel(Button(&dialog, 2, " Cancel "));
  const int b = ButtonHeight();
  select->SetRect(5 + b / 2, 315 - b - b / 2, 0, 0);
  cancel->SetPosition(235 - b / 2, 315 - b - b / 2);
  g.Key(kKeyDown);
  bool ok = g.Shot("listbox");
  for (int i = 0; i < 6; ++i) g.Key(kKeyDown);
  ok = g.Shot("listbox-locked") && ok;
  const Box bar = list.Bar().GetRect();
  const int x = bar.x.ToInt() + 2;
  // Grabs the thumb 4 pixels below its top and moves it to the vertical middle of the bar. The
  // shot is taken before the release.
  g.root.OnStylus(x, list.Bar().ThumbTop() + 4, kStylusPress);
  g.root.OnStylus(x, bar.y.ToInt() + bar.h.ToInt() / 2, kStylusMove);
  ok = g.Shot("listbox-dragged") && ok;
  g.root.OnStylus(x, bar.y.ToInt() + bar.h.ToInt() / 2, kStylusRelease);
  return ok;
}

bool MessageScene(Gallery& g) {
  Backdrop page(&g.root);
  // ShowMessage's result is held in a unique_ptr and closed before it is replaced or the scene
  // ends.
  std::unique_ptr<MessageBox> box(
      ShowMessage(&page, "Save the puzzle\nbefore leaving?", " Yes ", 1, " No ", 2));
  bool ok = g.Shot("message");
  box->Close();
  // Both buttons get the same label and the same id.
  box.reset(ShowMessage(&page,
                        "Your memory\nis low.\nPlease remove\nsome OTHER :-)\nprograms.\n"
                        "The program will\nnow exit.",
                        "Ok", 39, "Ok", 39));
  box->YesButton().Close();
  ok = g.Shot("message-single") && ok;
  box->Close();
  return ok;
}

// The options page as the main menu opens it: fresh, changed by taps and
// keys, and with the key capture up, first waiting and then refusing an arrow.
bool OptionsScene(Gallery& g) {
  Options options;
  OptionsPage page(&g.root);
  page.SetRect(5, 5, 230, 310);
  page.SetOptions(options);
  // The source always returns 0, so every shot sees the same value.
  page.SetLastVirtualKeySource([] { return 0; });
  bool ok = g.Shot("options");
  const Box sound = page.Button(kOptionsSoundId)->GetRect();
  // A tap is a press and a release at the same point.
  g.root.OnStylus(sound.x.ToInt() + 3, sound.y.ToInt() + 3, kStylusPress);
  g.root.OnStylus(sound.x.ToInt() + 3, sound.y.ToInt() + 3, kStylusRelease);
  g.Key(kKeyDown);  // from the tapped sound button over music to the slider
  g.Key(kKeyDown);
  for (int i = 0; i < 4; ++i) g.Key(kKeyLeft);
  ok = g.Shot("options-changed") && ok;
  const Box start = page.Button(kOptionsStartKeyId)->GetRect();
  // Tapping the start key button puts up the key capture shown in the next shot.
  g.root.OnStylus(start.x.ToInt() + 3, start.y.ToInt() + 3, kStylusPress);
  g.root.OnStylus(start.x.ToInt() + 3, start.y.ToInt() + 3, kStylusRelease);
  ok = g.Shot("options-capture") && ok;
  // An arrow key sent while the capture waits gives the refused state.
  g.Key(kKeyLeft);
  ok = g.Shot("options-capture-refused") && ok;
  return ok;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  // Accepts exactly one argument, or three whose second is "--data". Anything else exits with 2.
  if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--data") == 0)) {
    std::fprintf(stderr, "usage: quirkvale-gallery <output folder> [--data <program folder>]\n");
    return 2;
  }
  // The override is set before MakeFolders and ImagesFolder read the folders.
  if (argc == 4) qv::SetProgramFolderOverride(argv[3]);
  // The output folder must exist before any PNG is written; if it cannot be made, the program
  // exits with 1.
  if (!qv::MakeFolders(argv[1])) {
    std::fprintf(stderr, "quirkvale-gallery: cannot make %s\n", argv[1]);
    return 1;
  }
  qv::ResetFramework();
  qv::UiResourceSet resources;
  // Missing fonts or texture only warn; the program installs what loaded and still renders.
  if (!resources.Load(qv::ImagesFolder().Text())) {
    std::fprintf(stderr, "quirkvale-gallery: some fonts or the dialog texture are missing in %s\n",
                 qv::ImagesFolder().Text());
  }
  resources.Install();
  qv::Gallery gallery(argv[1]);
  // Each scene runs even after an earlier one fails, because it is called before `&& ok`. The exit
  // code is 1 if any write failed.
  bool ok = qv::DialogScene(gallery);
  ok = qv::TextScene(gallery) && ok;
  ok = qv::ListScene(gallery) && ok;
  ok = qv::MessageScene(gallery) && ok;
  ok = qv::OptionsScene(gallery) && ok;
  return ok ? 0 : 1;
}
