#include "Lv2StateCheck.h"

#include "HostError.h"

#include <juce_audio_processors/format_types/LV2_SDK/serd/serd/serd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
constexpr auto rdfType = "http://www.w3.org/1999/02/22-rdf-syntax-ns#type";
constexpr auto presetClass = "http://lv2plug.in/ns/ext/presets#Preset";
constexpr auto appliesToProperty = "http://lv2plug.in/ns/lv2core#appliesTo";
constexpr auto portProperty = "http://lv2plug.in/ns/lv2core#port";
constexpr auto symbolProperty = "http://lv2plug.in/ns/lv2core#symbol";
constexpr auto stateProperty = "http://lv2plug.in/ns/ext/state#state";

// The Turtle parser looks up prefixes one by one, for every declaration and every prefixed name, so
// its time grows with their product; a state declares a handful.
constexpr size_t maxPrefixes = 64;

// The prefixes lilv declares itself before it reads a state, so a state may use them undeclared.
const std::pair<const char*, const char*> lilvPrefixes[] = {
    {"atom", "http://lv2plug.in/ns/ext/atom#"},        {"lv2", "http://lv2plug.in/ns/lv2core#"},
    {"pset", "http://lv2plug.in/ns/ext/presets#"},     {"rdf", "http://www.w3.org/1999/02/22-rdf-syntax-ns#"},
    {"rdfs", "http://www.w3.org/2000/01/rdf-schema#"}, {"state", "http://lv2plug.in/ns/ext/state#"},
    {"xsd", "http://www.w3.org/2001/XMLSchema#"},
};

/** Returns a fault, or nothing, in what would make the Turtle parser (which recurses for each nested
    blank node and collection) or lilv's atom reader (which follows blank nodes and lists) go deep:
    a blank node inside a blank node, a collection, a labelled blank node (labels can form cycles).
    Skips IRIs, strings and comments as Turtle's lexer does; a backslash outside them (an escaped name
    character) is refused too, since it would hide a quote from this scan. */
juce::String findDeepStructure(const char* text, size_t size)
{
    int depth = 0;

    for (size_t i = 0; i < size; ++i)
    {
        const auto c = text[i];

        if (c == '<')
        {
            while (++i < size && text[i] != '>')
                if (text[i] == '\\')
                    ++i;
        }
        else if (c == '"' || c == '\'')
        {
            const auto isLong = i + 2 < size && text[i + 1] == c && text[i + 2] == c;

            for (i += isLong ? 3 : 1; i < size; ++i)
            {
                if (text[i] == '\\')
                    ++i;
                else if (text[i] == c && (!isLong || (i + 2 < size && text[i + 1] == c && text[i + 2] == c)))
                    break;
                else if (!isLong && text[i] == '\n')
                    break;
            }

            if (isLong)
                i += 2;
        }
        else if (c == '#')
        {
            while (i < size && text[i] != '\n')
                ++i;
        }
        else if (c == '[')
        {
            if (++depth > 1)
                return "a blank node inside a blank node";
        }
        else if (c == ']')
        {
            --depth;
        }
        else if (c == '(' || c == ')')
        {
            return "a collection";
        }
        else if (c == '_' && i + 1 < size && text[i + 1] == ':')
        {
            return "a labelled blank node";
        }
        else if (c == '\\')
        {
            return "an escaped character in a name";
        }
    }

    return {};
}

/** Text from the file for a message: JUCE's UTF-8 strings overrun their buffers on invalid sequences, so
    anything that is not valid UTF-8 is shown with its non-ASCII bytes as '?'. */
juce::String quote(const char* text, size_t size)
{
    if (juce::CharPointer_UTF8::isValidString(text, (int)size))
        return juce::String::fromUTF8(text, (int)size);

    std::string ascii(text, size);

    for (auto& c : ascii)
        if ((unsigned char)c >= 0x80)
            c = '?';

    return juce::String(ascii.c_str());
}

juce::String quote(const std::string& text)
{
    return quote(text.c_str(), text.size());
}

enum class NodeKind
{
    iri,
    blank,
    literal
};

