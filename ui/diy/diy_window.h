// The do-it-yourself window: a journey from a speed and a distance the user types.
#pragma once

#include "platform/form.h"

#include <memory>

namespace Ui {
class TForm4;
}

namespace farstride::ui {

// Shown modally by the main window's DIY button, over the main window.
class TForm4 : public platform::Form {
    Q_OBJECT

public:
    TForm4();
    ~TForm4() override;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TForm4> ui;
};

extern TForm4* Form4;

} // namespace farstride::ui
