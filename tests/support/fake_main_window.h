#pragma once

#include "database/principal_frm.h"

namespace testsupport {

// A main window without a screen: the record and a homologation switch the test sets.
// While it lives it is the global principalFRM; the previous value comes back after.
class FakeMainWindow : public database::MainWindowBase {
public:
    FakeMainWindow() : previous_(database::principalFRM) { database::principalFRM = this; }
    ~FakeMainWindow() override { database::principalFRM = previous_; }

    bool EhHomologacao() const override { return Homologacao; }

    bool Homologacao = false;

private:
    database::MainWindowBase* previous_;
};

}  // namespace testsupport
