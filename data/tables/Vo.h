#pragma once
// The empty base name of content records; no record derives from it.

class Vo {};
