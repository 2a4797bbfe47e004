// The settings store and the settings window, driven as the program drives them.
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "accessories/mouse_keyboard.h"
#include "chat/morse_chat.h"
#include "chat/speaking_chat.h"
#include "frame/default_settings.h"
#include "frame/help_window.h"
#include "frame/settings_store.h"
#include "frame/settings_window.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "support/ordinary_user.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

// Records which windows the program creates, in order.
struct CreationLog : ViewHooks {
  // Called once for each window the runtime creates, so the list keeps creation order; a window
  // made while another is still starting up is logged after it and before anything made later.
  void formCreated(Form& form) override { created.push_back(form.name()); }
  std::vector<std::string> created;
};

// Each test starts with the settings folder present but no settings file; tests that need a file
// write it before starting the program, and tests that remove the folder do so themselves.
struct SettingsTest : testing::ProgramFixture {
  SettingsTest() {
    std::filesystem::create_directories(folder());
    // The hooks go in before any window exists, so even the start window's creation is logged; the
    // pointer stays valid because the log is a member of the fixture.
    rt.setViewHooks(&windows);
  }
  std::filesystem::path folder() { return programFolder / "einstellung"; }
  std::filesystem::path file() { return folder() / "optionen.txt"; }
  // Binary mode keeps the "\r\n" line ends byte for byte, and the temporary stream closes at the
  // end of the statement, so the bytes are on disk before the program reads them.
  void writeFile(const std::string& bytes) { std::ofstream(file(), std::ios::binary) << bytes; }
  // A missing file gives an empty string, which is what the "nothing saved" checks compare
  // against.
  std::string readFile() {
    std::ifstream in(file(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // The start window comes first; its start-up presses the save prompt, which creates the
  // settings window and with it loads the file, and then hides the settings window.
  void startProgram() { rt.form<Form1>(); }
  // Returns the first line that holds the key, without its line end. Searching for "\r\n" + key +
  // "=" keeps "nick" from matching "nickfeld" and "zeit" from matching "punktzeit". Example: for
  // "[optionen]\r\nnick=Anna\r\n" and "nick", at is 10, the text starts at 12 and the next line
  // end is at 21, so 21 - 10 - 2 = 9 characters give "nick=Anna".
  std::string lineOf(const std::string& key) {
    const std::string bytes = readFile();
    const auto at = bytes.find("\r\n" + key + "=");
    if (at == std::string::npos) return "(none)";
    return bytes.substr(at + 2, bytes.find("\r\n", at + 2) - at - 2);
  }

  CreationLog windows;
};

TEST_F(SettingsTest, TheFirstLoadNestsInsideTheWindowsItCreates) {
  writeFile(defaultSettingsBytes());
  startProgram();
  // Form1 comes first, and the windows its start-up needs follow in the order the first load asks
  // for them, so the settings window is created partway through.
  EXPECT_EQ(windows.created, (std::vector<std::string>{"Form1", "zeichen", "Form2", "hilfe1",
                                                       "vergleich", "chatkv"}));
  EXPECT_FALSE(rt.form<Form2>().visible());
  // The start-up must run all the way through without any statement failing quietly.
  EXPECT_EQ(quietFailures(), std::vector<std::string>{}) << "no statement of the start-up fails";
}

TEST_F(SettingsTest, TheTemplateChangesOnlyTheMorseChatsTimesAndNick) {
  writeFile(defaultSettingsBytes());
  startProgram();
  auto& chat = rt.form<chatkv>();
  EXPECT_EQ(chat.Text9.text(), u"1000");
  EXPECT_EQ(chat.Text10.text(), u"1000");
  EXPECT_EQ(chat.Timer3.interval(), 1000);
  EXPECT_EQ(chat.Text15.text(), u"-. .. -.-. -.-") << "the closing blank is lost on reading";
  EXPECT_EQ(chat.Text8.text(), u"500");
  auto& speaking = rt.form<vergleich>();
  EXPECT_TRUE(speaking.Option1[0].value());
  EXPECT_EQ(speaking.Text7.text(), u"Nick");
  EXPECT_EQ(speaking.Combo1.text(), u"") << "the template holds no voice";
  EXPECT_EQ(speaking.Combo1.listCount(), 92);
  EXPECT_EQ(rt.form<Form1>().Check1.value(), 0);
}

TEST_F(SettingsTest, WithoutAFileTextsAreEmptiedAndBoxesKeepTheirState) {
  startProgram();
  auto& chat = rt.form<chatkv>();
  EXPECT_EQ(chat.Text15.text(), u"");
  EXPECT_EQ(chat.Text11.text(), u"");
  EXPECT_EQ(chat.Timer6.interval(), 3000) << "an emptied timing box leaves its timer's interval";
  EXPECT_EQ(chat.Check1.value(), 1);
  EXPECT_EQ(rt.form<vergleich>().Text7.text(), u"");
  EXPECT_TRUE(rt.form<vergleich>().Check4.value());
  // The emptied boxes ran their handlers, which prompted; the start-up hid the window again.
  EXPECT_FALSE(rt.form<Form2>().visible());
}

TEST_F(SettingsTest, KeyOrderDecidesWhichValueStays) {
  // "&Morsen 1" empties the voice box when ticked, but the voice is applied after it.
  writeFile("[optionen]\r\nmorsen1=1\r\nstimme=#voice=name:lgx.de.silke# \r\nchat2=Wahr\r\n");
  startProgram();
  auto& speaking = rt.form<vergleich>();
  EXPECT_EQ(speaking.Check1.value(), 1);
  EXPECT_EQ(speaking.Combo1.text(), u"#voice=name:lgx.de.silke#");
  EXPECT_TRUE(speaking.Option1[1].value());
  EXPECT_FALSE(speaking.Option1[0].value());
  EXPECT_EQ(speaking.Label1.caption(), u" Chat 2 ");
  EXPECT_EQ(speaking.Check3.value(), 1);
}

TEST_F(SettingsTest, OpeningTheMorseWindowLoadsItsGroupAndLetterChoiceWins) {
  writeFile(
      "[optionen]\r\nvorlesenein=Wahr\r\nvorlesenaus=Falsch\r\nnurlesen=Falsch\r\n"
      "briefschreiben=Wahr\r\nzwischenworte=0.5\r\ntrommel=Wahr\r\nnormal=Wahr\r\n");
  startProgram();
  auto& m = rt.form<morse>();
  // Opening the Morse window ticks its flag in the settings window, which is what lets the Morse
  // group take part in loads.
  EXPECT_EQ(rt.form<Form2>().Check2.value(), 1);
  EXPECT_TRUE(m.Option1[1].value()) << "selecting a letter choice selects collecting";
  EXPECT_TRUE(m.Option3[1].value());
  EXPECT_EQ(m.Label20.caption(), u"0.5");
  EXPECT_TRUE(m.Option7[7].value()) << "of two selected keys of a group the later wins";
  EXPECT_FALSE(m.Option7[4].value());
  EXPECT_TRUE(rt.form<Form2>().visible()) << "the Morse group's load does not hide the window";
}

// The file is read anew at each load, and a load goes through it once for all keys of a group, so
// that a settings file grown large delays the start by a moment and not by minutes.
TEST_F(SettingsTest, ALoadGoesThroughTheFileOnceForAllKeysOfItsGroup) {
  // The file is built only in memory; no settings file is written here, so the start-up loads
  // without one.
  std::string bytes = defaultSettingsBytes();
  // "nick=Nick" is 9 characters, so exactly that line becomes "nick=Anna".
  bytes.replace(bytes.find("nick=Nick"), 9, "nick=Anna");
  for (int i = 0; i < 2000; ++i) bytes += "zusatz" + std::to_string(i) + "=x\r\n";
  startProgram();
  const ProfileFile file = ProfileFile::fromBytes(bytes);
  rt.run([&] { loadSettingsGroup(SettingsGroupMain(), u"optionen", file); });
  // One pass counts for the whole group, however many unrelated lines follow, here 2000 of them.
  EXPECT_EQ(file.passes(), 1u);
  EXPECT_EQ(rt.form<vergleich>().Text7.text(), u"Anna");
  // The value comes from the template lines, which come before the added keys.
  EXPECT_EQ(rt.form<chatkv>().Text9.text(), u"1000");
}

TEST_F(SettingsTest, AllKeysOfAGroupStoredFalseLeaveNoButtonSelected) {
  writeFile("[optionen]\r\nchat1=Falsch\r\nchat2=Falsch\r\n");
  startProgram();
  EXPECT_FALSE(rt.form<vergleich>().Option1[0].value());
  EXPECT_FALSE(rt.form<vergleich>().Option1[1].value());
}

TEST_F(SettingsTest, AFirstSaveWritesTheMainGroupInSaveOrder) {
  startProgram();
  rt.form<Form1>().Check3.setValue(1);
  rt.form<vergleich>().Text7.setText(u"Anna");
  // Queues the answer for the next message box, the warning that asks whether to save.
  boxes.answer(mb::Yes);
  rt.form<Form2>().Command25.press();
  // Only the main group is written, because no Morse window or mouse keyboard is open. The timing
  // keys stay empty, since with no file their text boxes were emptied at start-up.
  const std::string expected =
      "[optionen]\r\nfenster=0\r\nql-logo=0\r\ndesktop=1\r\nmorsenhilfe=0\r\nsprechen=0\r\n"
      "befehle=0\r\naufloesung=0\r\nautomatischmaus=0\r\nhilfemorsen=0\r\nchat1=Wahr\r\n"
      "chat2=Falsch\r\nmorsen1=0\r\nmorsen2=0\r\nstimme=\r\nnick=Anna\r\nKVURL=1\r\n"
      "einstellungsfenster=0\r\nmitton=1\r\nautospiel=1\r\nmitnickname=0\r\npunktzeit=\r\n"
      "strichzeit=\r\nleerzeit=\r\nstrichbleibt=\r\nnickfeld=\r\ninterval=\r\n";
  EXPECT_EQ(readFile(), expected);
  EXPECT_EQ(logged("msgbox"),
            std::vector<std::string>{
                "Warnung: Möchten Sie die Programm Änderungen wirklich speichern ?"});
  // A save answered "Ja" hides the settings window.
  EXPECT_FALSE(rt.form<Form2>().visible());
}

TEST_F(SettingsTest, AnsweringNoWritesNothingAndKeepsTheWindowAsItWas) {
  writeFile(defaultSettingsBytes());
  startProgram();
  rt.form<Form1>().Check5.setValue(1);  // prompts: the window shows
  boxes.answer(mb::No);
  rt.form<Form2>().Command25.press();
  // "Nein" leaves the file as it was, byte for byte, and the window stays as it stood.
  EXPECT_EQ(readFile(), defaultSettingsBytes());
  EXPECT_TRUE(rt.form<Form2>().visible());
}

TEST_F(SettingsTest, TheMorseGroupIsSavedAndLoadedOnlyWhileTheMorseWindowIsOpen) {
  writeFile(defaultSettingsBytes());
  startProgram();
  auto& m = rt.form<morse>();
  // Selecting this option button is what turns "trommel" true and "normal" false in the saved
  // file.
  m.Option7[4].setValue(true);
  m.Label19.setCaption(u"0.3");
  boxes.answer(mb::Yes);
  rt.form<Form2>().Command25.press();
  EXPECT_EQ(lineOf("trommel"), "trommel=Wahr");
  EXPECT_EQ(lineOf("normal"), "normal=Falsch");
  EXPECT_EQ(lineOf("zwischenbuchstaben"), "zwischenbuchstaben=0.3");

  m.Label19.setCaption(u"0.9");
  // Loading reads the file again and puts back the saved 0.3 over the unsaved 0.9.
  rt.form<Form2>().Command12.press();
  EXPECT_EQ(m.Label19.caption(), u"0.3");

  // Closing the Morse window clears its flag, so later saves skip its group.
  m.unload();
  EXPECT_EQ(rt.form<Form2>().Check2.value(), 0);
  // The file is written over with the template, so the lines checked below come from it and not
  // from the earlier save.
  writeFile(defaultSettingsBytes());
  boxes.answer(mb::Yes);
  rt.form<Form2>().Command25.press();
  EXPECT_EQ(lineOf("trommel"), "trommel=Falsch") << "a closed window's keys keep their lines";
  // The save did not reopen the window to read its values.
  EXPECT_FALSE(rt.isOpen<morse>());
}

TEST_F(SettingsTest, TheKeyboardGroupFollowsTheMouseKeyboard) {
  // "chat=Wahr" selects the fourth option button of the keyboard when it loads.
  writeFile("[optionen]\r\nchat=Wahr\r\nfenstert=0\r\n");
  startProgram();
  auto& keyboard = rt.form<arabisch1>();
  EXPECT_EQ(rt.form<Form2>().Check3.value(), 1);
  EXPECT_TRUE(keyboard.Option1[3].value());
  keyboard.Option1[1].setValue(true);
  boxes.answer(mb::Yes);
  rt.form<Form2>().Command25.press();
  EXPECT_EQ(lineOf("morsen"), "morsen=Wahr");
  keyboard.unload();
  // Closing the keyboard clears its flag, as the Morse window does with Check2.
  EXPECT_EQ(rt.form<Form2>().Check3.value(), 0);
}

TEST_F(SettingsTest, ThePromptShowsTheWindowUnlessTheUserSuppressedIt) {
  startProgram();
  rt.form<Form1>().Check2.setValue(1);
  EXPECT_TRUE(rt.form<Form2>().visible());
  // Once the user has ticked Check1, a later prompt hides the settings window instead of showing
  // it.
  rt.form<Form2>().Check1.setValue(1);
  rt.form<Form1>().Check2.setValue(0);
  EXPECT_FALSE(rt.form<Form2>().visible());
}

TEST_F(SettingsTest, LongValuesAndValuesWithBlanksOrQuotesComeBackUnchanged) {
  startProgram();
  // A value of 207 characters, so a long value has to survive the save and the load.
  const Text longVoice = u"http://" + Text(200, u'x');
  rt.form<vergleich>().Combo1.setText(longVoice);
  rt.form<vergleich>().Text7.setText(u" \"Anna\" ");
  boxes.answer(mb::Yes);
  rt.form<Form2>().Command25.press();
  // The controls are emptied before the load, so the checks below can only pass if the load brings
  // the values back.
  rt.form<vergleich>().Combo1.setText(u"");
  rt.form<vergleich>().Text7.setText(u"");
  rt.form<Form2>().Command12.press();
  EXPECT_EQ(rt.form<vergleich>().Combo1.text(), longVoice);
  EXPECT_EQ(rt.form<vergleich>().Text7.text(), u" \"Anna\" ");
}

TEST_F(SettingsTest, ASaveNeverCreatesAClosedWindow) {
  writeFile(defaultSettingsBytes());
  startProgram();
  rt.form<hilfe1>().unload();
  // Clearing the log here means that only windows created by the save itself are counted.
  windows.created.clear();
  boxes.answer(mb::Yes);
  rt.form<Form2>().Command25.press();
  EXPECT_TRUE(windows.created.empty());
  EXPECT_FALSE(rt.isOpen<hilfe1>());
  // The key still gets its line, although its window stays closed.
  EXPECT_EQ(lineOf("automatischmaus"), "automatischmaus=0");
}

TEST_F(SettingsTest, OriginalSettingsAnsweredNoRestoreThePreviousFileExactly) {
  // A file the program would not write itself: a comment line with a raw byte, and a repeated key.
  // After "Nein" it has to come back exactly.
  const std::string mine = "[optionen]\r\nnick=Anna\r\n; mein Kommentar\x81\r\nnick=zwei\r\n";
  writeFile(mine);
  startProgram();
  boxes.answer(mb::No);
  rt.run([&] { rt.form<Form2>().Command26.press(); });
  EXPECT_EQ(readFile(), mine);
  // Even with "Nein" the windows keep showing the defaults.
  EXPECT_EQ(rt.form<vergleich>().Text7.text(), u"Nick") << "the windows show the defaults";
  EXPECT_FALSE(rt.form<Form2>().visible());

  // With no earlier file, "Nein" must not leave one behind.
  std::filesystem::remove(file());
  boxes.answer(mb::No);
  rt.run([&] { rt.form<Form2>().Command26.press(); });
  EXPECT_FALSE(std::filesystem::exists(file()));
}

// The defaults reach the file only with "Ja": while the question is open the file still holds the
// user's settings, so a program ended there loses none. The windows show the defaults meanwhile,
// also a window that the defaults' load creates, whose own load reads them too.
TEST_F(SettingsTest, OriginalSettingsLeaveTheUsersFileAloneUntilTheAnswer) {
  const std::string mine = "[optionen]\r\ndesktop=1\r\nautomatischmaus=1\r\nnick=MEINNAME\r\n";
  // The first round answers "Nein", the second "Ja"; each round writes the user's file again and
  // starts from it.
  for (int answer : {mb::No, mb::Yes}) {
    writeFile(mine);
    startProgram();
    // Loads the user's values first, so a later change to the defaults can be seen in the windows.
    rt.run([&] { rt.form<Form2>().Command12.press(); });
    ASSERT_EQ(rt.form<vergleich>().Text7.text(), u"MEINNAME");
    // With the help window closed, loading the defaults has to create it, and its own load must
    // then read the defaults too.
    rt.run([&] { rt.form<hilfe1>().unload(); });
    std::string whileAsked;
    // Reads the file one second from now, while the question is still open.
    rt.loop().schedule(toMicros(now() + 1.0), [&] { whileAsked = readFile(); });
    // The answer comes one second after the box appears, so the scheduled read falls while the
    // question is open.
    boxes.answer(answer, 1.0);
    rt.run([&] { rt.form<Form2>().Command26.press(); });
    EXPECT_EQ(whileAsked, mine) << answer;
    EXPECT_EQ(rt.form<vergleich>().Text7.text(), u"Nick") << answer;
    EXPECT_EQ(rt.form<Form1>().Check3.value(), 0) << answer;
    EXPECT_EQ(rt.form<hilfe1>().Check1.value(), 0) << answer;
    if (answer == mb::No) EXPECT_EQ(readFile(), mine);
  }
  // After the "Ja" round the file starts with the template's bytes, and the user's values are
  // replaced by the defaults.
  EXPECT_EQ(readFile().substr(0, 40), defaultSettingsBytes().substr(0, 40));
  EXPECT_EQ(lineOf("nick"), "nick=Nick");
  EXPECT_EQ(lineOf("desktop"), "desktop=0");
}

TEST_F(SettingsTest, OriginalSettingsAnsweredYesStoreTheDefaultsAndTheMissingKeys) {
  startProgram();
  boxes.answer(mb::Yes, 1.0);
  rt.run([&] { rt.form<Form2>().Command26.press(); });
  // The template's lines, with the loaded values written over them and the missing key added.
  EXPECT_EQ(readFile().substr(0, 40), defaultSettingsBytes().substr(0, 40));
  // The default nick field holds the Morse text that the template gives it.
  EXPECT_EQ(lineOf("nickfeld"), "nickfeld=-. .. -.-. -.-");
  EXPECT_EQ(lineOf("stimme"), "stimme=");
  // The key that was missing from the template is added at the end, after the template's last
  // line.
  EXPECT_EQ(readFile().substr(readFile().size() - 18), "KVURL=1\r\nstimme=\r\n");
  EXPECT_EQ(now(), 1.5) << "half a second before the question, which was open a second";
}

// The message names what stopped the save, as the system reported it; the old file stays whole.
TEST_F(SettingsTest, ASaveThatCannotWriteSaysWhyAndKeepsTheWindowOpen) {
  writeFile("[optionen]\r\nnick=Anna\r\n");
  startProgram();
  const std::string saying = "Die Einstellungen konnten nicht gespeichert werden. ";
  // The message quotes the folder's path between German quotation marks.
  const std::string folderName = "„" + folder().string() + "“";
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string message;
    bool asOrdinaryUser = false;
  };
  const Case cases[] = {
      {"folder missing", [&] { std::filesystem::remove_all(folder()); },
       saying + "Der Ordner " + folderName + " ist nicht vorhanden."},
      {"a folder in the file's place",
       [&] {
         std::filesystem::remove_all(folder());
         // Creates a directory at the very path of the file, so opening it for writing has to
         // fail.
         std::filesystem::create_directories(file());
       },
       saying + "An der Stelle der Datei „optionen.txt“ steht ein Ordner."},
      {"a folder the user may not write to",
       [&] {
         std::filesystem::remove_all(folder());
         std::filesystem::create_directories(folder());
         writeFile("[optionen]\r\nnick=Anna\r\n");
         // Read and list only, so the owner cannot create or replace files in the folder.
         std::filesystem::permissions(
             folder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
       },
       saying + "Zugriff verweigert: In den Ordner " + folderName +
           " darf nicht geschrieben werden.",
       true},
  };
  for (const Case& c : cases) {
    c.make();
    rt.form<Form2>().show();
    boxes.answer(mb::Yes);
    // The count before the press lets the check below see exactly the boxes that this press shows.
    const size_t before = boxes.shown().size();
    {
      std::optional<testing::AsOrdinaryUser> user;
      // The ordinary user lasts only for the block, so the fixture's later clean-up runs as
      // before.
      if (c.asOrdinaryUser) user.emplace();
      rt.form<Form2>().Command25.press();
    }
    // Two boxes: the question that was answered "Ja", and then the error.
    ASSERT_EQ(boxes.shown().size(), before + 2) << c.name;
    EXPECT_EQ(toUtf8(boxes.shown().back().text), c.message) << c.name;
    EXPECT_EQ(boxes.shown().back().title, u"Quillet-KV") << c.name;
    EXPECT_TRUE(rt.form<Form2>().visible()) << c.name;
    // Only this case has an earlier file left; it must still be whole after the failed write.
    if (c.asOrdinaryUser) EXPECT_EQ(readFile(), "[optionen]\r\nnick=Anna\r\n") << c.name;
    std::error_code ignored;
    // Gives the folder back its rights so the next case and the clean-up can remove it. The error
    // is ignored because the folder may not exist at this point.
    std::filesystem::permissions(folder(), std::filesystem::perms::owner_all, ignored);
  }
  std::filesystem::remove_all(folder());
}

TEST_F(SettingsTest, AFailedSaveAfterTheOriginalSettingsLeavesTheWindowShown) {
  startProgram();
  std::filesystem::remove_all(folder());
  boxes.answer(mb::Yes);
  rt.run([&] { rt.form<Form2>().Command26.press(); });
  EXPECT_TRUE(rt.form<Form2>().visible());
  // The failed save does not create the folder it found missing.
  EXPECT_FALSE(std::filesystem::exists(folder()));
}

// A directory where the file belongs cannot be read, as no user can read it: it stays.
TEST_F(SettingsTest, OriginalSettingsAnsweredNoKeepAnUnreadableEarlierFile) {
  startProgram();
  std::filesystem::remove(file());
  // A directory takes the place of the file, so it cannot be read as the earlier file.
  std::filesystem::create_directory(file());
  std::ofstream(file() / "inhalt") << "bleibt";
  boxes.answer(mb::No);
  rt.run([&] { rt.form<Form2>().Command26.press(); });
  ASSERT_TRUE(std::filesystem::is_directory(file()));
  EXPECT_TRUE(std::filesystem::exists(file() / "inhalt"));
  // Counting the folder's entries shows that no copy or leftover was put beside the directory.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 1)
      << "nothing left beside it";
}

TEST_F(SettingsTest, ASaveAfterAbbrechenStoresTheGroupOfTheOpenMorseWindow) {
  writeFile("[optionen]\r\n");
  startProgram();
  // Opening the Morse window creates it and ticks its flag before "Abbrechen" discards the
  // settings window.
  rt.form<morse>();
  rt.run([&] { rt.form<Form2>().Command24.press(); });
  boxes.answer(mb::Yes);
  rt.run([&] { rt.form<Form2>().Command25.press(); });
  // The value written is whatever Check5 holds, so the check does not depend on its default.
  EXPECT_EQ(lineOf("tasteneingabe"),
            "tasteneingabe=" + std::to_string(rt.form<morse>().Check5.value()));
}

// How a box and an option button read their stored text, and how they are stored.
TEST_F(SettingsTest, StoredTextsOfBoxesAndOptionButtons) {
  struct Case {
    const char* control;  // a check box of the start window, or an option of the speaking chat
    int before;
    const char16_t* stored;
    int after;
    const char16_t* encoded;
  };
  const Case cases[] = {
      {"Check2", 0, u"2", 2, u"2"},  // greyed, and read back as greyed
      {"Check2", 1, u"abc", 1, u"1"},   {"Check2", 0, u"3", 0, u"0"},
      {"Option1", 0, u"5", 1, u"Wahr"}, {"Option1", 1, u"0", 0, u"Falsch"},
  };
  startProgram();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + toUtf8(c.stored));
    rt.run([&] {
      if (std::string(c.control) == "Check2") {
        CheckBox& box = form<Form1>().Check2;
        box.setValue(c.before);
        applySetting(box, Text(c.stored));
        EXPECT_EQ(box.value(), c.after);
        EXPECT_EQ(encodeSetting(box), c.encoded);
      } else {
        OptionButton& option = form<vergleich>().Option1[1];
        option.setValue(c.before == 1);
        applySetting(option, Text(c.stored));
        EXPECT_EQ(option.value(), c.after == 1);
        EXPECT_EQ(encodeSetting(option), c.encoded);
      }
    });
  }
}

// After "Abbrechen" no load reaches the group of a window that stayed open, "Einstellung-Laden"
// neither; the window created anew ticks its flag in its start-up, and loads include it again.
TEST_F(SettingsTest, AfterAbbrechenOnlyAWindowCreatedAnewTakesPartInLoadsAgain) {
  writeFile(defaultSettingsBytes());
  startProgram();
  rt.form<morse>();
  rt.run([&] { rt.form<Form2>().Command24.press(); });  // "Abbrechen"
  rt.form<morse>().Option7[0].setValue(true);           // "S1." prompts: a new settings window
  // The load skips the Morse group, because the new settings window does not know the Morse window
  // is open.
  rt.form<Form2>().Command12.press();
  EXPECT_TRUE(rt.form<morse>().Option7[0].value()) << "the open window keeps its choice";

  // After unloading, rt.form creates a new Morse window, whose start-up ticks the flag again.
  rt.run([&] { rt.form<morse>().unload(); });
  rt.form<morse>().Option7[0].setValue(true);
  rt.form<Form2>().Command12.press();
  EXPECT_TRUE(rt.form<morse>().Option7[7].value()) << "the stored style is loaded again";
}

// The working controls below the window take neither the focus nor keys: Tab goes round the five
// controls the user sees, and what is typed then renames no section.
TEST_F(SettingsTest, TabGoesRoundTheFiveVisibleControlsOnly) {
  startProgram();
  auto& settings = rt.form<Form2>();
  rt.run([&] {
    settings.show();
    // Starting on Command25 makes the first Tab reach Command24, the first entry of the round.
    settings.Command25.setFocus();
  });
  std::vector<std::string> visited;
  // Twelve presses go round the five controls more than twice, so any control that breaks the
  // round would show up.
  for (int i = 0; i < 12; ++i) {
    rt.run([&] { rt.userKey(KeyStroke::plain(key::Tab)); });
    visited.push_back(rt.focused()->name());
  }
  const std::vector<std::string> round = {"Command24", "Command26", "Command12", "Check1",
                                          "Command25"};
  for (size_t i = 0; i < visited.size(); ++i)
    EXPECT_EQ(visited[i], round[i % round.size()]) << "press " << i + 1;
  // After twelve presses the focus is on Command26, since 12 % 5 is 2; the typed "zz" must not
  // reach the section name in Text1.
  rt.run([&] { rt.sendKeys(u"zz"); });
  // Advancing by zero lets the queued keys be delivered before the checks.
  rt.advance(0);
  boxes.answer(mb::Yes);
  // Alt+S saves; the file then has to hold the section "[optionen]" and no section starting with
  // "zz".
  rt.run([&] { rt.userKey(KeyStroke::alt('S')); });
  EXPECT_EQ(settings.Text1.text(), u"optionen");
  EXPECT_EQ(readFile().find("[zz"), std::string::npos);
  EXPECT_NE(readFile().find("[optionen]"), std::string::npos);
}

TEST_F(SettingsTest, EscEndsTheProgramAndF1PutsTheHelpWindowAbove) {
  startProgram();
  auto& settings = rt.form<Form2>();
  settings.show();
  rt.userKey(KeyStroke::plain(key::F(1)));
  rt.userKey(KeyStroke::plain(key::F(1)));
  // Pressing F1 twice leaves the settings window below the help window, which sits at the top edge
  // with the same left edge.
  EXPECT_EQ(settings.top(), 2700);
  EXPECT_EQ(rt.form<hilfe1>().top(), 0);
  EXPECT_EQ(rt.form<hilfe1>().left(), settings.left());
  settings.show();
  setHelpLine(u"Hallo");
  rt.userKey(KeyStroke::plain(key::F(2)));
  // F2 empties the help line that was just set.
  EXPECT_EQ(rt.form<hilfe1>().HLabel1.caption(), u"");
  const size_t failures = quietFailures().size();
  rt.userKey(KeyStroke::plain(key::F(3)));  // the speech page has not loaded: nothing happens
  EXPECT_EQ(quietFailures().size(), failures + 1);
  rt.run([&] { rt.userKey(KeyStroke::plain(key::Escape)); });
  EXPECT_TRUE(rt.ended());
}

TEST_F(SettingsTest, HoverHelpWritesTheHelpLineAndColoursTheButton) {
  startProgram();
  auto& settings = rt.form<Form2>();
  rt.fire(settings.Command26.MouseMove, MouseButton::Left, 0, 1.0, 1.0);
  EXPECT_EQ(rt.form<hilfe1>().HLabel1.caption(),
            u"Original Einstellung: wieder herstellen! [Alt+O]-Taste.");
  // Moving over a button gives it a highlight colour and writes its help text; moving over the
  // window itself turns the buttons white again.
  EXPECT_EQ(settings.Command26.backColor(), 0x0000FFFFu);
  rt.fire(settings.MouseMove, MouseButton::Left, 0, 1.0, 1.0);
  EXPECT_EQ(settings.Command26.backColor(), kWhite);
  EXPECT_EQ(settings.Command25.backColor(), kWhite);
}

}  // namespace
}  // namespace qkv
