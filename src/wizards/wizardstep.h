#pragma once

#include <QString>

// One row of the first-run wizard's step list.
struct WizardStep
{
    enum State { Done = 0, Current = 1, Later = 2 };

    QString title;
    int index = 0; // position in the list, from 0
    int state = Later;
};
