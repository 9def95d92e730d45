// The notes window.
#include "notes_window.h"

#include "ui/cover_main_window.h"

#include "ui_notes_window.h"

namespace farstride::ui {

TForm3* Form3 = nullptr;

TForm3::TForm3()
    : ui(std::make_unique<Ui::TForm3>()) {
    ui->setupUi(this);
}

TForm3::~TForm3() = default;

void TForm3::FormShow() {
    CoverMainWindow(*this);
}

} // namespace farstride::ui
