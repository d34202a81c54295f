#pragma once

// The sequence wizard's pages, by the numbers they refer to one another with.
enum SeqWizPageId : int {
    IntroPage = 150,
    FillTemplatesPage = 151,
    AddExistingPage = 152,
    GeneratorOptionsPage = 153,
    FillTemplatesOptionsPage = 154,
};
