#pragma once
// A 2-D point read from a content table ("x,y").

struct TablePoint {
  float x = 0;
  float y = 0;
};
