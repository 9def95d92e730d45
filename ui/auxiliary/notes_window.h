// The notes window: explanations of the assumptions, formulas and units.
#pragma once

#include "platform/form.h"

#include <memory>

namespace Ui {
class TForm3;
}

namespace farstride::ui {

// Shown modally by the main window's Notes button, over the main window.
class TForm3 : public platform::Form {
    Q_OBJECT

public:
    TForm3();
    ~TForm3() override;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TForm3> ui;
};

extern TForm3* Form3;

} // namespace farstride::ui
