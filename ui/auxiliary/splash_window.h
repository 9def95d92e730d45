// The credits splash: one picture over the main window until the user clicks it.
#pragma once

#include "platform/form.h"

#include <memory>

namespace Ui {
class TForm2;
}

namespace farstride::ui {

// Shown modally by the main window's first show, with the main window's bounds; a click on the
// picture closes it, which ends that modal showing.
class TForm2 : public platform::Form {
    Q_OBJECT

public:
    TForm2();
    ~TForm2() override;

protected:
    void FormShow() override;

private:
    void Image1Click();

    std::unique_ptr<Ui::TForm2> ui;
};

extern TForm2* Form2;

} // namespace farstride::ui
