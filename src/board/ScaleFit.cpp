#include "ScaleFit.h"

namespace ScaleFit {

bool fits(const QRectF &placed, QSizeF screen)
{
    if (placed.isNull())
        return true;
    // A hair of slack for the rounding of sums of scaled lengths.
    constexpr qreal slack = 1e-9;
    return placed.left() >= -slack && placed.top() >= -slack && placed.right() <= screen.width() + slack
           && placed.bottom() <= screen.height() + slack;
}

qreal fitting(qreal wanted, QSizeF screen, const Placement &placedAt)
{
    if (wanted <= 0 || fits(placedAt(wanted), screen))
        return wanted;
    // Placements grow with the factor: halve the range between a factor that
    // fits and one that does not until they agree to the last bits.
    qreal low = 0, high = wanted;
    for (int i = 0; i < 60 && high - low > wanted * 1e-15; ++i) {
        const qreal middle = (low + high) / 2;
        (fits(placedAt(middle), screen) ? low : high) = middle;
    }
    return low;
}

} // namespace ScaleFit
