// The simulated network: loads answer after a fixed time, shown ads run a countdown on a placeholder screen.
#include "platform/ads/ad_network.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/engine.h"
#include "platform/main_thread.h"

namespace er::ads {

namespace {

// Plays out ad loading, full-screen ads and banners with scene objects and timed calls on the main
// thread. AdNetwork::present puts an entry in g_showing and posts open, which builds the overlay,
// reports to the ad's handlers and schedules the countdown and runOut; closeNow removes the entry
// again. Timed calls carry a token and look the entry up through current, so one that outlives its
// ad does nothing. g_mode decides at several points which failure or reward order is acted out.
struct Presentation {
  std::shared_ptr<FullScreenAd> ad;
  std::function<void(const Reward&)> onReward;
  SceneObject* overlay = nullptr;
  std::uint64_t token = 0;
  bool watchedToEnd = false;
};

// The mode is read when a step runs, not when it is scheduled, so a change also affects loads and
// ads already under way.
FillMode g_mode = FillMode::Ready;
bool g_autoViewer = true;
// Ads on screen, the latest on top (an app-open ad may come over an interstitial).
std::vector<Presentation> g_showing;
// Tokens only grow, and reset leaves this counter alone; a timer left from before a reset
// therefore cannot match a later ad.
std::uint64_t g_token = 0;
std::uint64_t g_responses = 0;
std::map<int, SceneObject*> g_banners;
std::map<int, AppStateEventNotifier::Handler> g_subscribers;
// Banners and subscribers draw their ids from this one counter.
int g_nextId = 0;

Trace& trace() { return Engine::get().trace(); }

double durationOf(AdFormat f) {
  switch (f) {
    case AdFormat::Interstitial: return AdNetwork::kInterstitialSeconds;
    case AdFormat::Rewarded: return AdNetwork::kRewardedSeconds;
    case AdFormat::AppOpen: return AdNetwork::kAppOpenSeconds;
  }
  return 0;
}

// Calls a handler of the ad unless the ad was destroyed meanwhile.
template <class F, class... A>
void fire(const std::shared_ptr<FullScreenAd>& ad, F FullScreenAd::*handler, A&&... args) {
  if (ad->destroyed()) return;
  auto h = (*ad).*handler;  // a copy: the handler may replace itself
  if (h) h(std::forward<A>(args)...);
}

// The pointer goes into the vector and is good only until g_showing changes. Look it up again
// after calling a handler, which may present or close an ad.
Presentation* current(std::uint64_t token) {
  for (auto& p : g_showing)
    if (p.token == token) return &p;
  return nullptr;
}

std::unique_ptr<SceneObject> box(const std::string& name, Vec3 pos, Vec2 size, Color color) {
  auto o = std::make_unique<SceneObject>(name);
  o->localPosition = pos;
  o->size = size;
  o->image = Image{"", color};
  return o;
}

void setCountdown(std::uint64_t token, int secondsLeft) {
  Presentation* p = current(token);
  // The overlay is null between present and open, and a tick may come after the ad has closed;
  // both are passed over.
  if (!p || !p->overlay) return;
  if (SceneObject* c = p->overlay->Find("AdCountdown")) {
    if (!c->label) c->label = Label{};
    c->label->text = secondsLeft > 0 ? std::to_string(secondsLeft) : "";
  }
}

void closeNow(std::uint64_t token) {
  Presentation* found = current(token);
  if (!found) return;
  // The entry is moved out before the erase, which would invalidate the pointer. It also leaves
  // the list before the closed handler runs, so that handler no longer finds this ad counted as
  // showing.
  Presentation p = std::move(*found);
  g_showing.erase(g_showing.begin() + (found - g_showing.data()));
  if (p.overlay) Destroy(p.overlay);
  trace().emit("ad", std::string("closed ") + ToString(p.ad->format()));
  fire(p.ad, &FullScreenAd::OnAdFullScreenContentClosed);
  // Some networks report a watched ad's reward only after it has closed.
  if (p.watchedToEnd && g_mode == FillMode::LateReward && p.onReward) {
    // The posted call needs its own copies because p ends with this function. Posting it puts the
    // reward after the closed handler has returned.
    auto onReward = p.onReward;
    auto format = p.ad->format();
    MainThread::postAfter(0, [onReward, format] {
      trace().emit("ad", std::string("reward ") + ToString(format));
      onReward(Reward{"hint", 1});
    });
  }
}

void runOut(std::uint64_t token) {
  Presentation* found = current(token);
  if (!found) return;
  Presentation& p = *found;
  p.watchedToEnd = true;
  setCountdown(token, 0);
  if (p.overlay)
    if (SceneObject* close = p.overlay->Find("AdCloseButton"); close && close->label) close->label->text = "Close";
  // Outside LateReward the reward comes while the ad is still on the screen. The handler is copied
  // first, since it may change g_showing and leave p dangling.
  if (p.onReward && g_mode != FillMode::LateReward) {
    trace().emit("ad", std::string("reward ") + ToString(p.ad->format()));
    auto onReward = p.onReward;
    onReward(Reward{"hint", 1});
  }
  // The entry is looked up again because the reward handler may have ended the ad.
  if (g_autoViewer && current(token))
    MainThread::postAfter(AdNetwork::kViewerCloseSeconds, [token] { closeNow(token); });
}

SceneObject* makeOverlay(AdFormat format, std::uint64_t token) {
  const float w = AdNetwork::kScreenWidth, h = AdNetwork::kScreenHeight;
  auto root = box("AdOverlay", {}, {w, h}, {0.1f, 0.1f, 0.13f, 1});
  root->button = Button{};
  root->button->onClick.push_back([token, format] {
    Presentation* p = current(token);
    if (!p) return;
    // The shared pointer keeps the ad alive until the posted click is reported, even if its entry
    // is gone by then.
    auto ad = p->ad;
    MainThread::postAfter(0, [ad, format] {
      trace().emit("ad", std::string("clicked ") + ToString(format));
      fire(ad, &FullScreenAd::OnAdClicked);
    });
  });
  auto title = box("AdTitle", {0, 200, 0}, {900, 200}, {1, 1, 1, 0});
  title->label = Label{std::string("Advertisement\n(") + ToString(format) + " placeholder)", 64, {0.9f, 0.9f, 0.9f, 1}};
  root->addChild(std::move(title));
  auto countdown = box("AdCountdown", {0, -200, 0}, {300, 160}, {1, 1, 1, 0});
  countdown->label = Label{"", 96, {0.9f, 0.9f, 0.9f, 1}};
  root->addChild(std::move(countdown));
  // The button is 140 wide, so a centre 90 in from the edges leaves a margin of 20 at the top and
  // the right.
  auto close = box("AdCloseButton", {w / 2 - 90, h / 2 - 90, 0}, {140, 140}, {0.25f, 0.25f, 0.3f, 1});
  close->label = Label{"X", 64, {1, 1, 1, 1}};
  close->button = Button{};
  // Closing before the countdown has run out forfeits a reward.
  close->button->onClick.push_back([token] { MainThread::postAfter(0, [token] { closeNow(token); }); });
  root->addChild(std::move(close));
  return Engine::get().keepRoot()->addChild(std::move(root));
}

void open(std::uint64_t token) {
  Presentation* p = current(token);
  if (!p) return;
  // From here the code works with its own pointer to the ad: the handlers fired below may present
  // another one, which can move the entries and invalidate p.
  auto ad = p->ad;
  p->overlay = makeOverlay(ad->format(), token);
  trace().emit("ad", std::string("opened ") + ToString(ad->format()));
  fire(ad, &FullScreenAd::OnAdFullScreenContentOpened);
  fire(ad, &FullScreenAd::OnAdImpressionRecorded);
  fire(ad, &FullScreenAd::OnAdPaid, AdValue{1200, "USD"});
  const double d = durationOf(ad->format());
  // For an ad of five seconds, 5 is shown at once, the ticks at seconds 1 to 4 show 4 down to 1,
  // and runOut clears the number at second 5. A fraction is rounded up.
  const int whole = int(std::ceil(d));
  setCountdown(token, whole);
  for (int s = 1; s < whole; ++s) MainThread::postAfter(s, [token, whole, s] { setCountdown(token, whole - s); });
  MainThread::postAfter(d, [token] { runOut(token); });
  // Half way through, watchedToEnd is still false, so this close brings no reward, and the later
  // runOut finds no entry.
  if (g_autoViewer && g_mode == FillMode::CloseEarly && ad->format() == AdFormat::Rewarded)
    MainThread::postAfter(d / 2, [token] { closeNow(token); });
}

void failOpen(const std::shared_ptr<FullScreenAd>& ad, AdError err) {
  // Posted rather than called, so the failure handler runs after present has returned.
  MainThread::postAfter(0, [ad, err] {
    trace().emit("ad", std::string("failed-to-open ") + ToString(ad->format()) + " " + err.message);
    fire(ad, &FullScreenAd::OnAdFullScreenContentFailed, err);
  });
}

}  // namespace

const char* ToString(AdFormat f) {
  switch (f) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app-open";
  }
  return "?";
}

