#pragma once

// The dynamic properties by which a page tells the reader's nodes what a
// control does beyond what it draws (set by Accessibility::valueBox and
// Accessibility::accessKey, read by the nodes).
namespace Marks {

// On a box: the slider whose value it shows and moves.
inline constexpr char ShownSlider[] = "accessibleShownSlider";
// On a control the Tab key does not reach: its key ("Alt+E").
inline constexpr char AccessKey[] = "accessibleAccessKey";

}  // namespace Marks
