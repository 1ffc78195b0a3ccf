// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One design as the program holds it: the sheet, the calculation state, the file it came
// from or went to and the design as that file holds it, whether it has changed since, and
// what the standards last transferred into it. The windows and commands that show or
// change the design take the document and hear of its changes from it.

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calculationstate.h"
#include "designfile/designformat.h"
#include "designfile/filestamp.h"
#include "document/transferredstandards.h"
#include "sheet/designsheet.h"

namespace veldrin::document {

class DesignDocument {
public:
    enum class Change {
        CalculationEnded,  // a handler has run, whether it succeeded or not
        Replaced,          // every field and the state at once: opened, or a new design
        ModifiedChanged,   // isModified() turned over
    };
    using Observer = std::function<void(Change)>;

    // Ends a watch when destroyed, so an observer that goes first is never called after.
    class Watch {
    public:
        Watch() = default;
        Watch(Watch&& other) noexcept;
        Watch& operator=(Watch&& other) noexcept;
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        ~Watch();

    private:
        friend class DesignDocument;
        Watch(DesignDocument& document, std::list<Observer>::iterator entry);
        void end();
        DesignDocument* document_ = nullptr;
        std::list<Observer>::iterator entry_;
    };

    // The start design: the sheet's default texts and a state no "Расчет" has touched.
    DesignDocument();
    DesignDocument(const DesignDocument&) = delete;
    DesignDocument& operator=(const DesignDocument&) = delete;

    sheet::DesignSheet& sheet() { return sheet_; }
    const sheet::DesignSheet& sheet() const { return sheet_; }
    calc::CalculationState& state() { return state_; }
    const calc::CalculationState& state() const { return state_; }

    [[nodiscard]] Watch watch(Observer observer);

    // The file's name as the system knows it (bytes); empty before any open or save.
    const std::string& path() const { return path_; }
    bool hasFile() const { return !path_.empty(); }
    // The file as it was when last opened or saved here.
    const std::optional<designfile::FileStamp>& fileStamp() const { return stamp_; }

    // Whether the design differs from the one last opened, saved or started.
    bool isModified() const;
    // To be called after anything that may have changed the sheet or the state outside
    // the document's own commands (a user's typing); tells the observers if the answer
    // of isModified() turned over.
    void noteEdit();
    // To be called when a handler has run on the sheet and the state.
    void noteCalculationEnded();

    // Each raises base::Refusal, after which the document is as it was.
    void open(const std::string& path);
    // Opens a file whose checksum disagrees with its content, on the user's word (every
    // other check still holds): marked modified until it is saved, since no file holds
    // the design on screen as it is.
    void openDamaged(const std::string& path);
    void saveAs(const std::string& path);
    void save() { saveAs(path_); }
    // The start design again, without a file.
    void startNew();
    // A design that a window kept in a recovery file when it ended without saving it:
    // designText as a design file holds it, taken as its own by the file at path (none
    // when empty) as that file was when stamp was taken. It counts as modified until it is
    // saved. Raises base::Refusal naming fileName, after which the document is as it was.
    void recover(const std::string& designText, std::string_view fileName, const std::string& path,
                 const std::optional<designfile::FileStamp>& stamp);

    // Whether another program has changed or removed the file since it was opened or last
    // saved here.
    bool fileChangedOnDisk() const;

    // What "Перенести в лист" of the standards wrote last, if it ever did.
    const std::optional<TransferredStandards>& lastTransfer() const { return lastTransfer_; }
    void noteTransfer(const TransferredStandards& transfer) { lastTransfer_ = transfer; }

private:
    void openFile(const std::string& path, designfile::Checksum checksum);
    void takeFile(const std::string& path, const designfile::FileStamp& stamp);
    void notify(Change change);
    // Tells the observers when isModified() has turned over since they were last told.
    void noteModified();

    sheet::DesignSheet sheet_;
    calc::CalculationState state_;
    std::string path_;
    std::optional<designfile::FileStamp> stamp_;
    std::string savedDesign_;  // the design as a file would hold it, when last opened, saved or started
    bool modified_ = false;
    std::optional<TransferredStandards> lastTransfer_;
    std::list<Observer> observers_;
};

}  // namespace veldrin::document
