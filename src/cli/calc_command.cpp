/*
 * Turns the quorvane-calc command line into a ParsedCommandLine: help, version, a usage error
 * worded in the chosen language, or a CalcCommand to run. ParseCommandLine first rewrites a known
 * action's arguments through SeparateEmptyTexts, then ParseWith hands them to CommandLineParser,
 * whose CLI11 app has one subcommand per action carrying only that action's options. After CLI11
 * parses, leftovers, options before the action and refused combinations are checked in a fixed
 * order, so the first problem found is the one reported. CommandOf then builds the command,
 * keeping the field texts in the order they were typed.
 */
#include "cli/calc_command.h"
#include "errors/message.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/calc_help.h"
#include "cli/profile_file_names.h"
#include "readouts/dose_readouts.h"

namespace quorvane::cli {
namespace {

// One field text option and the field it fills.
struct TextOption {
  const char* name;
  Field field;
  bool for_draw;  // draw measures the table only; it reads no rotations
};

// The position here indexes ActionOptions::texts and text_options, and CommandOf matches parsed
// options back by it. AddAction gives import only the slice width and number, and gives draw only
// the three marked for_draw.
constexpr std::array<TextOption, 4> kTextOptions = {{
    {"--slice-width", Field::kEditSW, true},
    {"--slice-number", Field::kEditSN, true},
    {"--pitch", Field::kEditBP, true},
    {"--rotations", Field::kEditnRot, false},
}};

// Entry i pairs with actions_[i] in CommandLineParser; Action finds a name by a linear scan of
// this table.
constexpr std::array<std::pair<std::string_view, CalcAction>, 4> kActions = {{
    {"draw", CalcAction::kDraw},
    {"ms", CalcAction::kMultipleScans},
    {"hs", CalcAction::kHelicalScan},
    {"import", CalcAction::kImport},
}};

// What CLI11 fills for one action's subcommand.
struct ActionOptions {
  CalcAction action = CalcAction::kDraw;
  CLI::App* app = nullptr;
  // files collects the FILE positionals; never_filled is the MORE positional described in
  // AddAction and is not read afterwards.
  std::vector<std::string> files;
  std::vector<std::string> never_filled;
  // texts[i] keeps every value given for kTextOptions[i] (TakeAll); text_options[i] stays null
  // where the action lacks that option, so CommandOf never matches it.
  std::array<std::vector<std::string>, kTextOptions.size()> texts;
  std::array<CLI::Option*, kTextOptions.size()> text_options{};
  bool summary = false;
  bool readouts = false;
  bool json = false;
  // The text options keep their last value (TakeLast); whether one was given is asked of CLI11
  // through Given, because an empty text is a value here.
  std::string format;
  std::string output;
  std::string output_folder;
  std::string quantity;
  std::string rotation_time;
  std::string lang;
  // The import options: of import, and of the others after --import.
  bool import = false;
  bool report = false;
  bool centre = false;
  // import_texts[i] pairs with kImportTextOptions[i].
  std::array<std::string, kImportTextOptions.size()> import_texts;
};

// Every option's text is kept whole: no splitting, no extra arguments.
CLI::Option* OneText(CLI::Option* option) { return option->expected(1)->allow_extra_args(false); }

// The command line as CLI11 reads it: the actions as subcommands, each with
// its options.
class CommandLineParser {
 public:
  explicit CommandLineParser(Language language) : app_("", "quorvane-calc") {
    // "/data/a.txt" is a file on every system: CLI11 would read "/d" as an
    // option on Windows. Set before the actions, which take it over.
    app_.allow_windows_style_options(false);
    // Unknown arguments stay in remaining() instead of making CLI11 throw, so UnknownOption and
    // ParseWith can word the error themselves.
    app_.allow_extras();
    app_.require_subcommand(0, 1);  // a second action name is a file
    // The top-level help is HelpText in the chosen language, not CLI11's own layout.
    app_.formatter_fn([language](const CLI::App*, std::string, CLI::AppFormatMode) {
      return HelpText(language);
    });
    // disable_flag_override makes CLI11 refuse a value written onto the flag.
    app_.add_flag("--version", version_)->disable_flag_override();
    for (std::size_t i = 0; i < kActions.size(); ++i) {
      AddAction(kActions[i], actions_[i], language);
    }
  }

  // Null for any word that is not an action name, such as a file name or an option.
  ActionOptions* Action(std::string_view name) {
    for (std::size_t i = 0; i < kActions.size(); ++i) {
      if (kActions[i].first == name) return &actions_[i];
    }
    return nullptr;
  }

