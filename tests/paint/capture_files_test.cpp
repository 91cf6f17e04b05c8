// Capture files: the records of the Part's examples as bytes, the file against the record by
// record description (also over a larger old file), the round trip through "SS", shows of
// short and damaged files, names that would leave the folder, and file 2 closed on every road.
#include <filesystem>
#include <functional>
#include <random>

#include "paint_test_support.h"
#include "platform/files.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

struct Record {
  int reserved, colour, length;
  bool operator==(const Record&) const = default;
};

int16_t le16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>(b[at] | (b[at + 1] << 8)));
}

std::vector<Record> records_of(const std::vector<uint8_t>& bytes) {
  std::vector<Record> out;
  for (size_t at = 0; at + 6 <= bytes.size(); at += 6) {
    out.push_back({le16(bytes, at), le16(bytes, at + 2), le16(bytes, at + 4)});
  }
  return out;
}

std::string bytes_of(const std::vector<Record>& records) {
  std::string out;
  for (const Record& r : records) {
    for (int v : {r.reserved, r.colour, r.length}) {
      out += static_cast<char>(v & 0xff);
      out += static_cast<char>((v >> 8) & 0xff);
    }
  }
  return out;
}

class Capture : public PaintTest {
 protected:
  Capture() { fs::create_directories(dir() / "data"); }

  fs::path cap(const std::string& name) { return dir() / "data" / (name + ".cap"); }
  Entry save(const std::string& name) { return run(Entry::capture_save_command, name + "\n"); }
  Entry show(const std::string& name) { return run(Entry::capture_show_command, name + "\n"); }
  void fill_area(int colour) { screen().set_clip_rectangle(0, 0, 1360, 1020, colour); }

  // Columns of runs of random length and colour, some runs of a single pixel.
  void random_picture(unsigned seed, int mean_run) {
    std::mt19937 random(seed);
    for (int x = 0; x <= 1360; ++x) {
      int colour = static_cast<int>(random() % 256);
      for (int y = 0; y <= 1020; ++y) {
        if (random() % static_cast<unsigned>(mean_run) == 0)
          colour = static_cast<int>(random() % 256);
        screen().set_pixel(x, y, colour);
      }
    }
  }
  std::vector<uint8_t> area(int x0, int y0, int x1, int y1) {
    std::vector<uint8_t> pixels;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) pixels.push_back(screen().pixel(x, y));
    }
    return pixels;
  }
  // The capture as the Part describes it, written record by record through the file service
  // onto what the file held before.
  void save_record_by_record(const fs::path& file) {
    Errors errors;
    Files files(errors);
    files.set_root(file.parent_path());
    files.open_records(1, file.filename().string(), 6);
    int record = 1, count = 0, previous = 0, run_colour = 0;
    auto write = [&](int colour, int length) {
      const uint8_t b[6] = {0,
                            0,
                            static_cast<uint8_t>(colour & 0xff),
                            static_cast<uint8_t>((colour >> 8) & 0xff),
                            static_cast<uint8_t>(length & 0xff),
                            static_cast<uint8_t>(length >> 8)};
      files.write_record(1, record, b);
    };
    for (int x = 1; x <= 1360; ++x) {
      for (int y = 1; y <= 1019; ++y) {
        ++count;
        const int pixel = screen().read_pixel(x, y);
        if (y == 1) {
          count = 0;
          previous = run_colour = pixel;
        } else if (y == 1019 || pixel != previous) {
          previous = pixel;
          write(run_colour, count);
          if (y == 1019) {
            ++record;
            write(pixel, 1);
          }
          run_colour = pixel;
          count = 0;
          ++record;
        }
      }
    }
    files.close(1);
    ASSERT_EQ(errors.errors_continued, 0);
  }
};

