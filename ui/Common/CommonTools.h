#pragma once

// Static helpers of the interface. This file holds the part the widget kit
// needs (the HD-screen flag); the shell adds the rest of the class here.
// Interface thread only.
class CommonTools
{
public:
    // Computes the process-wide HD flag from the desktop: true when the larger
    // of the desktop's width and height in pixels, times the integer device
    // pixel ratio of the default screen, is greater than 2500. Needs a
    // QApplication; called once at start-up after the skin is set up.
    static void UpdataIsHDScreenSet();

    // The HD flag: false until UpdataIsHDScreenSet has run. Widgets use it to
    // choose an image's "@2x" form.
    static bool IsHDScreen();

    // The rule of UpdataIsHDScreenSet on plain numbers (sizes in
    // device-independent pixels, ratio as an integer).
    static bool IsHDScreenSize(int width, int height, int ratio);

private:
    static bool s_bIsHDScreen;
};
