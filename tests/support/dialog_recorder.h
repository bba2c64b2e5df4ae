#pragma once
// Answers the program's message boxes and save dialogs in tests: every box is
// recorded instead of shown, every save dialog gets the queued answer.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "framework/dialogs.h"

class QDialog;

namespace kelvaron::test {

class DialogRecorder {
public:
    DialogRecorder();
    ~DialogRecorder();
    DialogRecorder(const DialogRecorder&) = delete;
    DialogRecorder& operator=(const DialogRecorder&) = delete;

    std::vector<ui::MessageRequest> messages;
    std::vector<ui::SaveFileRequest> save_requests;
    // Answers for the next save dialogs; an empty text (or none left) cancels.
    QStringList save_answers;
    // The titles of the windows' own dialogs, each answered as closed
    // (rejected) at once, after `on_dialog` has looked at it.
    QStringList dialogs_shown;
    std::function<void(QDialog*)> on_dialog;
    // Whole numbers asked for (get_integer) and the answers for the next ones;
    // an empty answer (or none left) cancels.
    std::vector<ui::IntegerRequest> integer_requests;
    std::vector<std::optional<int>> integer_answers;

    void clear() { messages.clear(); save_requests.clear(); }
    // The last message, or an empty request when there was none.
    ui::MessageRequest last() const;

private:
    ui::DialogHandler previous_;
};

}  // namespace kelvaron::test
