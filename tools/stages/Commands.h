#pragma once

#include <string>
#include <vector>

namespace quillrun {

/// The commands of quillrun-stages. Each takes the arguments after its name, answers the exit code, and
/// throws for a bad argument or file.
int RunCheck(const std::vector<std::string>& arguments);
int RunSolve(const std::vector<std::string>& arguments);
int RunGenerate(const std::vector<std::string>& arguments);
int RunPlay(const std::vector<std::string>& arguments);
int RunRender(const std::vector<std::string>& arguments);

} // namespace quillrun