void AdNetwork::setMode(FillMode m) { g_mode = m; }
FillMode AdNetwork::mode() { return g_mode; }

std::optional<FillMode> AdNetwork::parseMode(const std::string& w) {
  if (w == "ready") return FillMode::Ready;
  if (w == "none") return FillMode::None;
  if (w == "fail-load") return FillMode::FailLoad;
  if (w == "fail-open") return FillMode::FailOpen;
  if (w == "close-early") return FillMode::CloseEarly;
  if (w == "late-reward") return FillMode::LateReward;
  // An unknown word gives no value, which leaves the reaction to the caller.
  return std::nullopt;
}

void AdNetwork::setAutoViewer(bool on) { g_autoViewer = on; }
// An ad counts from the moment present accepts it, shortly before its overlay exists.
bool AdNetwork::showingFullScreen() { return !g_showing.empty(); }
int AdNetwork::fullScreenCount() { return int(g_showing.size()); }

void AdNetwork::notifyAppState(AppState s) {
  trace().emit("ad", std::string("app ") + (s == AppState::Foreground ? "foreground" : "background"));
  MainThread::postAfter(0, [s] {
    // The loop runs over a copy so that handlers may subscribe or unsubscribe meanwhile. The
    // lookup skips a handler that an earlier one has just removed; one added during the loop waits
    // for the next change of state.
    auto subs = g_subscribers;
    for (auto& [id, h] : subs)
      if (g_subscribers.count(id)) h(s);
  });
}

