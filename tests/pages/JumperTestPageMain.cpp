// Shows the jumper test page until its window is closed.

#include "JumperTestPage.h"
#include "RunKitTestPage.h"

int main() {
    return RunKitTestPage<TJumperTestPage>();
}
