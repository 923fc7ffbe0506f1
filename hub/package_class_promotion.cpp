/*
 * Fills the three cross-promotion tiles and the promotion sticker, and handles taps on them.
 * initCrossPromotion starts one image load per tile, and each result comes back later through
 * onLoadComplete or onLoadFail with its tile number and fill number. The fill number is compared
 * with promotionFill_ so that a late image can't land on tiles that have since been refilled. Taps
 * go through online() before a link is opened.
 */
#include "hub/package_class.h"

#include "runtime/display/bitmap.h"
#include "runtime/movie/movie.h"

namespace hub {

namespace {

constexpr int kTiles = 3;

std::unique_ptr<rt::Bitmap> picture(rt::Movie& movie, std::shared_ptr<const rt::Pixels> pixels) {
    auto image = std::make_unique<rt::Bitmap>(movie, std::move(pixels));
    image->smoothing = true;
    return image;
}

}  // namespace

rt::Container* PackageClass::promotionHolder(int n) const {
    return dynamic_cast<rt::Container*>(find("levelSelect.firstScreen.cp_mc.holder_" + std::to_string(n)));
}

void PackageClass::initCrossPromotion() {
    // Each fill gets its own number. If fill 4 is still loading when fill 5 starts, an image from
    // fill 4 arrives with 4 against promotionFill_ 5 and is dropped.
    uint64_t fill = ++promotionFill_;
    bool online = statics().netConnectionAvailable;
    CrossPromotionEntries entries = services_->crossPromotion();
    for (int n = 0; n < kTiles; ++n) {
        rt::Container* holder = promotionHolder(n);
        if (!holder) continue;
        while (holder->numChildren() > 1) holder->destroyChild(*holder->childAt(1));
        // Child 0 is the tile's placeholder and survives the clearing above; it shows while
        // offline and gives way to the loaded image while online.
        if (rt::DisplayObject* placeholder = holder->childAt(0)) placeholder->setVisible(!online);
        const std::string& url = entries[static_cast<size_t>(n)].image_url;
        // An entry without an image address (the defaults) has no load to start, and its tile stays empty.
        if (online && !url.empty()) {
            platform().web().loadImage(*this, url, [this, n, fill](rt::Result<std::shared_ptr<const rt::Pixels>> image) {
                if (image) onLoadComplete(n, fill, std::move(image.value()));
                else onLoadFail(n, fill);
            });
        }
        holder->buttonMode = true;
        holder->addEventListener(rt::events::kClick, rt::Handler::bind<&PackageClass::onCrossPromotion>(*this));
    }
}

void PackageClass::onLoadComplete(int holder, uint64_t fill, std::shared_ptr<const rt::Pixels> image) {
    // The holders are looked up under levelSelect, so an image that arrives on another frame is
    // dropped as well.
    if (currentLabel() != "LevelSelect" || fill != promotionFill_) {
        runtime().trace().write("hub", "tile-image-dropped holder=" + std::to_string(holder));
        return;
    }
    rt::Container* target = promotionHolder(holder);
    if (!target) return;
    target->addChild(picture(movie(), std::move(image)));  // top-left at the holder's origin
}

void PackageClass::onLoadFail(int holder, uint64_t /*fill*/) {
    runtime().trace().write("hub", "tile-image-failed holder=" + std::to_string(holder));
}

void PackageClass::onCrossPromotion(rt::Event& click) {
    if (!online()) return;
    auto* holder = dynamic_cast<rt::DisplayObject*>(click.currentTarget());
    if (!holder) return;
    const std::string& name = holder->name();
    size_t underscore = name.rfind('_');
    // Exactly one character may follow the last underscore. "holder_2" has it at index 6 and size
    // 8, so n = 2; "holder_12" has size 9 and is refused.
    if (underscore == std::string::npos || underscore + 2 != name.size()) return;
    int n = name[underscore + 1] - '0';
    if (n < 0 || n >= kTiles) return;
    // The entry is fetched again at the tap, so link and campaign are those the services hold now.
    CrossPromotionEntry entry = services_->crossPromotion()[static_cast<size_t>(n)];
    platform().application().openLink(entry.click_url);
    // Tiles count from 0 but the event names count from 1: holder_0 logs "Also Play 1".
    platform().analytics().logEvent("Also Play " + std::to_string(n + 1), {{"Property", entry.campaign}});
}

void PackageClass::initYoYo(rt::Clip& sticker) {
    while (sticker.numChildren() > 0) sticker.destroyChild(*sticker.childAt(0));
    std::shared_ptr<const rt::Pixels> promo = statics().netConnectionAvailable ? services_->promoImage() : nullptr;
    if (promo) sticker.addChild(picture(movie(), std::move(promo)));
    // The sticker starts hidden, whether or not it got an image, until showYoYo reveals it.
    sticker.setVisible(false);
    sticker.buttonMode = true;
    sticker.addEventListener(rt::events::kClick, rt::Handler::bind<&PackageClass::YoYoClicked>(*this));
}

void PackageClass::YoYoClicked() {
    if (!online()) return;
    platform().analytics().logEvent("Yoyo Clicked", {{"Property", services_->promoCampaign()}});
    platform().application().openLink(services_->promoLink());
}

}  // namespace hub