void AdNetwork::reset() {
  g_mode = FillMode::Ready;
  g_autoViewer = true;
  g_showing.clear();
  g_banners.clear();
  g_subscribers.clear();
  g_responses = 0;
  AppOpenAdManager::Instance().reset();
}

void AdNetwork::load(std::shared_ptr<FullScreenAd> ad, std::function<void(std::optional<AdError>)> done) {
  trace().emit("ad", std::string("load ") + ToString(ad->format()) + " " + ad->adUnitId());
  // The outcome is settled when the time is up, so the connection and the mode at that moment
  // count. The first matching test wins: an empty unit id is reported as such even when the device
  // is offline.
  MainThread::postAfter(kLoadSeconds, [ad, done] {
    std::optional<AdError> err;
    if (ad->adUnitId().empty()) err = AdError{1, "Invalid request: no ad unit id."};
    else if (!Engine::get().internetReachable()) err = AdError{2, "Network error."};
    else if (g_mode == FillMode::None) err = AdError{3, "No fill."};
    else if (g_mode == FillMode::FailLoad) err = AdError{0, "Internal error."};
    const std::string what = std::string(ToString(ad->format())) + " " + ad->adUnitId();
    if (err) {
      trace().emit("ad", "load-failed " + what + " " + err->message);
    } else {
      ad->loadedAt_ = Engine::get().time();
      // Only a successful load uses up a number, so the first one after a reset is
      // "placeholder-1".
      ad->response_ = {"placeholder-" + std::to_string(++g_responses), "PlaceholderAdapter"};
      trace().emit("ad", "loaded " + what);
    }
    // Called on success and on failure alike, after the load time and response have been stored,
    // so the callback can use them.
    done(err);
  });
}

void AdNetwork::present(const std::shared_ptr<FullScreenAd>& ad, std::function<void(const Reward&)> onReward) {
  // A destroyed ad ends here without a trace or a callback.
  if (ad->destroyed_) return;
  trace().emit("ad", std::string("show ") + ToString(ad->format()) + " " + ad->adUnitId());
  if (ad->shown_) return failOpen(ad, AdError{1, "The ad has already been shown."});
  if (!ad->CanShowAd()) return failOpen(ad, AdError{1, "The ad is not ready or has expired."});
  // Marked before the FailOpen test, so a failed opening uses the ad up too: a second present
  // reports that it has already been shown.
  ad->shown_ = true;
  if (g_mode == FillMode::FailOpen) return failOpen(ad, AdError{4, "The ad failed to show full screen content."});
  const std::uint64_t token = ++g_token;
  g_showing.push_back(Presentation{ad, std::move(onReward), nullptr, token, false});
  MainThread::postAfter(0, [token] { open(token); });
}

int AdNetwork::addBanner(AdSize size, bool bottom) {
  // The strip is laid out at once, as a banner view is; it stays empty until an ad fills it.
  const float y = (bottom ? -1.f : 1.f) * (kScreenHeight - size.height) / 2.f;
  // Positions are centres measured from the middle of the screen: on a height of 2000, a strip 100
  // high at the bottom sits at -950, with its lower edge at -1000.
  auto o = box("AdBanner", {0, y, 0}, {float(size.width), float(size.height)}, {0.85f, 0.85f, 0.8f, 1});
  const int id = ++g_nextId;
  g_banners[id] = Engine::get().keepRoot()->addChild(std::move(o));
  return id;
}

void AdNetwork::fillBanner(int id, const std::string& unitId) {
  auto it = g_banners.find(id);
  // The button doubles as the sign that the banner is filled, so a second fill changes nothing and
  // the first unit id stays in the click trace.
  if (it == g_banners.end() || it->second->button) return;
  SceneObject* o = it->second;
  o->label = Label{"Advertisement (banner placeholder)", 36, {0.2f, 0.2f, 0.2f, 1}};
  o->button = Button{};
  o->button->onClick.push_back([unitId] { trace().emit("ad", "clicked banner " + unitId); });
}

void AdNetwork::removeBanner(int id) {
  auto it = g_banners.find(id);
  // An id that is unknown or already removed is ignored, so removing a banner twice does no harm.
  if (it == g_banners.end()) return;
  Destroy(it->second);
  g_banners.erase(it);
}

int AdNetwork::subscribe(AppStateEventNotifier::Handler h) {
  const int id = ++g_nextId;
  g_subscribers[id] = std::move(h);
  return id;
}

// Erasing an id that is not in the map does nothing.
void AdNetwork::unsubscribe(int id) { g_subscribers.erase(id); }

}  // namespace er::ads
