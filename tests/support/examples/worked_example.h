#pragma once
// One worked example of a calculator: its selector positions, its typed
// inputs by field name and the figures its window shows, two decimals, in the
// order of its result rows. A figure the example does not state is "".
// Plain C++: read in full by the core tests (tests/core/worked_examples_test.cpp)
// and sampled by the window tests.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kelvaron::examples {

struct WorkedExample {
    const char* name;
    std::vector<int> options;  // selector positions in screen order; none where the window has none
    std::vector<std::pair<std::string, double>> inputs;
    std::vector<std::string> shown;

    // The input `field`; an example without it is a fault of the table.
    double in(const std::string& field) const
    {
        for (const auto& [name_, value] : inputs)
            if (name_ == field) return value;
        throw std::out_of_range(std::string(name) + " has no input " + field);
    }
    int option(std::size_t i) const { return options.at(i); }
};

}  // namespace kelvaron::examples
