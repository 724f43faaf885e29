/*
 * Finds the plug-ins that an LV2 bundle declares by reading just enough Turtle for its manifest.
 * The text is split into tokens, which are then walked once, statement by statement. Prefix
 * declarations are collected on the way, so a prefix must be declared before it is used. A subject
 * is reported when its type is the LV2 plug-in class.
 */
#include "Lv2BundleManifest.h"

#include <map>

namespace
{
const juce::String lv2PluginClass = "http://lv2plug.in/ns/lv2core#Plugin";

/** Splits Turtle into IRIs, strings, names and the punctuation . ; , as separate tokens; drops comments. */
juce::StringArray tokenise(const juce::String& text)
{
    juce::StringArray tokens;
    auto p = text.getCharPointer();
    juce::String current;

    // Ends the token being built. Nothing is added when there is none, so runs of blanks produce
    // no empty tokens.
    const auto flush = [&]
    {
        if (current.isNotEmpty())
            tokens.add(current);

        current.clear();
    };

    while (!p.isEmpty())
    {
        const auto c = p.getAndAdvance();

        // A hash inside an IRI or a string does not get here, because the branches below consume
        // those up to their closing character.
        if (c == '#')
        {
            flush();

            while (!p.isEmpty() && *p != '\n')
                ++p;
        }
        else if (c == '<')
        {
            flush();
            current << c;

            while (!p.isEmpty() && *p != '>')
                current << p.getAndAdvance();

            // The brackets stay part of the token so that expand can tell an IRI from a prefixed
            // name. One cut off by the end of the text is closed all the same.
            current << '>';

            if (!p.isEmpty())
                ++p;

            flush();
        }
        else if (c == '"')
        {
            // A string is one token with its quotes, so a point or semicolon inside it cannot end
            // a statement or a predicate.
            flush();
            current << c;

            while (!p.isEmpty() && *p != '"')
                current << p.getAndAdvance();

            current << '"';

            if (!p.isEmpty())
                ++p;

            flush();
        }
        else if (juce::CharacterFunctions::isWhitespace(c))
        {
            flush();
        }
        else if ((c == ';' || c == ',') ||
                 (c == '.' && (p.isEmpty() || juce::CharacterFunctions::isWhitespace(*p))))
        {
            // A point gets here only before white space or at the end of the text; the one in
            // "1.5" stays inside its token.
            flush();
            tokens.add(juce::String::charToString(c));
        }
        else
        {
            current << c;
        }
    }

    flush();
    return tokens;
}

// Returns the full IRI without brackets, or an empty string for a token without a colon or with an
// undeclared prefix. With "ex" declared as "urn:x:", "ex:amp" becomes "urn:x:amp".
juce::String expand(const juce::String& token, const std::map<juce::String, juce::String>& prefixes)
{
    if (token.startsWithChar('<') && token.endsWithChar('>'))
        return token.substring(1, token.length() - 1);

    const auto colon = token.indexOfChar(':');

    if (colon < 0)
        return {};

    const auto found = prefixes.find(token.substring(0, colon));
    return found != prefixes.end() ? found->second + token.substring(colon + 1) : juce::String();
}
} // namespace

juce::StringArray Lv2BundleManifest::findPluginUrisInText(const juce::String& turtle)
{
    const auto tokens = tokenise(turtle);
    std::map<juce::String, juce::String> prefixes;
    juce::StringArray uris;
    // Index of the current statement's first token, its subject; the tests for prefixes and
    // predicates below depend on it.
    int statementStart = 0;

    for (int i = 0; i < tokens.size(); ++i)
    {
        const auto& token = tokens[i];

        if (token == ".")
        {
            statementStart = i + 1;
            continue;
        }

        const auto isPrefix = token == "@prefix" || token.equalsIgnoreCase("PREFIX");

        if (i == statementStart && isPrefix && i + 2 < tokens.size())
        {
            // The name token "lv2:" is stored under "lv2". The IRI stands in brackets, so no
            // prefixes are needed to expand it.
            prefixes[tokens[i + 1].upToLastOccurrenceOf(":", false, false)] = expand(tokens[i + 2], {});

            // The declaration takes three tokens, so the next statement starts right after them.
            // The @prefix form is ended by its point instead.
            if (token.equalsIgnoreCase("PREFIX")) // the SPARQL form has no closing point
                statementStart = i + 3;

            continue;
        }

        // A predicate is the second token of a statement or follows a semicolon. An "a" in another
        // place is not taken as the type keyword.
        const auto startsPredicate =
            i == statementStart + 1 || (i > statementStart + 1 && tokens[i - 1] == ";");

        if (startsPredicate && token == "a" && i + 1 < tokens.size() &&
            expand(tokens[i + 1], prefixes) == lv2PluginClass)
        {
            // In "ex:amp a lv2:Plugin ." the match is at the second token and the subject at
            // statementStart. A subject that cannot be expanded is left out, and a repeated one is
            // listed once.
            const auto subject = expand(tokens[statementStart], prefixes);

            if (subject.isNotEmpty())
                uris.addIfNotAlreadyThere(subject);
        }
    }

    return uris;
}

juce::StringArray Lv2BundleManifest::findPluginUris(const juce::File& bundleDirectory)
{
    const auto manifest = bundleDirectory.getChildFile("manifest.ttl");
    // A directory without a manifest gives an empty list, not an error.
    return manifest.existsAsFile() ? findPluginUrisInText(manifest.loadFileAsString()) : juce::StringArray();
}
