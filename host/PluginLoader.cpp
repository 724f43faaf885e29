/*
 * Turns a plug-in target (this build's VST3 or LV2, a path or a URI) into a live instance. load
 * asks findDescription for a description, which sends VST3 targets to findVst3 and LV2 ones to
 * findLv2ByUri, directly or by way of findLv2InBundle, and then has the format manager instantiate
 * it. identify answers from the target and the manifest alone, without loading the plug-in. The
 * folders already given to the LV2 format are remembered across calls in loadedLv2Folders.
 */
#include "PluginLoader.h"

#include "HostError.h"
#include "Lv2BundleManifest.h"

#ifndef SKEWTIDE_BUILT_VST3
#define SKEWTIDE_BUILT_VST3 ""
#endif
#ifndef SKEWTIDE_BUILT_LV2
#define SKEWTIDE_BUILT_LV2 ""
#endif
#ifndef SKEWTIDE_BUILT_LV2_URI
#define SKEWTIDE_BUILT_LV2_URI ""
#endif

namespace
{
juce::File absoluteFile(const juce::String& path)
{
    // An absolute path comes back unchanged; a relative one is taken from the working directory.
    return juce::File::getCurrentWorkingDirectory().getChildFile(path);
}

bool isLv2Bundle(const juce::File& file)
{
    // The folder's extension is enough even without a manifest; findLv2InBundle then reports that
    // it declares no plug-in.
    return file.isDirectory() &&
           (file.hasFileExtension("lv2") || file.getChildFile("manifest.ttl").existsAsFile());
}

bool looksLikeUri(const juce::String& text)
{
    // The second test is needed because a URN has no "//". This looks at the text alone, so
    // callers apply it before they treat the location as a path.
    return text.contains("://") || text.startsWith("urn:");
}
} // namespace

PluginLoader::PluginLoader()
{
    // The format manager takes ownership in addFormat. vst3 and lv2 are kept only to call the
    // formats directly, so they must not be deleted here or used after formats is gone.
    vst3 = new juce::VST3PluginFormat();
    formats.addFormat(vst3);
    lv2 = new juce::LV2PluginFormat();
    formats.addFormat(lv2);
}

juce::File PluginLoader::builtVst3Bundle()
{
    const juce::String path(SKEWTIDE_BUILT_VST3);
    // An empty path becomes a null File, which findDescription tests for to report that this build
    // lacks the format.
    return path.isEmpty() ? juce::File() : juce::File(path);
}

juce::File PluginLoader::builtLv2Bundle()
{
    const juce::String path(SKEWTIDE_BUILT_LV2);
    return path.isEmpty() ? juce::File() : juce::File(path);
}

juce::String PluginLoader::builtLv2Uri()
{
    return SKEWTIDE_BUILT_LV2_URI;
}

juce::String PluginLoader::describe(const PluginTarget& target)
{
    switch (target.kind)
    {
    case PluginTarget::Kind::builtVst3:
        return "this build's VST3";
    case PluginTarget::Kind::builtLv2:
        return "this build's LV2";
    case PluginTarget::Kind::pathOrUri:
        break;
    }

    return target.location;
}

PluginLoader::Identity PluginLoader::identify(const PluginTarget& target)
{
    if (target.kind == PluginTarget::Kind::builtVst3)
        return {"VST3", {}};

    if (target.kind == PluginTarget::Kind::builtLv2)
        return {"LV2", builtLv2Uri()};

    // The tests run in the same order as in findDescription, so both pick the same format for a
    // target; a change to one belongs in the other.
    if (looksLikeUri(target.location))
        return {"LV2", target.location};

    const auto file = absoluteFile(target.location);

    if (file.hasFileExtension("vst3"))
        return {"VST3", {}};

    // Index 0 of an empty StringArray gives an empty string, so a bundle that declares nothing is
    // still identified as LV2, without a URI.
    if (isLv2Bundle(file))
        return {"LV2", Lv2BundleManifest::findPluginUris(file)[0]};

    // Something unrecognised is no error here; load throws for it in findDescription.
    return {};
}

std::unique_ptr<juce::AudioPluginInstance> PluginLoader::load(const PluginTarget& target, double sampleRate,
                                                              int blockSize)
{
    const auto description = findDescription(target);
    juce::String error;
    auto instance = formats.createPluginInstance(description, sampleRate, blockSize, error);

    if (instance == nullptr)
        throw HostError("could not instantiate " + describe(target) + ": " +
                        (error.isNotEmpty() ? error : juce::String("unknown reason")));

    return instance;
}

