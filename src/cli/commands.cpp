/*
 * Builds the tool's command table once, on the first call. Each entry pairs a name and a usage
 * line with its count of positional arguments and its run function.
 */
#include "commands.h"

namespace mn::cli {

const std::vector<cCommand>& Commands() {
  // Each count matches the positional names in its usage line, such as 2 for convert's IN and OUT.
  // Only convert-bitmap uses kOneOrMore, for its list of files.
  static const std::vector<cCommand> commands = {
      {"dump", "dump FILE [--kind KIND] [--project DIR]   print the file's record as JSON", 1, RunDump},
      {"convert", "convert IN OUT [--kind KIND] [--project DIR]   write IN as the editor saves it now", 2,
       RunConvert},
      {"check", "check DIR   load the project in DIR as the editor does; print what was repaired and what failed", 1,
       RunCheck},
      {"refs",
       "refs DIR [--to KIND NUMBER | --to stage FILE | --to file FILE]   print every reference of the project in DIR "
       "that points at nothing (exit 1 when there is any), or every use of one target; KIND: a database table by "
       "file name (Sound, Bgm, ...), block, chara, item, stage-block, stage-chara, stage-item, common-var, stage-var",
       1, RunRefs},
      {"check-code", "check-code \"TEXT\"   check a code text as the editor does; messages one per line", 1,
       RunCheckCode},
      {"render-audio",
       "render-audio IN OUT.wav [--seconds N]   render a wav, ogg or mid file as the editor plays it into a 44.1 kHz "
       "16-bit stereo WAV (at most N seconds)",
       2, RunRenderAudio},
      {"convert-bitmap",
       "convert-bitmap [--project DIR] [--transparent N] [--line SRC:OUT] [--out DIR | --in-place] FILE...   convert "
       "8-bit BMP files to the project's colour numbers (default output folder: the project's bmp/convert)",
       kOneOrMore, RunConvertBitmap},
  };
  // A reference to the static is returned, so every caller shares one table that lives until the
  // program exits.
  return commands;
}

}  // namespace mn::cli
