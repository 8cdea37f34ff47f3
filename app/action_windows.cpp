// The two windows actions open at the click: the note of a Message action and the window
// of a movie. Each is made once and reused.
#include "app/veltorine_form.h"

#include "actions/parameters.h"
#include "actions/popup_message.h"
#include "app/movie_window.h"
#include "app/popup_message_window.h"
#include "foundation/error_report.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"

namespace {

constexpr std::int32_t kNoMoviePlayback = 10025;

} // namespace

// Made at the first message rather than with the form. The form keeps ownership, so callers must
// not delete the window behind the reference.
PopupMessageDlg &VeltorineForm::popupMessageDlg()
{
    if (!m_popupMessageDlg)
        m_popupMessageDlg = std::make_unique<PopupMessageDlg>();
    return *m_popupMessageDlg;
}

MovieDlg &VeltorineForm::movieDlg()
{
    if (!m_movieDlg)
        m_movieDlg = std::make_unique<MovieDlg>();
    return *m_movieDlg;
}

void VeltorineForm::showActionMessage(QString message, QString size, std::int32_t x, std::int32_t y)
{
    // The parameters are copies, since the replacement edits them in place and must not touch the
    // document's record. It runs before the fields are split, so a "|" inside a parameter's value
    // also starts a new line.
    ParameterReplacement(*m_doc, message);
    ParameterReplacement(*m_doc, size);
    popupMessageDlg().showMessage(PopupMessage::from(message, size), x, y);
}

void VeltorineForm::playActionMovie(QString path, std::int32_t x, std::int32_t y)
{
    MovieDlg &movie = movieDlg();
    // Asked first, so that without playback the path is neither replaced nor looked up.
    if (!movie.MoviePlayer1.isAvailable()) {
        GeneralConst::gConflictType = kNoMoviePlayback;
        GeneralLib::PoseConflictDialog();
        return;
    }
    ParameterReplacement(*m_doc, path);
    const platform::FolderItem file = GeneralLib::MyGetFolderItem(path);
    // The order matters: the null test guards the calls on the item, and playMovie runs only for
    // an existing file that is no folder.
    if (file.isNull() || !file.exists() || file.isFolder() || !movie.playMovie(file.posixPath(), x, y)) {
        // The dialog is called without arguments, so the text and the type have to be set before
        // it.
        GeneralConst::gErrorString = QStringLiteral("This movie cannot be played: ") + ViewConst::UserPath(path);
        GeneralConst::gConflictType = -1;
        GeneralLib::PoseConflictDialog();
    }
}