juce::PluginDescription PluginLoader::findDescription(const PluginTarget& target)
{
    if (target.kind == PluginTarget::Kind::builtVst3)
    {
        const auto bundle = builtVst3Bundle();

        if (bundle == juce::File())
            throw HostError("this build has no VST3 of the plug-in; give --plugin PATH_OR_URI");

        return findVst3(bundle);
    }

    if (target.kind == PluginTarget::Kind::builtLv2)
    {
        const auto bundle = builtLv2Bundle();

        if (bundle == juce::File())
            throw HostError("this build has no LV2 of the plug-in; give --plugin PATH_OR_URI");

        return findLv2InBundle(bundle, builtLv2Uri());
    }

    const auto& location = target.location;

    if (looksLikeUri(location))
    {
        juce::FileSearchPath extra;

        const auto built = builtLv2Bundle();

        // Lets this build's plug-in be found by its URI without being installed. The parent is
        // added because a search path names the folder that holds bundles: for /b/p.lv2 that is
        // /b.
        if (built != juce::File() && !lv2->getDefaultLocationsToSearch().isFileInPath(built, false))
            extra.add(built.getParentDirectory());

        return findLv2ByUri(location, extra);
    }

    const auto file = absoluteFile(location);

    if (!file.exists())
        throw HostError("no such plug-in file: " + file.getFullPathName());

    if (file.hasFileExtension("vst3"))
        return findVst3(file);

    if (isLv2Bundle(file))
        return findLv2InBundle(file, {});

    throw HostError("not a VST3 bundle or LV2 bundle: " + file.getFullPathName());
}

juce::PluginDescription PluginLoader::findVst3(const juce::File& bundle)
{
    // Needed for this build's own bundle, whose path findDescription passes on without checking
    // that it exists.
    if (!bundle.exists())
        throw HostError("VST3 not found: " + bundle.getFullPathName());

    juce::OwnedArray<juce::PluginDescription> found;
    vst3->findAllTypesForFile(found, bundle.getFullPathName());

    if (found.isEmpty())
        throw HostError("could not load a plug-in from the VST3 " + bundle.getFullPathName());

    // A file may hold several plug-ins; the first is taken. It is returned as a copy, since found
    // deletes its descriptions on return.
    return *found.getFirst();
}

juce::PluginDescription PluginLoader::findLv2InBundle(const juce::File& bundle, juce::String uri)
{
    if (!isLv2Bundle(bundle))
        throw HostError("LV2 bundle not found: " + bundle.getFullPathName());

    if (uri.isEmpty())
    {
        const auto uris = Lv2BundleManifest::findPluginUris(bundle);

        if (uris.isEmpty())
            throw HostError("the LV2 bundle declares no plug-in: " + bundle.getFullPathName());

        // Of several declared plug-ins the first in the manifest is used; the others can be
        // reached by their URI.
        uri = uris[0];
    }

    // Bundles in the default locations are loaded already; loading them again only brings warnings.
    // The search path must be absolute: the LV2 world cannot resolve relative bundle paths.
    juce::FileSearchPath extra;

    if (!lv2->getDefaultLocationsToSearch().isFileInPath(bundle, false))
        extra.add(bundle.getParentDirectory());

    return findLv2ByUri(uri, extra);
}

juce::PluginDescription PluginLoader::findLv2ByUri(const juce::String& uri,
                                                   const juce::FileSearchPath& extraPaths)
{
    // The default locations (~/.lv2, /usr/lib/lv2, /usr/local/lib/lv2) were loaded when the format was
    // made; any other folder is loaded once, since loading it again only brings warnings.
    juce::FileSearchPath toLoad;

    for (int i = 0; i < extraPaths.getNumPaths(); ++i)
        if (!loadedLv2Folders.contains(extraPaths[i].getFullPathName()))
            toLoad.add(extraPaths[i]);

    if (toLoad.getNumPaths() > 0)
    {
        // Called for its effect of loading the bundles, so the result is dropped; the lookup by
        // URI below then finds them.
        lv2->searchPathsForPlugins(toLoad, false, false);

        // Recorded under the same full path that the test above compares, so this loader does not
        // search the folder again, even if bundles are added to it later.
        for (int i = 0; i < toLoad.getNumPaths(); ++i)
            loadedLv2Folders.add(toLoad[i].getFullPathName());
    }

    juce::OwnedArray<juce::PluginDescription> found;
    lv2->findAllTypesForFile(found, uri);

    if (found.isEmpty())
        throw HostError("no LV2 plug-in with the URI " + uri);

    return *found.getFirst();
}
