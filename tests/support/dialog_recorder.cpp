/*
 * While a recorder lives, it stands in for the program's dialog handler, logging requests and
 * taking answers from the front of its queues. Its destructor puts the earlier handler back, so
 * nested recorders must end in reverse order of creation.
 */
#include "support/dialog_recorder.h"

#include <QDialog>

namespace kelvaron::test {

DialogRecorder::DialogRecorder()
{
    previous_ = ui::set_dialog_handler(ui::DialogHandler{
        [this](const ui::MessageRequest& r) { messages.push_back(r); },
        [this](const ui::SaveFileRequest& r) {
            save_requests.push_back(r);
            if (save_answers.isEmpty()) return QString();
            return save_answers.takeFirst();
        },
        [this](QDialog* d) {
            dialogs_shown << d->windowTitle();
            if (on_dialog) on_dialog(d);
            return int(QDialog::Rejected);
        },
        [this](const ui::IntegerRequest& r) -> std::optional<int> {
            integer_requests.push_back(r);
            if (integer_answers.empty()) return std::nullopt;
            // Copied before the erase, which would invalidate a reference from front().
            const std::optional<int> answer = integer_answers.front();
            integer_answers.erase(integer_answers.begin());
            return answer;
        }});
}

// The installed lambdas capture this, so they must not outlive the recorder.
DialogRecorder::~DialogRecorder() { ui::set_dialog_handler(previous_); }

ui::MessageRequest DialogRecorder::last() const
{
    if (messages.empty()) return ui::MessageRequest{ui::BoxKind::Information, nullptr, {}, {}, false};
    return messages.back();
}

}  // namespace kelvaron::test