TEST_F(Capture, TheExamplesOfTheFormatAsRecords) {
  fill_area(4);
  for (int y = 501; y <= 1019; ++y) screen().set_pixel(5, y, 6);  // a change at row 501
  screen().set_pixel(7, 1019, 9);                                 // a change at row 1019 only
  // Column 0, row 0 and row 1020 are not stored.
  screen().set_pixel(0, 300, 11);
  screen().set_pixel(9, 0, 11);
  screen().set_pixel(9, 1020, 11);
  EXPECT_EQ(save("ex"), Entry::enhance_entry);

  const std::vector<uint8_t> bytes = file_bytes(cap("ex"));
  const std::vector<uint8_t> first_two = {0, 0, 4, 0, 0xfa, 0x03, 0, 0, 4, 0, 1, 0};
  ASSERT_GE(bytes.size(), 12u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12), first_two);

  std::vector<Record> expected;
  for (int x = 1; x <= 1360; ++x) {
    if (x == 5) {
      expected.insert(expected.end(), {{0, 4, 500}, {0, 6, 518}, {0, 6, 1}});
    } else if (x == 7) {
      expected.insert(expected.end(), {{0, 4, 1018}, {0, 9, 1}});
    } else {
      expected.insert(expected.end(), {{0, 4, 1018}, {0, 4, 1}});
    }
  }
  EXPECT_EQ(records_of(bytes), expected);
  EXPECT_EQ(bytes.size(), 2721u * 6);
  EXPECT_EQ(s().record_number, 2722);
  // A progress mark after every ninth column, on row 27.
  EXPECT_EQ(screen().text_row(27).substr(0, 152), std::string(151, 'I') + " ");
  EXPECT_FALSE(p().files.is_open(2));
}

// A capture written over a larger file leaves that file's tail, byte for byte as an
// overwrite record by record does; showing it reads only its own records.
TEST_F(Capture, SameBytesAsRecordByRecordOverALargerFile) {
  std::mt19937 random(3);
  std::string old(200000, '\0');
  for (char& c : old) c = static_cast<char>(random());
  t.dir.write("data/big.cap", old);
  t.dir.write("data/ref.cap", old);

  random_picture(11, 400);
  const auto picture = area(1, 1, 1360, 1019);
  save_record_by_record(cap("ref"));
  save("big");
  const auto saved = file_bytes(cap("big"));
  EXPECT_EQ(saved, file_bytes(cap("ref")));
  EXPECT_EQ(saved.size(), old.size());
  EXPECT_LT(static_cast<size_t>(s().record_number - 1) * 6, old.size());

  fill_area(2);
  EXPECT_EQ(show("big"), Entry::enhance_entry);
  EXPECT_EQ(area(1, 1, 1360, 1019), picture);
  EXPECT_FALSE(p().files.is_open(2));
}

// The worst case (a run of its own for every pixel of a column) and a larger file over a
// smaller one: the file grows to the new capture.
TEST_F(Capture, EveryPixelARunOfItsOwn) {
  t.dir.write("data/all.cap", std::string(600, 'x'));
  for (int y = 0; y <= 1020; ++y) {
    for (int x = 0; x <= 1360; ++x) screen().set_pixel(x, y, (y % 2) * 200 + x % 3);
  }
  save("all");
  const std::vector<Record> records = records_of(file_bytes(cap("all")));
  ASSERT_EQ(records.size(), 1360u * 1019);
  for (size_t i = 0; i < records.size(); ++i) {
    const int x = static_cast<int>(i / 1019) + 1, y = static_cast<int>(i % 1019) + 1;
    ASSERT_EQ(records[i], (Record{0, (y % 2) * 200 + x % 3, 1})) << "x " << x << " y " << y;
  }
}

