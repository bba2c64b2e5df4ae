// The sentences of a failed save, in the window's language: what failed,
// the path, and the system's or the workbook library's own words.
#include "framework/window/workbook.h"

#include <QString>

#include <cerrno>
#include <cstring>

#include <xlsxwriter.h>

#include "framework/window/text_table.h"

namespace kelvaron::ui {

namespace {

// The system's own words for an error number.
QString system_words(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Wraps the words in a left-to-right isolate (U+2066 to U+2069), so Latin text with slashes, dots
// or digits is laid out on its own and does not reorder the Persian around it. Empty words come
// back empty, without stray invisible marks.
QString left_to_right(const QString& words)
{
    return words.isEmpty() ? words : QChar(0x2066) + words + QChar(0x2069);
}

// The system's reason for a failure in Persian: the common ones by number,
// any other in the system's own words.
QString persian_system_reason(int error)
{
    // EDQUOT and ELOOP are guarded because not every platform defines them; without their case
    // such an error falls to the default.
    switch (error) {
    case ENOSPC: return QStringLiteral("دیسک پر است");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("سهمیه دیسک پر شده است");
#endif
    case EACCES: return QStringLiteral("اجازه دسترسی وجود ندارد");
    case EPERM: return QStringLiteral("این کار مجاز نیست");
    case EROFS: return QStringLiteral("دیسک فقط\u200cخواندنی است");
    case EFBIG: return QStringLiteral("فایل از بیشترین اندازه مجاز بزرگ\u200cتر می\u200cشود");
    case EIO: return QStringLiteral("خواندن یا نوشتن دیسک با خطا روبه\u200cرو شد");
    case ENOENT: return QStringLiteral("چنین فایل یا پوشه\u200cای وجود ندارد");
    case ENOTDIR: return QStringLiteral("بخشی از مسیر پوشه نیست");
    case EISDIR: return QStringLiteral("این مسیر یک پوشه است");
    case ENAMETOOLONG: return QStringLiteral("نام بیش از حد بلند است");
#ifdef ELOOP
    case ELOOP: return QStringLiteral("پیوندهای نمادین بیش از حد تودرتو هستند");
#endif
    case EEXIST: return QStringLiteral("فایل از پیش وجود دارد");
    case ENOMEM: return QStringLiteral("حافظه کافی نیست");
    case EBUSY: return QStringLiteral("فایل در حال استفاده است");
    // The limit of one process and the limit of the whole system share one sentence.
    case EMFILE:
    case ENFILE: return QStringLiteral("فایل\u200cهای باز بیش از حد است");
    // The system's words may be in a Latin script, so they are isolated here; the sentences above
    // are Persian throughout and need no marks.
    default: return QStringLiteral("خطای سیستم: %1").arg(left_to_right(system_words(error)));
    }
}

// The workbook library's reason, in its words ("en") or in Persian.
QString library_reason(int error, bool persian, bool trimmed)
{
    QString words = QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(error)));
    // For a caller that sets the words inside a sentence of its own: outer blanks and one closing
    // full stop go, so "Some reason." becomes "Some reason".
    if (trimmed) {
        words = words.trimmed();
        if (words.endsWith('.')) words.chop(1);
    }
    // English ends here. Below, the library's words serve only a code without a Persian sentence,
    // so trimming matters there in the default case alone.
    if (!persian) return words;
    switch (error) {
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED: return QStringLiteral("بیش از 31 نویسه دارد");
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER: return QStringLiteral("یکی از نویسه\u200cهای [ ] : * ? / \\ را دارد");
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE: return QStringLiteral("با ' آغاز یا تمام می\u200cشود");
    case LXW_ERROR_SHEETNAME_ALREADY_USED: return QStringLiteral("پیش\u200cتر به کار رفته است");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED: return QStringLiteral("متن یک خانه بیش از 32767 نویسه است");
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE: return QStringLiteral("سطر یا ستونی بیرون از اندازه برگه است");
    default: return QStringLiteral("خطای کتابخانه کارپوشه: %1").arg(left_to_right(words));
    }
}

}  // namespace

