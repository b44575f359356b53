// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/forms/application.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "tests/support/headless_backend.h"

namespace platform {
namespace {

// Checks how a program path becomes the application title and how CreateForm treats the global
// pointer it is given. The form types below probe the latter from inside their constructors, one
// by comparing the global with itself, one by throwing. A backend has to be set before CreateForm,
// which otherwise throws.
TEST(ApplicationTitle, FileNameUpToItsFirstDotWithTheRestInLowerCase) {
  const struct {
    const char* Path;
    const char* Title;
  } cases[] = {{"/usr/local/bin/brisel", "brisel"},
               {"build/default/quarnet/quarnet", "quarnet"},
               {"/opt/BRISEL.Program.exe", "Brisel"},
               {"QuArNeT", "Quarnet"},
               {".hidden", ""},
               {"/a.b/Tool.x", "Tool"}};
  for (const auto& c : cases) EXPECT_EQ(ApplicationTitleFromPath(c.Path), c.Title) << c.Path;
}

struct TSeesItsGlobal;
TSeesItsGlobal* SeesItsGlobal = nullptr;
bool GlobalWasSetBeforeConstruction = false;

struct TSeesItsGlobal : TForm {
  // Compared while the constructor runs, so the flag becomes true only if CreateForm stored the
  // address first. Handlers that reach the form through its global during loading depend on that.
  TSeesItsGlobal() { GlobalWasSetBeforeConstruction = SeesItsGlobal == this; }
};

struct TFailsToLoad : TForm {
  TFailsToLoad() { throw std::logic_error("layout names an unknown handler"); }
};
TFailsToLoad* FailsToLoad = nullptr;

TEST(ApplicationCreateForm, GlobalHoldsTheFormBeforeItsConstructorRuns) {
  TApplication application;
  application.SetBackend(std::make_unique<testsupport::THeadlessBackend>());
  application.CreateForm(SeesItsGlobal);
  EXPECT_TRUE(GlobalWasSetBeforeConstruction);
  application.Terminate();
}

TEST(ApplicationCreateForm, AFormThatFailsToLoadLeavesNoGlobalBehind) {
  TApplication application;
  application.SetBackend(std::make_unique<testsupport::THeadlessBackend>());
  EXPECT_THROW(application.CreateForm(FailsToLoad), std::logic_error);
  // The pointer was already set when the constructor threw, so CreateForm has to clear it again.
  EXPECT_EQ(FailsToLoad, nullptr);
  EXPECT_EQ(application.Run(), 0) << "no form was adopted";
}

// The program says how its forms are shown; there is no silent default.
TEST(ApplicationCreateForm, WithoutABackendIsAFaultAndLeavesNoForm) {
  TApplication application;
  EXPECT_THROW(application.CreateForm(SeesItsGlobal), std::logic_error);
  EXPECT_EQ(application.Run(), 0) << "no form was adopted";
}

}  // namespace
}  // namespace platform
