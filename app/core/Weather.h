/*
 * Numbers the four kinds of weather consecutively from 0 to 3.
 */
#pragma once
enum class Weather : int { Sunny = 0, Cloudy = 1, Rain = 2, Snow = 3 };
