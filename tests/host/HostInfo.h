#pragma once

#include <map>
#include <string>
#include <vector>

/** One parameter line of the host's info output. */
struct InfoParameter
{
    std::string id;
    std::string name;
    double defaultValue = 0.0;
    double value = 0.0;
    std::string text;
};

/** The host's info output, read back from its tab-separated records. */
class HostInfo
{
public:
    static HostInfo parse(const std::string& output);

    /** The value of a one-field record such as "name" or "layouts"; empty when absent. */
    std::string field(const std::string& key) const;

    /** The parameter with that id, or nullptr. */
    const InfoParameter* parameter(const std::string& id) const;

    std::map<std::string, std::string> fields;
    std::vector<InfoParameter> parameters;
};