struct Node
{
    NodeKind kind = NodeKind::literal;
    std::string text;
};

struct Statement
{
    Node subject, predicate, object;
};

/** The statements the parser reads, with prefixed names expanded as lilv's model stores them. */
struct Reading
{
    SerdEnv* env = nullptr;
    std::unordered_set<std::string> prefixNames;
    std::vector<Statement> statements;
    juce::String error;

    SerdStatus fail(const juce::String& message)
    {
        if (error.isEmpty())
            error = message;

        return SERD_ERR_BAD_ARG;
    }

    /** Converts a node as lilv's model (sord) interns it: sord refuses an IRI without a scheme, which
        would silently drop the statement from the model while this reading kept it. */
    bool convert(const SerdNode* node, Node& out)
    {
        const auto* text = reinterpret_cast<const char*>(node->buf);

        switch (node->type)
        {
        case SERD_URI:
            out = {NodeKind::iri, std::string(text, node->n_bytes)};
            return requireScheme(out);
        case SERD_BLANK:
            out = {NodeKind::blank, std::string(text, node->n_bytes)};
            return true;
        case SERD_LITERAL:
            out = {NodeKind::literal, std::string(text, node->n_bytes)};
            return true;
        case SERD_CURIE:
        {
            auto expanded = serd_env_expand_node(env, node);
            const auto ok = expanded.buf != nullptr;

            if (ok)
                out = {NodeKind::iri,
                       std::string(reinterpret_cast<const char*>(expanded.buf), expanded.n_bytes)};

            serd_node_free(&expanded);

            if (!ok)
                fail("it uses the undeclared prefix of " + quote(text, node->n_bytes));

            return ok && requireScheme(out);
        }
        case SERD_NOTHING:
            break;
        }

        fail("it holds a node of no kind");
        return false;
    }

    bool requireScheme(const Node& iri)
    {
        if (serd_uri_string_has_scheme(reinterpret_cast<const uint8_t*>(iri.text.c_str())))
            return true;

        fail("the IRI <" + quote(iri.text) + "> has no scheme");
        return false;
    }
};

SerdStatus onBase(void* handle, const SerdNode*)
{
    return static_cast<Reading*>(handle)->fail("it declares a base IRI");
}

SerdStatus onPrefix(void* handle, const SerdNode* name, const SerdNode* uri)
{
    auto& reading = *static_cast<Reading*>(handle);
    const auto* text = reinterpret_cast<const char*>(name->buf);

    if (reading.prefixNames.size() >= maxPrefixes &&
        reading.prefixNames.count(std::string(text, name->n_bytes)) == 0)
        return reading.fail("it declares more than " + juce::String(maxPrefixes) + " prefixes");

    reading.prefixNames.emplace(text, name->n_bytes);
    return serd_env_set_prefix(reading.env, name, uri);
}

SerdStatus onStatement(void* handle, SerdStatementFlags, const SerdNode*, const SerdNode* subject,
                       const SerdNode* predicate, const SerdNode* object, const SerdNode* datatype,
                       const SerdNode*)
{
    auto& reading = *static_cast<Reading*>(handle);
    Statement statement;
    Node datatypeNode;

    if (!reading.convert(subject, statement.subject) || !reading.convert(predicate, statement.predicate) ||
        !reading.convert(object, statement.object) ||
        (datatype != nullptr && !reading.convert(datatype, datatypeNode)))
        return SERD_ERR_BAD_ARG;

    reading.statements.push_back(std::move(statement));
    return SERD_SUCCESS;
}

SerdStatus onError(void* handle, const SerdError* error)
{
    char message[256];
    std::vsnprintf(message, sizeof(message), error->fmt, *error->args);
    auto& reading = *static_cast<Reading*>(handle);
    reading.fail("line " + juce::String(error->line) + ", column " + juce::String(error->col) + ": " +
                 quote(message, std::strlen(message)).trim());
    return SERD_SUCCESS;
}

