// Records and runs that once hung, wrote past the scratch range, divided by zero, drew a
// section twice or left a run paused with its file open: each run must end, within the time
// limit, in the state given here.
#include <fstream>
#include <iterator>

#include "entry_functions.h"
#include "macro_scenarios.h"

namespace velmor::macro_test {
namespace {

TEST(MacroMends, ARunWhosePlaneStepCannotMoveOnFillsItsFirstPlaneOnce) {
  Scene scene;
  for (const char* step : {"0", "-1", "0.00000001"}) {
    Group g;
    g.a = std::string("1,2,") + step + ",50,1\n";
    g.e = "1,4,51\n";  // drawn only when section A came to its end
    scene.write("data/macro-1.txt", macro_file(group_text(g)));
    const auto run = scene.run(std::string(loaded_keys) + "MA\n1\n");
    EXPECT_EQ(plane_centre(*run, 1), 50) << step;
    EXPECT_NE(plane_centre(*run, 2), 50) << step;
    EXPECT_GT(pixels_of(*run, 51), 0) << step;
    expect_enhance_menu_waiting(*run);
    expect_run_over(*run);
  }
}

TEST(MacroMends, ASectionDThatWouldLeaveTheScratchRangeIsRefusedBeforeDrawing) {
  Scene scene;
  for (const char* n : {"101", "2.5"}) {
    Group g;
    g.d = std::string("1,3,2,4,") + n + ",60\n";
    scene.write("data/macro-1.txt", macro_file(group_text(g)));
    const auto run = scene.run(std::string(loaded_keys) + "MA\n1\n");
    EXPECT_EQ(panel(*run, 110), padded("subscript out of range")) << n;
    EXPECT_EQ(pixels_of(*run, 60), 0) << n;
    const Store& s = run->program.store;
    EXPECT_EQ(s.point_view_x.raw(1001), 0.0f);
    EXPECT_EQ(s.point_view_z.raw(1001), 1.0f);
  }
}

TEST(MacroMends, LineCountsOfZeroDrawNothing) {
  Scene scene;
  Group g;
  g.a = "1,2,1,50,1\n";
  g.b = "1,52\n";
  g.c = "1,2,3,4,0,53\n";
  scene.write("data/macro-1.txt", macro_file(group_text(g), 0, 0));
  const auto run = scene.run(std::string(loaded_keys) + "CLS\nMA\n1\n");
  for (int colour : {50, 51, 52, 53}) EXPECT_EQ(pixels_of(*run, colour), 0) << colour;
  expect_enhance_menu_waiting(*run);
  expect_run_over(*run);
}

TEST(MacroMends, AnUnknownTypeToBeLoadedEndsTheRunOnce) {
  Scene scene;
  struct Case {
    int render_mode;
    int show;
    std::string b;
  };
  const Case cases[] = {{4, 0, ""}, {0, 0, "1,52\n"}, {0, 1, ""}};
  for (const Case& c : cases) {
    Group g;
    g.type = "Q";
    g.render_mode = c.render_mode;
    g.b = c.b;
    g.show = c.show;
    g.e = "1,4,51\n";
    scene.write("data/macro-1.txt", macro_file(group_text(g)));
    const auto before = scene.run(loaded_keys);
    const auto waiting = scene.run(std::string(loaded_keys) + "MA\n1\n");
    EXPECT_EQ(panel(*waiting, 110), padded("bad file name"));
    const auto run = scene.run(std::string(loaded_keys) + "MA\n1\n ");
    expect_enhance_menu_waiting(*run);
    expect_run_over(*run);
    EXPECT_EQ(drawing_area(*run), drawing_area(*before));
    EXPECT_EQ(run->program.store.data_type, "S");
  }
}

TEST(MacroMends, AGroupThatLoadsNothingMayNameAnyType) {
  Scene scene;
  Group nothing;
  nothing.type = "Q";
  Group drawn;
  drawn.e = "1,4,51\n";
  scene.write("data/macro-1.txt", macro_file(group_text(nothing) + group_text(drawn)));
  const auto run = scene.run(std::string(loaded_keys) + "MA\n1\n");
  EXPECT_GT(pixels_of(*run, 51), 0);
  expect_enhance_menu_waiting(*run);
  expect_run_over(*run);
}

// A group whose model file is missing: every load of it (the render request, each section
// with records, the redisplay) shows "file not found", the redraw runs on the emptied model and
// the run goes on to its end; the next group draws on the shipped sample as it does alone.
TEST(MacroMends, AMissingModelShowsItsMessageForEachLoadAndTheRunGoesOn) {
  Scene scene(VELMOR_SOURCE_DIR);
  const std::string keys = "G\nS\n1\nFC\n4\nEN\nMA\n7\n";
  Group hatched;
  hatched.b = "3,52\n";
  scene.write("data/macro-7.txt", macro_file(group_text(hatched)));
  const auto alone = scene.run(keys);
  ASSERT_GT(pixels_of(*alone, 52), 0);

  struct Case {
    int render_mode;
    std::string b;
    int loads;  // loads of the missing model, one message each
  };
  const Case cases[] = {{0, "", 1}, {4, "3,53\n", 3}};
  for (const Case& c : cases) {
    Group missing;
    missing.number = "99";
    missing.render_mode = c.render_mode;
    missing.b = c.b;
    missing.show = 1;
    scene.write("data/macro-7.txt", macro_file(group_text(missing) + group_text(hatched)));
    // Each message waits for a key: one key short, the last message still stands.
    const auto waiting = scene.run(keys + std::string(c.loads - 1, ' '));
    EXPECT_EQ(panel(*waiting, 110), padded("file not found")) << c.loads;
    const auto run = scene.run(keys + std::string(c.loads, ' '));
    expect_enhance_menu_waiting(*run);
    expect_run_over(*run);
    if (c.render_mode == 0) {
      EXPECT_EQ(drawing_area(*run), drawing_area(*alone));
    }
    EXPECT_GT(pixels_of(*run, 52), 0);
  }
}

// An error that stops the renderer a run waits for pauses the run: the loader's path shows the
// message, its redraw asks for the view again, and the Enhance menu waits with the run at
// render_running and its file open. The next "MA", whatever its number, or the end of the next
// render started from the menu takes the run up at its section A and plays it to its end.
TEST(MacroMends, ARenderStoppedByAnErrorPausesTheRun) {
  Scene scene;
  std::ifstream fixture(VELMOR_FIXTURES_DIR "/macros/data/S-1.txt");
  std::string model(std::istreambuf_iterator<char>(fixture), {});
  // The first plane in the last colour with grid lines: its grid colour, 256, is refused.
  const auto replace = [&model](const std::string& from, const std::string& to) {
    model.replace(model.find(from), from.size(), to);
  };
  replace("0,1,3,2,4,6,40", "0,1,3,2,4,6,255");
  replace("AUTOFRAMING1:\n0,999", "AUTOFRAMING1:\n1,2\n0,999");
  scene.write("data/S-2.txt", model);
  Group rendered;
  rendered.number = "2";
  rendered.render_mode = 1;
  rendered.a = "2,2,1,50,1\n";
  rendered.e = "1,4,51\n";
  Group second;
  second.e = "5,8,54\n";
  scene.write("data/macro-1.txt", macro_file(group_text(rendered) + group_text(second)));

  const std::string started = std::string(loaded_keys) + "MA\n1\n";
  const auto waiting = scene.run(started);
  EXPECT_EQ(panel(*waiting, 110), padded("unknow error"));
  EXPECT_GT(pixels_of(*waiting, 255), 0);  // the plane's fill was drawn before its grid

  const std::string paused_keys = started + " 150\n-250\n300\n30\n30\n.0001\n1\n";
  const auto paused = scene.run(paused_keys);
  expect_enhance_menu_waiting(*paused);
  EXPECT_EQ(paused->program.store.macro_state, MacroState::render_running);
  EXPECT_EQ(paused->program.store.render_mode, RenderMode::none);
  EXPECT_TRUE(paused->program.files.is_open(1));
  for (int colour : {50, 51, 54}) EXPECT_EQ(pixels_of(*paused, colour), 0) << colour;

  for (const char* resume : {"MA\n5\n", "H1\nS\n1\n"}) {
    SCOPED_TRACE(resume);
    const auto run = scene.run(paused_keys + resume);
    expect_enhance_menu_waiting(*run);  // no message: "MA" opened no file of its own
    expect_run_over(*run);
    for (int colour : {50, 51, 54}) EXPECT_GT(pixels_of(*run, colour), 0) << colour;
    EXPECT_EQ(run->program.store.model_number, "1");  // the second group was played
  }
}

// Where an error leaves a run: it ends (file 1 closed, nothing pending) when the path closes
// file 1 (the runner's path 8, the decoration file's path 9); after a loader's path (1, 5) it
// goes on, also from a stopped render (render_running with the mode taken), which pauses it.
TEST(MacroMends, AnErrorEndsARunOnlyWhereItCannotGoOn) {
  for (float state = MacroState::reload_pending; state <= MacroState::draw_section_e;
       state = state + 1.0f) {
    for (const float pending : {RenderMode::none, RenderMode::h1}) {
      for (const int path : {1, 5, 8, 9}) {
        Scene scene;
        scene.write("data/macro-1.txt", macro_file(""));
        HeadlessSession s(scene.path(), " ");  // a key for the message
        Program& p = s.program;
        p.files.open_text(1, "data\\macro-1.txt");
        p.store.macro_state = state;
        p.store.render_mode = pending;
        p.errors.error_handler_index = path;
        p.errors.current_error_number = 9;
        error_path(p);
        const bool ends = path == 8 || path == 9;
        const std::string where = "state " + std::to_string(state) + " mode " +
                                  std::to_string(pending) + " path " + std::to_string(path);
        EXPECT_EQ(p.store.macro_state, ends ? MacroState::idle : state) << where;
        EXPECT_EQ(p.files.is_open(1), !ends) << where;
        // A render the run asked for and had not started goes with it.
        const bool requested =
            state == MacroState::reload_pending || state == MacroState::render_pending;
        EXPECT_EQ(p.store.render_mode, ends && requested ? RenderMode::none : pending) << where;
      }
    }
  }
}

// "MG" while a run is paused with its file open: the file is already open, and the paused run
// ends with it.
TEST(MacroMends, MgWhileARunIsPausedEndsTheRun) {
  Scene scene;
  Group paused;
  paused.render_mode = 7;  // no renderer: the run waits at its render
  paused.e = "1,4,51\n";
  scene.write("data/macro-1.txt", macro_file(group_text(paused)));
  scene.write("data/macro-g.txt",
              "S-1.txt\n1\n1\nA\n0,0,0,0,0\nB\n0,0\nC\n0,0,0,0,0,0\n"
              "D\n0,0,0,0,0,0\nE\n0,0,0\n");
  const auto paused_run = scene.run(std::string(loaded_keys) + "MA\n1\n");
  EXPECT_EQ(paused_run->program.store.macro_state, MacroState::render_running);
  EXPECT_TRUE(paused_run->program.files.is_open(1));
  const auto waiting = scene.run(std::string(loaded_keys) + "MA\n1\nMG\n");
  EXPECT_EQ(panel(*waiting, 110), padded("unknow error"));
  const auto run = scene.run(std::string(loaded_keys) + "MA\n1\nMG\n \nH1\nS\n1\n");
  expect_enhance_menu_waiting(*run);
  expect_run_over(*run);
  EXPECT_EQ(pixels_of(*run, 51), 0);
}

}  // namespace
}  // namespace velmor::macro_test
