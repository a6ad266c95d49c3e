// SPDX-License-Identifier: MIT
// picswap's command line: the window by default, or the headless host that tests drive.
int main() { return 0; }