/** Parses the text as lilv does: Turtle, strict, with lilv's own prefixes declared. */
Reading parse(const std::string& text)
{
    Reading reading;
    SerdNode noBase = SERD_NODE_NULL;
    reading.env = serd_env_new(&noBase);

    for (const auto& [prefix, uri] : lilvPrefixes)
        serd_env_set_prefix_from_strings(reading.env, reinterpret_cast<const uint8_t*>(prefix),
                                         reinterpret_cast<const uint8_t*>(uri));

    auto* reader = serd_reader_new(SERD_TURTLE, &reading, nullptr, onBase, onPrefix, onStatement, nullptr);
    serd_reader_set_error_sink(reader, onError, &reading);
    const auto status = serd_reader_read_string(reader, reinterpret_cast<const uint8_t*>(text.c_str()));
    serd_reader_free(reader);
    serd_env_free(reading.env);
    reading.env = nullptr;

    if (status != SERD_SUCCESS)
        reading.fail("it is not valid Turtle");

    return reading;
}

bool isIri(const Node& node, const char* iri)
{
    return node.kind == NodeKind::iri && node.text == iri;
}

std::vector<const Node*> findObjects(const Reading& reading, const Node& subject, const char* predicate)
{
    std::vector<const Node*> objects;

    for (const auto& statement : reading.statements)
        if (statement.subject.kind == subject.kind && statement.subject.text == subject.text &&
            isIri(statement.predicate, predicate))
            objects.push_back(&statement.object);

    return objects;
}
} // namespace

void Lv2StateCheck::check(const juce::MemoryBlock& text, const juce::String& pluginUri,
                          const juce::String& name)
{
    const auto fail = [&name](const juce::String& why)
    { throw HostError("the LV2 state file " + name + " cannot be restored: " + why); };

    const auto* bytes = static_cast<const char*>(text.getData());

    if (std::memchr(bytes, 0, text.getSize()) != nullptr)
        fail("it holds a zero byte, so it is not Turtle text");

    if (const auto deep = findDeepStructure(bytes, text.getSize()); deep.isNotEmpty())
        fail("it holds " + deep + ", which a saved plug-in state never needs");

    const auto reading = parse(std::string(bytes, text.getSize()));

    if (reading.error.isNotEmpty())
        fail(reading.error);

    if (reading.statements.empty())
        fail("it holds no statements");

    std::vector<const Node*> presets;
    std::vector<const Node*> ports;

    for (const auto& statement : reading.statements)
    {
        if (isIri(statement.predicate, rdfType) && isIri(statement.object, presetClass))
            presets.push_back(&statement.subject);

        const auto isPort = isIri(statement.predicate, portProperty);

        if ((isPort || isIri(statement.predicate, stateProperty)) && statement.object.kind != NodeKind::blank)
            fail("the value of " + quote(statement.predicate.text) + " must be a [ ... ] blank node");

        if (isPort)
            ports.push_back(&statement.object);
    }

    if (presets.size() != 1)
        fail(presets.empty() ? juce::String("it names no pset:Preset, so it is no LV2 state")
                             : juce::String("it names more than one pset:Preset"));

    // lilv reports a port without a symbol on stderr and skips it; a broken state is refused instead.
    // The symbols of all blank nodes are counted in one pass, not looked for once for each port.
    std::unordered_map<std::string, int> symbolCounts;

    for (const auto& statement : reading.statements)
        if (statement.subject.kind == NodeKind::blank && isIri(statement.predicate, symbolProperty))
            ++symbolCounts[statement.subject.text];

    for (const auto* port : ports)
        if (const auto found = symbolCounts.find(port->text);
            found == symbolCounts.end() || found->second != 1)
            fail("a port of its preset does not name its symbol once (lv2:symbol)");

    const auto targets = findObjects(reading, *presets.front(), appliesToProperty);

    if (targets.size() != 1 || targets.front()->kind != NodeKind::iri)
        fail("its preset must name the plug-in it applies to once (lv2:appliesTo)");

    const auto target = quote(targets.front()->text);

    if (pluginUri.isNotEmpty() && target != pluginUri)
        fail("it is the state of " + target + ", not of " + pluginUri);
}
