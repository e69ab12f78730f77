#pragma once

// The dynamic properties by which a page tells the reader's nodes what a
// control does beyond what it draws (set by Accessibility::valueBox and
// Accessibility::accessKey, read by the nodes).
namespace Marks {

// On a box: the slider whose value it shows and moves.
inline constexpr char ShownSlider[] = "accessibleShownSlider";
// On a control the Tab key does not reach: its key ("Alt+E").
inline constexpr char AccessKey[] = "accessibleAccessKey";
// On a control the keyboard moves: the result last said after a move, read
// again with its description.
inline constexpr char Answer[] = "accessibleAnswer";
// The object name of a window's notice (Notice.h).
inline constexpr char NoticeName[] = "accessibleNotice";

}  // namespace Marks
