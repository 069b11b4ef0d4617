/*
 * Builds sprite names from roster codes and fetches the sprites from downloaded bundles or from
 * the built-in resources. Lookups in a bundle end in `take`, which checks the bundle and the code
 * before it loads; mascots asked for by number are first turned into their talent's code. The two
 * loaders hand the bundle to a callback, and the caller passes it back in to get a sprite.
 */
#include "app/profile/roster/icons.h"

#include "app/profile/roster/talent_data_conveter.h"
#include "common/roster.h"
#include "engine/assets/resources.h"

namespace app::icons {
namespace {

// With the prefix "tr" the code "0305" loads "tr0305", with "ss" it loads "ss0305". A converter's
// `kMiss` is no roster code, so it ends here as an empty sprite.
Sprite take(const std::shared_ptr<Bundle>& bundle, std::string_view prefix, std::string_view code) {
    if (!bundle || !common::talentByCode(code)) return {};
    return bundle->load<Sprite>(fmt::format("{}{}", prefix, code)).withPivot({0, 0});
}

}  // namespace

void loadTalentBundle(std::string_view code, BundleCallback done) {
    AssetBundleLoadManager::Instance().Loading(TalentDataConveter::ConvertToGroup(code), std::move(done));
}

void loadMascotBundle(BundleCallback done) {
    AssetBundleLoadManager::Instance().Loading("mascot_icons", std::move(done));
}

Sprite talent(const std::shared_ptr<Bundle>& bundle, std::string_view code) { return take(bundle, "tr", code); }

Sprite mascot(const std::shared_ptr<Bundle>& bundle, std::string_view number) {
    return mascotOfTalent(bundle, TalentDataConveter::MascotDataToTalentDataConvert(number, ""));
}

Sprite mascotOfTalent(const std::shared_ptr<Bundle>& bundle, std::string_view code) { return take(bundle, "ss", code); }

Sprite builtInMascot(std::string_view number) {
    const std::string code = TalentDataConveter::MascotDataToTalentDataConvert(number, "");
    // Unlike the bundle lookups, an unknown number falls back to the picture for `kNoTalent`, so
    // there is no empty result for it.
    return resource<Sprite>(fmt::format("Mascot_Icons/ss{}", common::talentByCode(code) ? code : common::kNoTalent));
}

}  // namespace app::icons
