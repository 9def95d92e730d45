// The do-it-yourself window.
#include "diy_window.h"

#include "ui/cover_main_window.h"

#include "ui_diy_window.h"

namespace farstride::ui {

TForm4* Form4 = nullptr;

TForm4::TForm4()
    : ui(std::make_unique<Ui::TForm4>()) {
    ui->setupUi(this);
}

TForm4::~TForm4() = default;

void TForm4::FormShow() {
    CoverMainWindow(*this);
}

} // namespace farstride::ui
