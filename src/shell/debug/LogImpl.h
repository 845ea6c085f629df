#pragma once

#include <fstream>

#include "runtime/display/TextField.h"
#include "shell/Context.h"

namespace shell {

/// The log: a file in a folder for each day, and a text field if one is given.
class LogImpl : public PerRun<LogImpl> {
public:
    /// One line, ended by a carriage return. The first call opens the file; if that fails, the run has none.
    void log(const std::vector<std::string>& arguments);
    /// The field keeps its size and shows the latest lines.
    void setGUIOutput(std::shared_ptr<rt::TextField> field);
    /// Today, as "yyyy-MM-dd".
    static std::string getFormattedDateTime();

private:
    void openFile();
    void showOnScreen(const std::string& line);

    std::ofstream m_file;
    bool m_triedOpening = false;
    std::shared_ptr<rt::TextField> m_field;
    rt::Vec2 m_view;
};

}  // namespace shell
