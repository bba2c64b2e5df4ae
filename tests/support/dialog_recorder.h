#pragma once
// Answers the program's message boxes and save dialogs in tests: every box is
// recorded instead of shown, every save dialog gets the queued answer.
#include <QString>
#include <QStringList>
#include <vector>

#include "framework/dialogs.h"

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

    void clear() { messages.clear(); save_requests.clear(); }
    // The last message, or an empty request when there was none.
    ui::MessageRequest last() const;

private:
    ui::DialogHandler previous_;
};

}  // namespace kelvaron::test