// Settles the language, the reason and the paths first, then fills the sentence of the failure's
// code. Each case uses only the fields its sentence needs.
QString SaveFailure::text(const QString& language) const
{
    // pick is handed the two language tags as if they were texts, so the choice between them stays
    // with pick.
    const bool persian = pick(language, QStringLiteral("en"), QStringLiteral("fa")) == QStringLiteral("fa");
    const auto in = [&](const char* en, const char* fa) { return persian ? QString::fromUtf8(fa) : QString(en); };
    // Inside a Persian sentence a path, a name or the system's own words keep
    // their left-to-right order.
    const auto kept = [&](const QString& words) { return persian ? left_to_right(words) : words; };
    // An error number takes precedence over system_text, which counts only when the number is 0.
    // The Persian reason already isolates any foreign words, so only system_text goes through
    // kept.
    const QString reason = system_error != 0
                               ? (persian ? persian_system_reason(system_error) : system_words(system_error))
                               : kept(system_text);
    // A sheet's name stands where a path does for the sheet codes.
    const bool sheet = code == Code::InvalidSheetName || code == Code::CannotAddSheet;
    // A sheet's name must not go through shown_path, since it is no path. The local path hides the
    // member of that name, hence this->.
    const QString path = kept(sheet ? this->path : shown_path(this->path)), other_path = kept(shown_path(this->other_path));
    switch (code) {
    case Code::NoFileName: return in("no file name", "نام فایلی داده نشده است");
    case Code::NameTooLong:
        // Each arg fills the lowest marker left, so the order of the calls matters: length 300 and
        // limit 255 give "(300 characters; at most 255)". The path goes last, so a "%1" within it
        // is not taken for a marker.
        return in("the file name is too long (%1 %2; at most %3): %4", "نام فایل بیش از حد بلند است (%1 %2؛ حداکثر %3): %4")
            .arg(length)
            .arg(unit_is_bytes ? in("bytes", "بایت") : in("characters", "نویسه"))
            .arg(limit)
            .arg(path);
    case Code::NoSuchFolder: return in("the folder %1 does not exist", "پوشه %1 وجود ندارد").arg(path);
    case Code::NotAFile: return in("%1 is not a file", "%1 فایل نیست").arg(path);
    // Both values go into one arg call, which replaces the markers in a single pass: a path
    // containing "%2" keeps it.
    case Code::CannotReplace: return in("cannot replace %1: %2", "جایگزین کردن %1 ممکن نیست: %2").arg(path, reason);
    case Code::CannotWriteIn: return in("cannot write in %1: %2", "نوشتن در پوشه %1 ممکن نیست: %2").arg(path, reason);
    case Code::CannotWrite: return in("cannot write %1: %2", "نوشتن %1 ممکن نیست: %2").arg(path, reason);
    case Code::CannotFlush:
        return in("cannot write %1 to the disk: %2", "نوشتن %1 روی دیسک ممکن نیست: %2").arg(path, reason);
    case Code::CannotSetPermissions:
        return in("cannot set the permissions of %1: %2", "تعیین مجوزهای %1 ممکن نیست: %2").arg(path, reason);
    case Code::NoOpenableName:
        return in("cannot write the workbook: neither %1 nor the temporary folder %2 has a name the workbook library "
                  "can open",
                  "نوشتن کارپوشه ممکن نیست: کتابخانه کارپوشه نه %1 را می\u200cتواند باز کند و نه پوشه موقت %2 را")
            .arg(path, other_path);
    case Code::CannotCreateWorkbook: return in("cannot create the workbook", "ساختن کارپوشه ممکن نیست");
    case Code::InvalidSheetName:
        return in("invalid worksheet name \"%1\": %2", "نام برگه «%1» نامعتبر است: %2")
            .arg(path, library_reason(library_error, persian, false));
    case Code::CannotAddSheet: return in("cannot add the worksheet \"%1\"", "افزودن برگه «%1» ممکن نیست").arg(path);
    case Code::NotEnoughMemory:
        return in("there was not enough memory to write the workbook", "حافظه برای نوشتن کارپوشه کافی نبود");
    case Code::WorkbookNotWritten:
        // A full disk has a fixed sentence in both languages, in place of the system's wording.
        if (system_error == ENOSPC) return in("the workbook could not be written: the disk is full", "کارپوشه نوشته نشد: دیسک پر است");
        if (system_error != 0) return in("the workbook could not be written: %1", "کارپوشه نوشته نشد: %1").arg(reason);
        return in("the workbook could not be written", "کارپوشه نوشته نشد");
    case Code::WorkbookRefused:
        // Trimmed, as the reason stands in brackets and a full stop before the closing one would
        // look wrong.
        return in("the workbook could not be written (%1)", "کارپوشه نوشته نشد (%1)")
            .arg(library_reason(library_error, persian, true));
    }
    // Every case above returns, so only a code without a case gets here.
    return in("the file could not be saved", "فایل ذخیره نشد");
}

}  // namespace kelvaron::ui
