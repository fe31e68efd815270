#pragma once

#include <array>
#include <cstddef>

namespace skerrowin {

// The sum of weights[k - 1] * sin(k * theta) for k = 1..N, taken from the
// phase's cos and sin alone: sin(k theta) = sin(theta) * U(k - 1, cos theta),
// with U the Chebyshev polynomials of the second kind, so the sum is sin(theta)
// times one polynomial in cos(theta) whose coefficients are fixed when the
// series is built. A sample costs N - 1 multiply-adds and no branch.
template <std::size_t N>
class HarmonicSeries {
public:
    constexpr explicit HarmonicSeries(const std::array<double, N>& weights)
        : coefficients_(polynomial(weights)) {}

    constexpr double operator()(double cos, double sin) const {
        double p = coefficients_[N - 1];
        for (std::size_t j = N - 1; j-- > 0;) p = p * cos + coefficients_[j];
        return sin * p;
    }

private:
    // Coefficients by power of cos: the weighted sum of U(0) .. U(N - 1),
    // from U(0) = 1, U(1) = 2x and U(n + 1) = 2x U(n) - U(n - 1).
    static constexpr std::array<double, N> polynomial(const std::array<double, N>& weights) {
        std::array<double, N> sum{};
        std::array<double, N> previous{};
        std::array<double, N> current{};
        current[0] = 1;
        for (std::size_t k = 0; k < N; ++k) {
            for (std::size_t j = 0; j < N; ++j) sum[j] += weights[k] * current[j];
            std::array<double, N> next{};
            for (std::size_t j = 0; j + 1 < N; ++j) next[j + 1] = 2 * current[j];
            for (std::size_t j = 0; j < N; ++j) next[j] -= previous[j];
            previous = current;
            current = next;
        }
        return sum;
    }

    std::array<double, N> coefficients_;
};

}  // namespace skerrowin
