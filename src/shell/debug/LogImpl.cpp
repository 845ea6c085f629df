/*
 * Writes each line to the day's file and, if there is a field, to the screen. The file is opened
 * by the first line, and its folder keeps that day's date even if the run passes midnight.
 */
#include "shell/debug/LogImpl.h"

#include <fmt/chrono.h>

#include <utility>

#include "runtime/content/Source.h"
#include "shell/settings/SystemUtil.h"
#include "shell/text/StringUtil.h"

namespace shell {

void LogImpl::log(const std::vector<std::string>& arguments) {
    const std::string line = join(arguments, " ") + "\r";
    // The flag is set before the attempt, so a failure is not repeated for each line.
    if (!std::exchange(m_triedOpening, true)) openFile();
    if (m_file.is_open()) m_file << line << std::flush;
    if (m_field) showOnScreen(line);
}

void LogImpl::openFile() {
    const bool onWindows = SystemUtil::isWindows();
    const auto folder = (onWindows ? applicationDirectory() : storageDirectory()) / "log" / getFormattedDateTime();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // On Windows the runs of a day share one file; elsewhere each run starts it afresh.
    m_file.open(folder / "pelto-log.txt", std::ios::binary | (onWindows ? std::ios::app : std::ios::trunc));
}

void LogImpl::setGUIOutput(std::shared_ptr<rt::TextField> field) {
    m_field = std::move(field);
    // The size is taken before auto-sizing, which lets the field grow with its text.
    m_view = m_field->Size();
    rt::TextFormat format = m_field->Format();
    format.wordWrap = true;
    m_field->SetFormat(format);
    m_field->SetAutoSize(rt::TextAlign::Left);
}

void LogImpl::showOnScreen(const std::string& line) {
    constexpr std::ptrdiff_t kMaxPieces = 400;
    const std::vector<std::string> pieces = rt::Split(m_field->Text() + line, '\r');
    m_field->SetText(join({pieces.end() - std::min(std::ssize(pieces), kMaxPieces), pieces.end()}, "\r"));
    // With text 500 high and a view of 200, the clip begins at 300.
    m_field->SetClipRect(rt::Rect{0, std::max(0.0, m_field->Size().y - m_view.y), m_view.x, m_view.y});
}

std::string LogImpl::getFormattedDateTime() { return fmt::format("{:%Y-%m-%d}", fmt::localtime(std::time(nullptr))); }

}  // namespace shell