// Saved, cleared and shown: columns 1..1360, rows 1..1019 come back exactly, also under the
// progress marks printed during the save; column 0, row 0 and row 1020 keep the cleared colour.
TEST_F(Capture, RoundTripRestoresTheDrawingArea) {
  random_picture(5, 30);
  const auto picture = area(1, 1, 1360, 1019);
  save("trip");
  EXPECT_NE(area(1, 1, 1360, 1019), picture);  // the marks are on the picture
  fill_area(17);
  show("trip");
  EXPECT_EQ(area(1, 1, 1360, 1019), picture);
  EXPECT_EQ(area(0, 0, 0, 1020), std::vector<uint8_t>(1021, 17));
  EXPECT_EQ(area(0, 0, 1360, 0), std::vector<uint8_t>(1361, 17));
  EXPECT_EQ(area(0, 1020, 1360, 1020), std::vector<uint8_t>(1361, 17));
}

TEST_F(Capture, ShowOfShortAndDamagedFilesStopsAndDrawsWhatCameBefore) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> column_1, column_2;  // rows 0, 1, 10, 11, 500, 501, 1018, 1019, 1020
  };
  const int keep = 2;
  const std::vector<int> kept(9, keep);
  const std::vector<int> rows = {0, 1, 10, 11, 500, 501, 1018, 1019, 1020};
  const Case cases[] = {
      {"empty", "", kept, kept},
      {"short",
       bytes_of({{0, 5, 1018}, {0, 6, 1}, {0, 7, 500}}),
       {keep, 5, 5, 5, 5, 5, 5, 6, keep},
       {keep, 7, 7, 7, 7, keep, keep, keep, keep}},
      {"run of 0",
       bytes_of({{0, 5, 10}, {0, 6, 0}, {0, 7, 1019}}),
       {keep, 5, 5, keep, keep, keep, keep, keep, keep},
       kept},
      {"negative run", bytes_of({{0, 5, -3}, {0, 7, 1019}}), kept, kept},
      {"run past row 1019",
       bytes_of({{0, 5, 2000}, {0, 6, 1019}}),
       {keep, 5, 5, 5, 5, 5, 5, 5, keep},
       {keep, 6, 6, 6, 6, 6, 6, 6, keep}},
      {"colours outside 0..255",
       bytes_of({{0, 256, 1019}, {0, -1, 1019}}),
       {keep, 0, 0, 0, 0, 0, 0, 0, keep},
       {keep, 255, 255, 255, 255, 255, 255, 255, keep}},
      {"a record cut short",
       bytes_of({{0, 5, 1019}}) + std::string("\0\0\6\0", 4),
       {keep, 5, 5, 5, 5, 5, 5, 5, keep},
       kept},
  };
  for (const Case& c : cases) {
    t.dir.write("data/bad.cap", c.bytes);
    fill_area(keep);
    EXPECT_EQ(show("bad"), Entry::enhance_entry) << c.name;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(screen().pixel(1, rows[i]), c.column_1[i]) << c.name << " row " << rows[i];
      EXPECT_EQ(screen().pixel(2, rows[i]), c.column_2[i]) << c.name << " row " << rows[i];
    }
    EXPECT_EQ(screen().pixel(0, 5), keep) << c.name;
    EXPECT_EQ(area(3, 1, 1360, 1019), std::vector<uint8_t>(1358u * 1019, keep)) << c.name;
    EXPECT_FALSE(p().files.is_open(2)) << c.name;
  }
  EXPECT_TRUE(t.backend.boxes.empty());
}

TEST_F(Capture, AMissingFileIsCreatedEmptyAndShowsNothing) {
  fill_area(3);
  show("Fresh");
  EXPECT_TRUE(fs::exists(cap("Fresh")));
  EXPECT_EQ(fs::file_size(cap("Fresh")), 0u);
  EXPECT_EQ(count_pixels(3), 1361 * 1021);
}

