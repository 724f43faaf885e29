/*
 * Turns the host's tab-separated output into records by splitting each line, then sorting it by
 * shape: six parts led by "parameter" become a parameter, anything else non-empty a field.
 */
#include "HostInfo.h"

#include <sstream>

namespace
{
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(line);

    while (std::getline(stream, part, '\t'))
        parts.push_back(part);

    // getline drops an empty last part, so a parameter line with empty text would count five parts
    // and land in fields.
    if (!line.empty() && line.back() == '\t')
        parts.emplace_back();

    return parts;
}
} // namespace

HostInfo HostInfo::parse(const std::string& output)
{
    HostInfo info;
    std::istringstream stream(output);
    std::string line;

    while (std::getline(stream, line))
    {
        const auto parts = splitTabs(line);

        if (parts.size() == 6 && parts[0] == "parameter")
            info.parameters.push_back(
                {parts[1], parts[2], std::stod(parts[3]), std::stod(parts[4]), parts[5]});
        else if (parts.size() >= 2)
            info.fields[parts[0]] = parts[1];
        else if (parts.size() == 1)
            info.fields[parts[0]] = "";
    }

    return info;
}

std::string HostInfo::field(const std::string& key) const
{
    const auto found = fields.find(key);
    return found != fields.end() ? found->second : std::string();
}

// Points into parameters, so the result lasts only while this object and that vector stay
// unchanged.
const InfoParameter* HostInfo::parameter(const std::string& id) const
{
    for (const auto& p : parameters)
        if (p.id == id)
            return &p;

    return nullptr;
}
