// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Стандарты" window: what the published standards say about the design on the
// sheet, each value with its unit and source, the tap's standard body ("Корпус"), and
// "Перенести в лист". It follows the design document: a calculation or another design
// shows at once.

#include <QDialog>
#include <functional>
#include <map>
#include <string>

#include "document/designdocument.h"
#include "standards/designstandards.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace veldrin::ui {

class TForm1;
class TolerancePictureWidget;

class StandardsWindow : public QDialog {
    Q_OBJECT
public:
    // A modal child of parent; separator gives the decimal separator the values are shown in.
    StandardsWindow(document::DesignDocument& document, std::function<char()> separator, QWidget* parent);

private:
    void readDesign();
    void lookUp();
    void showValues();
    void showPicture(std::map<std::string, std::string>& values);
    void transfer();
    std::string chosenNut() const;

    document::DesignDocument& document_;
    std::function<char()> separator_;
    standards::DesignStandards found_;
    QLabel* threadLabel_ = nullptr;
    QLabel* seriesLabel_ = nullptr;
    QPlainTextEdit* notesBox_ = nullptr;
    QComboBox* nutBox_ = nullptr;
    QComboBox* bodyBox_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* transferButton_ = nullptr;
    TolerancePictureWidget* picture_ = nullptr;
};

// Adds "Стандарты…" to the "Сервис" menu of the main window, for document.
void installStandardsCommand(TForm1& form, document::DesignDocument& document);

}  // namespace veldrin::ui
