/*
 * Keeps the state of a play-progress timeline: each channel's records filed by calendar day, a
 * time cursor per channel plus a shared one, which channels fill the visible rows, and the zoom
 * and scroll that turn times into pixels. Channels live in a map reached through a pointer;
 * AddChannel copies a channel into it, files its records by day, seeds its cursor and day index,
 * and highlights it when nothing is highlighted. Day buttons step every channel's day together
 * while nDayIndex follows the shared position. Day mode spreads one day over nDayWidth (view width
 * × zoom) scrolled by nDayOffset; record mode spreads the record channel's span over nRecordWidth.
 * Time-to-pixel conversions give -1 or 0 until Resize has given the view a width.
 */
#include "skin/ext/PlayProgressData.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr std::int64_t kDay = PlayProgressData::kSecondsPerDay;
// SetPosition accepts a time this far outside a channel's span.
constexpr std::int64_t kPositionSlack = 10;

// Saturates instead of wrapping: 3,000,000,000 becomes INT_MAX and -3,000,000,000 becomes INT_MIN.
int Truncate(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

// With a null map, AddChannel does nothing and FindChannel and GetChannelRow report no channel.
PlayProgressData::PlayProgressData(ChannelMap* channelMap) : channels(channelMap) {}

// ---- Channels ---------------------------------------------------------------------------

void PlayProgressData::FileDays(const PlayProgressChannel& channel, PlayProgressDay* day) const
{
    day->days.clear();
    for (const PlayProgressRecord& r : channel.records) {
        int from = 0, to = 0;
        // The second argument receives the time's seconds into its day, so from and to are offsets
        // within the start and end days.
        const PlayProgressDate start = PlayProgressDate::FromTime(r.nStartTime, &from);
        const PlayProgressDate end = PlayProgressDate::FromTime(r.nEndTime, &to);
        // On its start day a record that ends later runs to midnight; on its end day it runs
        // from midnight.
        day->days[start].Add(&r, from, end == start ? to : kSecondsPerDay);
        // A record from 23:00 on one day to 01:00 the next is filed as 82800..86400 on the first
        // day and 0..3600 on the second.
        if (end != start)
            day->days[end].Add(&r, 0, to);
    }
    // Each day is finished only after every record has been added to it.
    for (auto& filed : day->days)
        filed.second.Finish();
}

void PlayProgressData::AddChannel(const PlayProgressChannel& channel)
{
    if (!channels)
        return;
    const int id = channel.nChannelId;
    // File pointers into the stored copy, never into the argument.
    PlayProgressChannel& stored = (*channels)[id];
    // A channel already stored under the same id is replaced whole.
    stored = channel;
    PlayProgressDay day;
    FileDays(stored, &day);
    int nMin = INT_MAX, nMax = 0;
    // Without records nMin stays INT_MAX and the span comes out negative.
    const std::int64_t span = GetRecordSpan(&stored, &nMin, &nMax, 0);
    // A channel without records has no earliest start: it shows 1970-01-01.
    if (!stored.records.empty())
        day.SetDate(PlayProgressDate::FromTime(nMin));
    days[id] = std::move(day);
    // These flags are only raised here; adding a channel never clears them.
    if (!bPrevDay)
        bPrevDay = HasEarlierDay(id);
    if (!bNextDay)
        bNextDay = HasLaterDay(id);
    // The cursor starts at the earliest record start only when the channel spans time; otherwise
    // it keeps any earlier cursor of that id, or reads 0 when there is none.
    if (span > 0)
        cursors[id] = nMin;
    dayIndexes[id] = 0;
    // The first channel added becomes the highlight, and the day view jumps to its cursor's day.
    if (nHighlight == -1) {
        nHighlight = id;
        GoToCursorDay(id);
    }
    UpdateVisibleRows();
}

void PlayProgressData::RemoveChannel(int nChannelId)
{
    if (channels)
        channels->erase(nChannelId);
    days.erase(nChannelId);
    dayIndexes.erase(nChannelId);
    cursors.erase(nChannelId);
    // The shared cursor goes back to 0 once the last channel is gone.
    if (ChannelCount() == 0)
        nSharedCursor = 0;
    // The removed channel may have been the only one with an earlier or later day, so both flags
    // are rebuilt from the rest.
    RecomputeDayFlags();
    if (nHighlight == nChannelId)
        nHighlight = -1;
    // The shared day position follows the channel that went furthest in the direction the day
    // buttons last moved (it followed every press); 0 without channels.
    int index = 0;
    for (const auto& entry : dayIndexes)
        index = nDayIndex >= 0 ? std::max(index, entry.second) : std::min(index, entry.second);
    nDayIndex = index;
    UpdateVisibleRows();
}

const PlayProgressChannel* PlayProgressData::FindChannel(int nChannelId) const
{
    if (!channels)
        return nullptr;
    auto it = channels->find(nChannelId);
    return it == channels->end() ? nullptr : &it->second;
}

int PlayProgressData::GetChannelRow(int nChannelId) const
{
    if (!channels)
        return -1;
    auto it = channels->find(nChannelId);
    if (it == channels->end())
        return -1;
    // A channel's row is its position in the map's iteration order.
    return static_cast<int>(std::distance(channels->begin(), it));
}

void PlayProgressData::UpdateVisibleRows()
{
    // Slots past the last channel stay -1.
    std::fill(std::begin(visible), std::end(visible), -1);
    const int count = ChannelCount();
    if (count == 0) {
        nTopRow = -1;
        return;
    }
    // With fewer channels than rows the top row is 0; a top row past count - kRows is pulled back
    // so the last page is full.
    if (count - kRows < 0 || nTopRow < 0)
        nTopRow = 0;
    else if (nTopRow > count - kRows)
        nTopRow = count - kRows;
    auto it = std::next(channels->begin(), nTopRow);
    for (int i = 0; i < kRows && it != channels->end(); ++i, ++it)
        visible[i] = it->first;
}

void PlayProgressData::ScrollRows(int delta)
{
    // The row may overshoot; UpdateVisibleRows clamps it.
    nTopRow += delta;
    UpdateVisibleRows();
}

void PlayProgressData::SetHighlightChannel(int nChannelId)
{
    // An unknown id clears the highlight.
    if (!FindChannel(nChannelId)) {
        nHighlight = -1;
        return;
    }
    // Re-selecting the highlighted channel keeps the current day instead of jumping to its cursor.
    if (nHighlight != nChannelId) {
        nHighlight = nChannelId;
        GoToCursorDay(nChannelId);
    }
    // A channel not on screen is brought to the top row, which UpdateVisibleRows may pull back
    // near the end.
    if (std::find(std::begin(visible), std::end(visible), nChannelId) == std::end(visible)) {
        nTopRow = GetChannelRow(nChannelId);
        UpdateVisibleRows();
    }
}

// ---- Record queries ---------------------------------------------------------------------

std::int64_t PlayProgressData::GetRecordSpan(const PlayProgressChannel* channel, int* pMin, int* pMax, int t)
{
    // Start values for the extent search; without records they give a span of 0 - INT_MAX, so
    // callers test for a span above 0.
    int nMin = INT_MAX, nMax = 0;
    if (!channel) {
        if (pMin)
            *pMin = nMin;
        if (pMax)
            *pMax = nMax;
        return 0;
    }
    // t == 0 asks for the extent of all records; any other t asks for the first record that holds
    // t strictly inside it, so a t on a record's boundary finds none.
    if (t == 0) {
        for (const PlayProgressRecord& r : channel->records) {
            nMin = std::min(nMin, r.nStartTime);
            nMax = std::max(nMax, r.nEndTime);
        }
    } else {
        for (const PlayProgressRecord& r : channel->records) {
            if (r.nStartTime < t && t < r.nEndTime) {
                nMin = r.nStartTime;
                nMax = r.nEndTime;
                break;
            }
        }
    }
    if (pMin)
        *pMin = nMin;
    if (pMax)
        *pMax = nMax;
    // Subtracting in 64 bits keeps INT_MAX-wide extents from overflowing.
    return static_cast<std::int64_t>(nMax) - nMin;
}

std::int64_t PlayProgressData::GetTotalRecordTime(const PlayProgressChannel* channel)
{
    std::int64_t total = 0;
    if (channel)
        for (const PlayProgressRecord& r : channel->records)
            total += static_cast<std::int64_t>(r.nEndTime) - r.nStartTime;
    return total;
}

// Played time up to t, counting records in list order: records 100..200 and 300..400 with t = 350
// give 100 + 50 = 150; a t inside no record gives the sum of the lengths.
std::int64_t PlayProgressData::GetRecordTimeBefore(const PlayProgressChannel* channel, int t)
{
    std::int64_t before = 0;
    if (!channel)
        return 0;
    for (const PlayProgressRecord& r : channel->records) {
        if (r.nStartTime <= t && t <= r.nEndTime)
            return before + (static_cast<std::int64_t>(t) - r.nStartTime);
        before += static_cast<std::int64_t>(r.nEndTime) - r.nStartTime;
    }
    return before;
}

// ---- Cursors ----------------------------------------------------------------------------

int PlayProgressData::GetPosition(int nChannelId) const
{
    // Id -1 addresses the shared cursor, which takes any time.
    if (nChannelId == -1)
        return nSharedCursor;
    auto it = cursors.find(nChannelId);
    return it == cursors.end() ? 0 : it->second;
}

bool PlayProgressData::SetPosition(int nChannelId, int nTime)
{
    if (nChannelId == -1) {
        nSharedCursor = nTime;
        return true;
    }
    const PlayProgressChannel* channel = FindChannel(nChannelId);
    if (!channel)
        return false;
    int nMin = INT_MAX, nMax = 0;
    GetRecordSpan(channel, &nMin, &nMax, 0);
    // The slack widens the accepted range: records from 1000 to 5000 accept 990..5010. A channel
    // without records accepts no time.
    if (nTime < static_cast<std::int64_t>(nMin) - kPositionSlack ||
        nTime > static_cast<std::int64_t>(nMax) + kPositionSlack)
        return false;
    cursors[nChannelId] = nTime;
    return true;
}

bool PlayProgressData::SetPositionOffset(int nChannelId, int nSeconds)
{
    const PlayProgressChannel* channel = FindChannel(nChannelId);
    // A channel without records has no start to count from.
    if (!channel || channel->records.empty() || nSeconds < 0)
        return false;
    int nMin = INT_MAX, nMax = 0;
    GetRecordSpan(channel, &nMin, &nMax, 0);
    // Records starting at 1000 with nSeconds 300 give 1300, refused when past the last record end.
    const std::int64_t t = static_cast<std::int64_t>(nMin) + nSeconds;
    if (t > nMax)
        return false;
    cursors[nChannelId] = static_cast<int>(t);
    return true;
}

// ---- Days -------------------------------------------------------------------------------

bool PlayProgressData::HasEarlierDay(int nChannelId) const
{
    auto it = days.find(nChannelId);
    if (it == days.end() || it->second.days.size() < 2)
        return false;
    // The filed days are ordered by date, so the first key is the earliest; fewer than two filed
    // days never offer an earlier or later one.
    return it->second.days.begin()->first < it->second.Date();
}

bool PlayProgressData::HasLaterDay(int nChannelId) const
{
    auto it = days.find(nChannelId);
    if (it == days.end() || it->second.days.size() < 2)
        return false;
    return it->second.Date() < it->second.days.rbegin()->first;
}

bool PlayProgressData::StepChannelNext(int nChannelId)
{
    auto it = days.find(nChannelId);
    if (it == days.end() || it->second.days.size() < 2)
        return false;
    // upper_bound finds the next filed date even when the current date is not itself filed.
    auto next = it->second.days.upper_bound(it->second.Date());
    if (next == it->second.days.end())
        return false;
    it->second.SetDate(next->first);
    return true;
}

bool PlayProgressData::StepChannelPrev(int nChannelId)
{
    auto it = days.find(nChannelId);
    if (it == days.end() || it->second.days.size() < 2)
        return false;
    // The entry before lower_bound is the latest filed date earlier than the current one.
    auto prev = it->second.days.lower_bound(it->second.Date());
    if (prev == it->second.days.begin())
        return false;
    --prev;
    it->second.SetDate(prev->first);
    return true;
}

void PlayProgressData::RecomputeDayFlags()
{
    bPrevDay = false;
    bNextDay = false;
    for (const auto& entry : days) {
        bPrevDay = bPrevDay || HasEarlierDay(entry.first);
        bNextDay = bNextDay || HasLaterDay(entry.first);
    }
}

void PlayProgressData::StepDays(int n)
{
    // Only channels that could move change their index, so channels at the end of their days fall
    // behind the others.
    for (; n > 0; --n) {
        for (const auto& entry : days)
            if (StepChannelNext(entry.first))
                ++dayIndexes[entry.first];
        // Stepping forward raises bPrevDay without looking; only bNextDay is checked against the
        // channels.
        bPrevDay = true;
        bNextDay = false;
        for (const auto& entry : days)
            bNextDay = bNextDay || HasLaterDay(entry.first);
    }
    for (; n < 0; ++n) {
        for (const auto& entry : days)
            if (StepChannelPrev(entry.first))
                --dayIndexes[entry.first];
        bNextDay = true;
        bPrevDay = false;
        for (const auto& entry : days)
            bPrevDay = bPrevDay || HasEarlierDay(entry.first);
    }
}

void PlayProgressData::StepPrevDay()
{
    StepDays(-1);
    // The shared index moves even when no channel could step.
    --nDayIndex;
}

void PlayProgressData::StepNextDay()
{
    StepDays(1);
    ++nDayIndex;
}

PlayProgressDate PlayProgressData::GetCurrentDate(int nChannelId) const
{
    auto it = days.find(nChannelId);
    return it == days.end() ? PlayProgressDate() : it->second.Date();
}

PlayProgressDate PlayProgressData::GetDayDate(int nChannelId, int n) const
{
    auto it = days.find(nChannelId);
    if (it == days.end() || it->second.days.empty())
        return PlayProgressDate();
    const auto& filed = it->second.days;
    if (n <= 0)
        return filed.begin()->first;
    if (n >= static_cast<int>(filed.size()))
        return filed.rbegin()->first;
    return std::next(filed.begin(), n)->first;
}

void PlayProgressData::GoToCursorDay(int nChannelId)
{
    // Record mode shows the whole span, not days, so the day view stays put.
    if (bRecordMode)
        return;
    auto it = days.find(nChannelId);
    if (it == days.end())
        return;
    const int cursor = GetPosition(nChannelId);
    const auto& filed = it->second.days;
    const PlayProgressDate date = PlayProgressDate::FromTime(cursor);
    const auto at = filed.find(date);
    // Days {D1, D2, D3} with the cursor on D2 give 1; a cursor on an unfiled day gives 3, past the
    // last.
    const int position =
        static_cast<int>(at == filed.end() ? filed.size() : std::distance(filed.begin(), at));
    // Every channel steps by the difference from the shared index, each stopping at its own first
    // or last day.
    StepDays(position - nDayIndex);
    nDayIndex = position;
    const std::int64_t x = DayTimeToX(cursor, GetCurrentDate(nChannelId));
    // Centres the cursor: with nDayWidth 2000, width 500 and x 1200 the offset is 950, within the
    // limit of 1500.
    SetDayOffset(x - width / 2, static_cast<std::int64_t>(nDayWidth) - width);
}

// ---- Geometry, zoom and scroll ----------------------------------------------------------

void PlayProgressData::SetDayOffset(std::int64_t offset, std::int64_t max)
{
    // When the day is narrower than the view the limit is negative, so the offset is pinned at 0.
    nDayOffset = Truncate(std::clamp<std::int64_t>(offset, 0, std::max<std::int64_t>(0, max)));
}

void PlayProgressData::Resize(int dx)
{
    timeRect.setRight(timeRect.right() + dx);
    nextDayRect.translate(dx, 0);
    // A time rect squeezed below one pixel has no width (nothing to divide by).
    width = std::max(0, timeRect.right() - timeRect.left() + 1);
    if (nDayWidth > 0)
        nDayOffset = Truncate(static_cast<std::int64_t>(nDayZoom) * nDayOffset * width / nDayWidth);
    nDayWidth = Truncate(static_cast<std::int64_t>(nDayZoom) * width);
    nRecordWidth = Truncate(static_cast<std::int64_t>(nRecordZoom) * width);
}

void PlayProgressData::SetZoom(int z, int anchor)
{
    if (bRecordMode) {
        nRecordZoom = 1;
        // (anchor + offset) x 1 x width / width - anchor, clamped to [0, 0].
        nRecordOffset = 0;
        nRecordWidth = Truncate(static_cast<std::int64_t>(width) * nRecordZoom);
        return;
    }
    const int old = nDayWidth;
    // The limit passed below is (zoom - 1) × width, which equals the new day width minus the view.
    nDayZoom = std::clamp(z, 1, kMaxDayZoom);
    // Without a virtual width (no layout yet) only the zoom is stored.
    if (old > 0)
        SetDayOffset(AnchoredDayOffset(anchor, old), static_cast<std::int64_t>(nDayZoom - 1) * width);
    nDayWidth = Truncate(static_cast<std::int64_t>(width) * nDayZoom);
}

std::int64_t PlayProgressData::AnchoredDayOffset(int anchor, int old) const
{
    // Keeps the time under the anchor pixel in place; it needs the new zoom and the old width.
    // Width 500, old width 500, offset 0, anchor 250 and zoom 2 give 250 × 2 × 500 / 500 - 250 =
    // 250.
    return (static_cast<std::int64_t>(anchor) + nDayOffset) * nDayZoom * width / old - anchor;
}

void PlayProgressData::ZoomIn(int anchor)
{
    if (bRecordMode) {
        // Record mode always shows the whole span: the zoom goes back to 1.
        nRecordZoom = 1;
        if (nRecordWidth > 0)
            nRecordOffset =
                Truncate((static_cast<std::int64_t>(anchor) + nRecordOffset) * width / nRecordWidth - anchor);
        nRecordWidth = width;
        return;
    }
    int z = nDayZoom + 1;
    // Once twice the next zoom passes kMaxDayZoom, the step becomes 2.
    if (2 * z > kMaxDayZoom)
        ++z;
    z = std::min(z, kMaxDayZoom);
    const int old = nDayWidth;
    nDayZoom = z;
    // Not clamped on the way in (the scroll bar's range follows at the next re-sync).
    if (old > 0)
        nDayOffset = Truncate(AnchoredDayOffset(anchor, old));
    nDayWidth = Truncate(static_cast<std::int64_t>(width) * nDayZoom);
}

void PlayProgressData::ZoomOut(int anchor)
{
    if (bRecordMode) {
        nRecordZoom = 1;
        nRecordOffset = 0;
        nRecordWidth = width;
        return;
    }
    int z = nDayZoom - 1;
    // The mirror of ZoomIn: above half of kMaxDayZoom the zoom falls by 2.
    if (2 * z > kMaxDayZoom)
        --z;
    // Already inside SetZoom's 1..100 and record mode is handled above.
    SetZoom(std::max(z, 1), anchor);
}

void PlayProgressData::ScrollToTime(int t)
{
    if (bRecordMode) {
        // The whole span is always in view: the time's x, clamped to the (empty) scroll range.
        const std::int64_t x = TimeToX(t);
        nRecordOffset = Truncate(std::clamp<std::int64_t>(x, 0, std::max(0, nRecordWidth - width)));
        return;
    }
    // Puts the time's seconds of day at the left edge: with nDayWidth 1000, noon (43200 s) gives
    // an offset of 500 before clamping.
    const std::int64_t x = static_cast<std::int64_t>(nDayWidth) * SecondsOfDay(t) / kDay;
    SetDayOffset(x, static_cast<std::int64_t>(nDayWidth) - width);
}

// ---- Times and pixels -------------------------------------------------------------------

bool PlayProgressData::RecordSpan(int* pMin, int* pMax) const
{
    const PlayProgressChannel* channel = FindChannel(nRecordChannel);
    if (!channel)
        return false;
    // Only a record channel whose records span time gives a span.
    return GetRecordSpan(channel, pMin, pMax, 0) > 0;
}

std::int64_t PlayProgressData::DaySecondsToX(std::int64_t seconds) const
{
    // -1 marks a layout without a day width.
    if (nDayWidth <= 0)
        return -1;
    // With nDayWidth 1000, 43200 s gives x 500.
    return static_cast<std::int64_t>(nDayWidth) * seconds / kDay;
}

std::int64_t PlayProgressData::DayTimeToX(std::int64_t t, const PlayProgressDate& day) const
{
    return DaySecondsToX(SecondsFromDay(t, day));
}

int PlayProgressData::DayXToTime(const PlayProgressDate& day, int x) const
{
    // XToTime supplies the seconds into the day, which are then placed on that day's date.
    return Truncate(TimeAtSecondsOfDay(day, XToTime(x)));
}

int PlayProgressData::VisibleX(std::int64_t virtualX) const
{
    // View x = virtual x minus the scroll plus the left edge; points off screen land one pixel
    // past either edge.
    const std::int64_t x = virtualX - Offset() + timeRect.left();
    return Truncate(std::clamp<std::int64_t>(x, static_cast<std::int64_t>(timeRect.left()) - 1,
                                             static_cast<std::int64_t>(timeRect.right()) + 1));
}

std::int64_t PlayProgressData::TimeToX(std::int64_t t) const
{
    if (!bRecordMode)
        return DaySecondsToX(SecondsOfDay(t));
    int nMin = 0, nMax = 0;
    if (nRecordWidth <= 0 || !RecordSpan(&nMin, &nMax))
        return -1;
    // A span 1000..2000 over nRecordWidth 500 puts t = 1500 at x 250.
    return (t - nMin) * nRecordWidth / (static_cast<std::int64_t>(nMax) - nMin);
}

int PlayProgressData::XToTime(int x) const
{
    if (!bRecordMode) {
        if (nDayWidth <= 0)
            return 0;
        // nDayWidth 1000 and offset 0 turn x 500 into 43200 s.
        return Truncate((static_cast<std::int64_t>(x) + nDayOffset) * kDay / nDayWidth);
    }
    // A missing record channel gives -1, a missing layout 0.
    if (!FindChannel(nRecordChannel))
        return -1;
    int nMin = 0, nMax = 0;
    if (nRecordWidth <= 0 || !RecordSpan(&nMin, &nMax))
        return 0;
    return Truncate((static_cast<std::int64_t>(x) + nRecordOffset) *
                        (static_cast<std::int64_t>(nMax) - nMin) / nRecordWidth +
                    nMin);
}

int PlayProgressData::XToPercent(int x) const
{
    const int vw = VirtualWidth();
    if (vw <= 0)
        return 0;
    // A virtual width of 2000 with offset 500 turns view x 500 into 50.
    return Truncate((static_cast<std::int64_t>(x) + Offset()) * 100 / vw);
}

int PlayProgressData::FindRecordAt(int nChannelId, int percent, int* pPercentInside) const
{
    if (pPercentInside)
        *pPercentInside = 0;
    const PlayProgressChannel* channel = FindChannel(nChannelId);
    if (!channel || channel->records.empty() || GetRecordSpan(channel, nullptr, nullptr, 0) <= 0)
        return -1;
    // A record of no length holds its own start at 0 %.
    auto inside = [](std::int64_t into, std::int64_t length) { return length > 0 ? into * 100 / length : 0; };
    // In record mode the percent is of the total played time: lengths 100 and 300 with 50 % give a
    // target of 200, found 100 into the second record, reported as 33 % inside.
    if (bRecordMode && nChannelId == nRecordChannel) {
        const std::int64_t target = GetTotalRecordTime(channel) * percent / 100;
        std::int64_t before = 0;
        for (const PlayProgressRecord& r : channel->records) {
            const std::int64_t length = static_cast<std::int64_t>(r.nEndTime) - r.nStartTime;
            if (before + length > target) {
                if (pPercentInside)
                    *pPercentInside = Truncate(inside(target - before, length));
                return r.nRecordID;
            }
            before += length;
        }
        return -1;
    }
    // Otherwise the percent is of the day shown at nDayIndex: 50 % is 43200 s into it. Both ends
    // of a record count, and the first matching record in list order wins.
    const std::int64_t time = TimeAtSecondsOfDay(GetDayDate(nChannelId, nDayIndex),
                                                 static_cast<std::int64_t>(percent) * kDay / 100);
    for (const PlayProgressRecord& r : channel->records) {
        if (r.nStartTime <= time && time <= r.nEndTime) {
            if (pPercentInside)
                *pPercentInside = Truncate(
                    inside(time - r.nStartTime, static_cast<std::int64_t>(r.nEndTime) - r.nStartTime));
            return r.nRecordID;
        }
    }
    return -1;
}

bool PlayProgressData::MoveCutEdge(int t)
{
    // The nearer edge moves; true means the left one did. Cut {100, 200} and t = 140 move the left
    // edge; a tie moves the right.
    const std::int64_t toLeft = std::llabs(static_cast<std::int64_t>(t) - cut[0]);
    const std::int64_t toRight = std::llabs(static_cast<std::int64_t>(t) - cut[1]);
    if (toRight > toLeft) {
        cut[0] = t;
        return true;
    }
    cut[1] = t;
    return false;
}

// ---- Ruler ------------------------------------------------------------------------------

PlayProgressData::RulerLevel PlayProgressData::RulerLevelFor(int p)
{
    // Thresholds are tested from the finest level down and the first match wins; p of 60 or less
    // gets the coarsest level, with 900-second units.
    if (p > 3600)
        return {1, 12, 60, RulerLevel::HourMinuteSecond, 86399};
    if (p > 2400)
        return {1, 60, 120, RulerLevel::HourMinute, 86399};
    if (p > 800)
        return {10, 6, 30, RulerLevel::HourMinute, 8639};
    if (p > 400)
        return {30, 6, 30, RulerLevel::HourMinute, 2879};
    if (p > 160)
        return {60, 5, 30, RulerLevel::HourMinute, 1439};
    if (p > 60)
        return {60, 10, 60, RulerLevel::Hour, 1439};
    return {900, 4, 4, RulerLevel::HourBlankPadded, 96};
}

QString PlayProgressData::RulerLabel(const RulerLevel& level, int unit)
{
    // Unit 7 at 900 s is 6300 s: h 1, m 45.
    const std::int64_t seconds = static_cast<std::int64_t>(unit) * level.nUnitSeconds;
    const int h = static_cast<int>(seconds / 3600);
    const int m = static_cast<int>(seconds % 3600 / 60);
    const QChar zero(QLatin1Char('0'));
    switch (level.label) {
    case RulerLevel::HourMinuteSecond:
        return ClockLabel(seconds);
    case RulerLevel::HourMinute:
        return QStringLiteral("%1:%2:00").arg(h, 2, 10, zero).arg(m, 2, 10, zero);
    case RulerLevel::Hour:
        return QStringLiteral("%1").arg(h, 2, 10, zero);
    case RulerLevel::HourBlankPadded:
        break;
    }
    // The hour padded with a space, so hour 1 reads " 1".
    return QStringLiteral("%1").arg(h, 2, 10, QLatin1Char(' '));
}

QString PlayProgressData::ClockLabel(std::int64_t seconds)
{
    const QChar zero(QLatin1Char('0'));
    const int h = static_cast<int>(seconds / 3600);
    const int m = static_cast<int>(seconds % 3600 / 60);
    // 3725 s reads "01:02:05".
    const int s = static_cast<int>(seconds % 60);
    return QStringLiteral("%1:%2:%3").arg(h, 2, 10, zero).arg(m, 2, 10, zero).arg(s, 2, 10, zero);
}

// ---- Rows -------------------------------------------------------------------------------

int PlayProgressData::RowHeight() const { return (timeRect.bottom() - labelRect.top() + 1) / kRows; }

int PlayProgressData::RowTop(int row) const { return labelRect.top() + row * RowHeight(); }

int PlayProgressData::RowAt(int y) const
{
    // The span from the label top to the time bottom is split into kRows equal rows; the remainder
    // is dropped.
    const int h = RowHeight();
    for (int i = 0; i < kRows; ++i) {
        const int top = RowTop(i);
        // Boundary lines belong to no row.
        if (y > top && y < top + h - 1)
            return i;
    }
    return -1;
}
