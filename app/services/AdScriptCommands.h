#pragma once
// Script commands for the advertising and analytics services:
//   ad-fill on|off                  whether the local ad service fills its loads
//   expect-analytics NAME [K=V|K ...] "analytics.jsonl" holds an event (or
//                                    user operation) NAME whose properties
//                                    include each K with the value V (K alone:
//                                    with any value)
//   expect-attribution NAME [N]      "attribution.jsonl" holds NAME (N times)
void InstallAdScriptCommands();