  // Raises CLI::CallForHelp for --help and CLI::ParseError for what CLI11
  // itself refuses.
  void Parse(std::vector<std::string> arguments) {
    std::reverse(arguments.begin(), arguments.end());  // CLI11 takes them from the back
    app_.parse(arguments);
  }

  std::string Help() const { return app_.help(); }
  bool version() const { return version_; }
  // The extras the main command kept, which are arguments met before the action name.
  std::vector<std::string> TopRemaining() const { return app_.remaining(); }

  // require_subcommand(0, 1) allows at most one parsed action, so the front is the only one.
  ActionOptions* ParsedAction() {
    const std::vector<CLI::App*> parsed = app_.get_subcommands();
    return parsed.empty() ? nullptr : Action(parsed.front()->get_name());
  }

 private:
  void AddAction(const std::pair<std::string_view, CalcAction>& named, ActionOptions& options,
                 Language language) {
    options.action = named.second;
    CLI::App* app = app_.add_subcommand(std::string(named.first));
    options.app = app;
    app->allow_extras();
    app->formatter_fn(
        [action = named.second, language](const CLI::App*, std::string, CLI::AppFormatMode) {
          return ActionHelpText(action, language);
        });
    app->add_option("FILE", options.files);
    // CLI11 hands a "--" that follows a file back to the main command, which
    // then reads the rest as options again; a positional that never fills
    // keeps the "--" in the action, where everything after it is a FILE.
    OneText(app->add_option("MORE", options.never_filled));
    AddImportOptions(*app, options);
    for (std::size_t i = 0; i < kTextOptions.size(); ++i) {
      // import takes only the slice width and number, and draw takes only options marked for_draw,
      // so --rotations exists on ms and hs alone.
      if (named.second == CalcAction::kImport && kTextOptions[i].field != Field::kEditSW &&
          kTextOptions[i].field != Field::kEditSN) {
        continue;
      }
      if (named.second == CalcAction::kDraw && !kTextOptions[i].for_draw) continue;
      // TakeAll keeps each repetition, so CommandOf can pair every occurrence listed in
      // parse_order with its own text.
      options.text_options[i] = OneText(app->add_option(kTextOptions[i].name, options.texts[i]))
                                    ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
    // The readout options are not given to import.
    if (named.second != CalcAction::kImport) {
      app->add_flag("--readouts", options.readouts)->disable_flag_override();
    }
    app->add_flag("--json", options.json)->disable_flag_override();
    if (named.second != CalcAction::kImport) {
      OneText(app->add_option("--quantity", options.quantity))
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
      OneText(app->add_option("--rotation-time", options.rotation_time))
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    OneText(app->add_option(std::string(kLangOption), options.lang))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    OneText(app->add_option("-o,--output", options.output))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // --summary, --format and --output-dir exist only on ms and hs.
    if (named.second == CalcAction::kDraw || named.second == CalcAction::kImport) return;
    app->add_flag("--summary", options.summary)->disable_flag_override();
    OneText(app->add_option("--format", options.format))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    OneText(app->add_option("--output-dir", options.output_folder))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }

  // The import options; draw, ms and hs take them after --import, import
  // takes --report.
  static void AddImportOptions(CLI::App& app, ActionOptions& options) {
    // import gets --report and the others get --import; all four get the import text options and
    // the centre flag, so ImportOptionWithoutImport can refuse them on draw, ms and hs when
    // --import is absent.
    if (options.action == CalcAction::kImport) {
      app.add_flag("--report", options.report)->disable_flag_override();
    } else {
      app.add_flag("--import", options.import)->disable_flag_override();
    }
    for (std::size_t i = 0; i < kImportTextOptions.size(); ++i) {
      OneText(app.add_option(kImportTextOptions[i].name, options.import_texts[i]))
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    app.add_flag(kCentreOption, options.centre)->disable_flag_override();
  }

  CLI::App app_;
  bool version_ = false;
  // CLI11 writes into these fields through references bound in AddAction, so each ActionOptions is
  // read only from the same parser that parsed.
  std::array<ActionOptions, kActions.size()> actions_;
};

// The language is stored in the command too, so the caller can word its later messages the same
// way.
ParsedCommandLine UsageError(const Message& problem, Language language) {
  ParsedCommandLine parsed;
  parsed.kind = ParsedCommandLine::Kind::kUsageError;
  parsed.problem = MessageText(problem, language);
  parsed.command.language = language;
  return parsed;
}

// A lone "-" (standard input) is not option-like.
bool IsOptionLike(std::string_view argument) { return argument.size() > 1 && argument[0] == '-'; }

// The option an unknown argument names: "--beam-pitch=2" -> "--beam-pitch",
// "-p1.5" -> "-p".
std::string OptionName(std::string_view argument) {
  // Without '=', find gives npos and the whole argument is kept: "--pitch" -> "--pitch".
  if (argument.starts_with("--")) return std::string(argument.substr(0, argument.find('=')));
  return std::string(argument.substr(0, 2));
}

// CLI11 reads "--pitch=" as "--pitch" waiting for the next argument, and
// "--summary=no" as a flag set to false. Here the empty text after "=" is
// the text, a flag takes no text, and an option without its text is named.
// Walks the arguments as CLI11 will consume them: every text option takes
// exactly one text, and "--" ends the options.
std::optional<Message> SeparateEmptyTexts(const CLI::App& action,
                                          const std::vector<std::string>& arguments,
                                          std::vector<std::string>& separated) {
  // Keeps arguments[0], the action name, as it is; the caller guarantees at least one argument.
  separated.assign(arguments.begin(), arguments.begin() + 1);
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // "--" and everything after it are copied unchanged.
    if (argument == "--") {
      separated.insert(separated.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i),
                       arguments.end());
      break;
    }
    const std::string name = argument.substr(0, argument.find('='));
    // Only "--long" or two-character "-x" arguments are looked up, so "-p1.5" passes through
    // unchanged for CLI11.
    const bool named = argument.starts_with("--") || argument.size() == 2;
    const CLI::Option* option =
        IsOptionLike(argument) && named ? action.get_option_no_throw(name) : nullptr;
    separated.push_back(argument);
    if (option == nullptr) continue;
    const bool with_text = name.size() < argument.size();
    // A flag expects no item, so "--summary=no" is refused rather than read as false.
    if (option->get_items_expected_max() == 0) {
      if (with_text) return Say(MessageId::kUsageOptionTakesNoText, name);
      continue;
    }
    if (with_text) {
      // Example: ["ms", "--pitch=", "a.txt"] becomes ["ms", "--pitch", "", "a.txt"], so CLI11
      // takes the empty text instead of the file name.
      if (name.size() + 1 == argument.size()) {
        separated.back() = name;
        separated.emplace_back();
      }
      continue;
    }
    // An option that is the last argument has nothing to take.
    if (i + 1 == arguments.size()) return Say(MessageId::kUsageOptionNeedsText, name);
    // The next argument is copied as the text even when it looks like an option or is "--", so
    // "--pitch -1" gives the text "-1".
    separated.push_back(arguments[++i]);
  }
  return std::nullopt;
}

std::optional<Message> UnknownOption(const ActionOptions& options,
                                     const ActionOptions& multiple_scans) {
  // Only the first leftover is reported.
  for (const std::string& argument : options.app->remaining()) {
    if (argument == "--") continue;  // the end of the options, which CLI11 leaves
    const std::string name = OptionName(argument);
    // For draw and import, an option that ms accepts is called not for this action rather than
    // unknown.
    if ((options.action == CalcAction::kDraw || options.action == CalcAction::kImport) &&
        multiple_scans.app->get_option_no_throw(name) != nullptr) {
      return Say(MessageId::kUsageActionTakesNoOption,
                 options.action == CalcAction::kDraw ? "draw" : "import", name);
    }
    return Say(MessageId::kUsageUnknownOption, name);
  }
  return std::nullopt;
}

// Whether the action has the option and it was given.
bool Given(const CLI::App& action, const std::string& name) {
  // count() tells "--output=" (given, empty) from an option never given.
  const CLI::Option* option = action.get_option_no_throw(name);
  return option != nullptr && option->count() > 0;
}

// Only the import texts given are set; the others keep ImportSettings' defaults.
ImportSettings ImportSettingsOf(const ActionOptions& options) {
  ImportSettings settings;
  for (std::size_t i = 0; i < kImportTextOptions.size(); ++i) {
    if (Given(*options.app, kImportTextOptions[i].name)) {
      settings.texts[kImportTextOptions[i].setting] = options.import_texts[i];
    }
  }
  settings.centre = options.centre;
  return settings;
}

// An import option given to draw, ms or hs without --import.
std::optional<Message> ImportOptionWithoutImport(const ActionOptions& options) {
  if (options.action == CalcAction::kImport || options.import) return std::nullopt;
  for (const ImportOptionName& option : kImportTextOptions) {
    if (Given(*options.app, option.name)) {
      return Say(MessageId::kUsageAppliesToImportOnly, option.name);
    }
  }
  if (options.centre) return Say(MessageId::kUsageAppliesToImportOnly, kCentreOption);
  return std::nullopt;
}

CalcCommand CommandOf(const ActionOptions& options) {
  CalcCommand command;
  command.action = options.action;
  command.files = options.files;
  // The texts in the order given, as they would be typed.
  std::array<std::size_t, kTextOptions.size()> taken{};
  // parse_order lists an option once per occurrence, and taken[i] counts the texts of option i
  // already used. Example: "--pitch 1 --slice-width 2 --pitch 3" gives (BP, "1"), (SW, "2"), (BP,
  // "3").
  for (const CLI::Option* given : options.app->parse_order()) {
    for (std::size_t i = 0; i < kTextOptions.size(); ++i) {
      if (given == options.text_options[i]) {
        command.field_texts.emplace_back(kTextOptions[i].field, options.texts[i][taken[i]++]);
      }
    }
  }
  command.summary = options.summary;
  command.readouts = options.readouts;
  command.json = options.json;
  // Any word but "csv" becomes TSV here; OptionConflict refuses other words when --format was
  // given.
  command.format = options.format == "csv" ? ProfileFormat::kCsv : ProfileFormat::kTsv;
  if (Given(*options.app, "--output")) command.output = options.output;
  if (Given(*options.app, "--output-dir")) command.output_folder = options.output_folder;
  // A word that names no quantity falls back to dose rate here; ReadoutOptionConflict refuses it
  // when given.
  command.quantity = QuantityFromWord(options.quantity).value_or(ProfileQuantity::kDoseRate);
  command.quantity_given = Given(*options.app, "--quantity");
  if (Given(*options.app, "--rotation-time")) command.rotation_time = options.rotation_time;
  command.report = options.report;
  if (options.action == CalcAction::kImport || options.import) {
    command.import = ImportSettingsOf(options);
  }
  return command;
}

// --quantity and --rotation-time say how to read the readouts.
std::optional<Message> ReadoutOptionConflict(const ActionOptions& options,
                                             const CalcCommand& command) {
  const bool quantity_given = Given(*options.app, "--quantity");
  if (quantity_given && !QuantityFromWord(options.quantity)) {
    return Say(MessageId::kUsageQuantityWord, options.quantity);
  }
  // Only readouts and JSON output have readouts that these options affect.
  const bool readouts =
      command.Output() == CalcOutput::kReadouts || command.Output() == CalcOutput::kJson;
  if (quantity_given && !readouts) return Say(MessageId::kUsageQuantityForReadouts);
  if (!command.rotation_time) return std::nullopt;
  if (!readouts) return Say(MessageId::kUsageRotationTimeForReadouts);
  // A rotation time is accepted only while the quantity is dose rate.
  if (command.quantity != ProfileQuantity::kDoseRate) {
    return Say(MessageId::kUsageRotationTimeForRate);
  }
  return std::nullopt;
}

// The combinations that cannot run.
std::optional<Message> OptionConflict(const ActionOptions& options, const CalcCommand& command) {
  // Checked in this order, so the first problem in it is the one reported.
  if (command.files.empty()) return Say(MessageId::kUsageNoFile);
  if (Given(*options.app, std::string(kLangOption)) && !LanguageFromCode(options.lang)) {
    return Say(MessageId::kUsageLangWord, options.lang);
  }
  if (auto problem = ImportOptionWithoutImport(options)) return problem;
  if (command.import) {
    if (auto problem = ImportSettingsProblem(*command.import)) return problem;
  }
  // import has none of the options checked below, so past the one-file rule it is done.
  if (command.action == CalcAction::kImport) {
    if (command.files.size() > 1) return Say(MessageId::kUsageImportOneFile);
    return std::nullopt;
  }
  const bool format_given = Given(*options.app, "--format");
  if (format_given && options.format != "tsv" && options.format != "csv") {
    return Say(MessageId::kUsageFormatWord, options.format);
  }
  if (command.summary && (command.readouts || command.json)) {
    return Say(MessageId::kUsageSummaryWithReadouts);
  }
  if (command.output && command.output_folder) return Say(MessageId::kUsageOutputAndFolder);
  if (auto problem = ReadoutOptionConflict(options, command)) return problem;
  const bool profile = command.Output() == CalcOutput::kProfile;
  if (!profile && format_given) return Say(MessageId::kUsageFormatForProfile);
  if (!profile && command.output_folder) {
    return Say(MessageId::kUsageFolderForProfile);
  }
  // "-" reads standard input, which can be read once.
  if (std::count(command.files.begin(), command.files.end(), "-") > 1) {
    return Say(MessageId::kUsageStandardInputTwice);
  }
  // Several input files make several profiles, which need a folder to go to.
  if (profile && command.files.size() > 1 && !command.output_folder) {
    return Say(MessageId::kUsageSeveralProfiles);
  }
  if (command.output_folder) return ProfileFileNameConflict(command);
  return std::nullopt;
}

ParsedCommandLine ParseWith(CommandLineParser& parser, const std::vector<std::string>& arguments,
                            Language language) {
  const auto usage_error = [language](const Message& problem) {
    return UsageError(problem, language);
  };
  ParsedCommandLine parsed;
  try {
    parser.Parse(arguments);
  } catch (const CLI::CallForHelp&) {
    parsed.kind = ParsedCommandLine::Kind::kHelp;
    parsed.help = parser.Help();
    return parsed;
  } catch (const CLI::ParseError& error) {
    // CLI11's own message text is passed on as it is.
    return usage_error(Verbatim(error.what()));
  }
  if (parser.version()) {
    parsed.kind = ParsedCommandLine::Kind::kVersion;
    return parsed;
  }
  ActionOptions* options = parser.ParsedAction();
  // A first argument that is neither an option nor an action name is called an unknown action,
  // although CLI11 accepted it as an extra.
  if (!IsOptionLike(arguments[0]) && parser.Action(arguments[0]) == nullptr) {
    return usage_error(Say(MessageId::kUsageUnknownAction, arguments[0]));
  }
  if (options == nullptr) return usage_error(Say(MessageId::kUsageNoAction));
  // Options given before the action name are refused, naming the first one.
  const std::vector<std::string> before_action = parser.TopRemaining();
  if (!before_action.empty()) {
    return usage_error(Say(MessageId::kUsageOptionBeforeAction, OptionName(before_action.front())));
  }
  // ms serves as the reference for the options draw and import lack.
  if (auto problem = UnknownOption(*options, *parser.Action("ms"))) return usage_error(*problem);
  parsed.command = CommandOf(*options);
  parsed.command.language = language;
  if (auto problem = OptionConflict(*options, parsed.command)) return usage_error(*problem);
  parsed.kind = ParsedCommandLine::Kind::kRun;
  return parsed;
}

}  // namespace

// JSON wins over readouts, and readouts over summary; without either, draw gives a summary and ms
// or hs a profile. Example: "ms --summary --json" gives JSON, but OptionConflict refuses that pair
// earlier.
CalcOutput CalcCommand::Output() const {
  if (json) return CalcOutput::kJson;
  if (readouts) return CalcOutput::kReadouts;
  if (summary || action == CalcAction::kDraw) return CalcOutput::kSummary;
  return CalcOutput::kProfile;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments, Language language) {
  if (arguments.empty()) return UsageError(Say(MessageId::kUsageNoAction), language);
  CommandLineParser parser(language);
  std::vector<std::string> separated = arguments;
  // The arguments are rewritten only when the first one names an action; otherwise ParseWith
  // reports the unknown or missing action.
  if (const ActionOptions* options = parser.Action(arguments[0])) {
    if (auto problem = SeparateEmptyTexts(*options->app, arguments, separated)) {
      return UsageError(*problem, language);
    }
  }
  return ParseWith(parser, separated, language);
}

// Scans the raw arguments up to "--", where the last occurrence of the language option wins; a
// bare option name as the last argument gives no text.
std::optional<std::string> LangOptionText(const std::vector<std::string>& arguments) {
  std::optional<std::string> text;
  for (std::size_t i = 0; i < arguments.size() && arguments[i] != "--"; ++i) {
    const std::string& argument = arguments[i];
    if (argument.starts_with(std::string(kLangOption) + "=")) {
      text = argument.substr(kLangOption.size() + 1);
    } else if (argument == kLangOption && i + 1 < arguments.size()) {
      text = arguments[++i];
    }
  }
  return text;
}

// Nothing when no rotation time was given or RotationTime reads it in `format`; otherwise the
// message is worded in the command's language.
std::optional<std::string> RotationTimeProblem(const CalcCommand& command,
                                               const NumberFormat& format) {
  if (!command.rotation_time || RotationTime(*command.rotation_time, format)) return std::nullopt;
  return MessageText(Say(MessageId::kUsageRotationTimeNotPositive, *command.rotation_time),
                     command.language);
}

std::string UsageText(Language language) {
  return MessageText(Say(MessageId::kUsageSynopsis), language);
}

}  // namespace quorvane::cli