// A typed name stays inside "DATA": separators (and with them absolute names and "..") are a
// bad file name, and nothing is written or read anywhere.
TEST_F(Capture, NamesThatLeaveTheFolderAreABadFileName) {
  fs::create_directories(dir() / "data" / "sub");
  const char* names[] = {"..\\outside", "../outside", "/tmp/velmor_outside",
                         "sub\\inner",  "sub/inner",  "\\outside"};
  for (const char* name : names) {
    for (Entry command : {Entry::capture_save_command, Entry::capture_show_command}) {
      t.backend.boxes.clear();
      EXPECT_EQ(run(command, std::string(name) + "\n"), Entry::enhance_entry) << name;
      EXPECT_EQ(t.backend.boxes, std::vector<int>{64}) << name;
    }
  }
  EXPECT_FALSE(fs::exists(dir() / "outside.cap"));
  EXPECT_FALSE(fs::exists("/tmp/velmor_outside.cap"));
  EXPECT_TRUE(fs::is_empty(dir() / "data" / "sub"));
  EXPECT_FALSE(p().files.is_open(2));
}

TEST_F(Capture, AMissingFolderIsError76) {
  fs::remove_all(dir() / "data");
  save("x");
  show("x");
  EXPECT_EQ(t.backend.boxes, (std::vector<int>{76, 76}));
  EXPECT_FALSE(p().files.is_open(2));
}

// A back end whose frame ticks can stand for an error raised in the middle of a command, or
// for the window being closed.
class TickBackend : public TestBackend {
 public:
  void frame_tick(const Screen& screen) override {
    TestBackend::frame_tick(screen);
    if (on_tick) on_tick(screen);
  }
  std::function<void(const Screen&)> on_tick;
};

class CaptureAbandoned : public testing::Test {
 protected:
  CaptureAbandoned() {
    program.files.set_root(dir.path());
    fs::create_directories(dir.path() / "data");
    program.screen.set_clip_rectangle(0, 0, 1360, 1020, 4);
  }
  Entry run(Entry entry, std::string_view keys) {
    backend.type(keys);
    return dispatch(program, entry);
  }
  ScratchDir dir;
  TickBackend backend;
  Program program{backend};
};

// An error abandons the command once file 2 is open: the command closes it all the same, so
// that the next capture, show or palette load can open it.
TEST_F(CaptureAbandoned, AnErrorInTheMiddleLeavesFile2Closed) {
  backend.on_tick = [](const Screen& screen) {
    if (screen.text_cell(27, 3) == 'I') throw RunTimeError{75};
  };
  EXPECT_THROW(run(Entry::capture_save_command, "mid\n"), RunTimeError);
  EXPECT_EQ(program.store.cap_name, "mid");
  EXPECT_FALSE(program.files.is_open(2));

  backend.on_tick = [](const Screen& screen) {
    if (screen.pixel(1, 1) == 5) throw RunTimeError{75};
  };
  dir.write("data/five.cap", bytes_of({{0, 5, 1019}, {0, 5, 1019}}));
  EXPECT_THROW(run(Entry::capture_show_command, "five\n"), RunTimeError);
  EXPECT_EQ(program.store.cap_name, "five");
  EXPECT_FALSE(program.files.is_open(2));

  backend.on_tick = nullptr;
  EXPECT_EQ(run(Entry::capture_save_command, "mid\n"), Entry::enhance_entry);
  EXPECT_TRUE(backend.boxes.empty());
  EXPECT_GE(fs::file_size(dir.path() / "data" / "mid.cap"), 2720u * 6);
}

// The window closed during a save: the old capture is still whole, byte for byte.
TEST_F(CaptureAbandoned, AClosedWindowLeavesTheOldCaptureWhole) {
  std::string old = bytes_of({{0, 7, 1018}, {0, 7, 1}});
  old += old;
  dir.write("data/keep.cap", old);
  backend.on_tick = [](const Screen& screen) {
    if (screen.text_cell(27, 100) == 'I') throw ProgramEnd{};
  };
  EXPECT_THROW(run(Entry::capture_save_command, "keep\n"), ProgramEnd);
  const auto bytes = file_bytes(dir.path() / "data" / "keep.cap");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "data"), fs::directory_iterator{}),
            1);
}

}  // namespace
}  // namespace velmor::test
