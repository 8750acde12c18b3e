#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/log_counters.h"
#include "analysis/record_error.h"
#include "analysis/record_input_file.h"
#include "analysis/record_reader.h"
#include "analysis/record_type_table.h"
#include "analysis/run_display.h"

namespace analysis {

// The caller's switches of a run: which message levels a log writes, and whether the
// statement of a failed insert is logged too. Each driver decides which it consults.
struct LevelSwitches {
    bool LogL0 = false;
    bool LogL1 = false;
    bool LogL2 = false;
    bool LogL3 = false;
    bool ErroSQL = false;
};

// What a driver brings to a run; the rest of the run is the same for both file kinds.
struct RunSteps {
    // The types of the file and their lengths.
    const RecordTypeTable* tipos = nullptr;
    // The error box for a type outside the table, given the bytes read as the type and the
    // sequential of the last record read (empty when none). Blank lines have a box of their
    // own, the same for both file kinds.
    std::function<std::string(const std::string& tipo, const std::string& ultimoSequencial)>
        mensagemTipoDesconhecido;
    // One record read whole, its end mark and its CR LF found.
    std::function<void(const RecordStep& lido)> processarRegistro;
    // A message of the driver itself.
    std::function<void(const std::string& mensagem, int tipoMensagem)> log;
    // A message about the record at a place of the file: where a refused file stopped.
    std::function<void(std::int32_t sequencial, std::string_view tipo, const std::string& mensagem, int tipoMensagem)>
        logNoLugar;
    // After the last record of a run neither refused nor interrupted: the caption shown in
    // the text panel, then the checks, once the record count is in the file-information
    // record.
    std::string legendaFaseFinal;
    std::function<void()> faseFinal;
    // Closes the driver's logs, writing out what they still hold.
    std::function<void()> fecharLog;
    // The budget-execution driver also empties its text panel when it starts and ends the
    // display; the payroll driver leaves the last caption there.
    bool limpaPainelDeTexto = false;
};

// The state of the run under way that both drivers keep alike: the progress display and
// count panels the caller gave, the level switches, the error and alert counts, the
// records counted, the interruption flag and the record buffer. The counts stay readable
// after the run (the main window and the receipt read them).
class RunState {
public:
    // A new run: flag and counts cleared, the caller's display and switches kept.
    void Start(ProgressGauge gauge, StatusPanel textPanel, StatusPanel erroPanel, StatusPanel alertaPanel,
               const LevelSwitches& switches);

    // Reads the file record by record and ends the run, however the loop ended. The
    // records read are the file-information record's count in every case.
    //  - a refused file (unknown type, blank line, missing end mark, a line end other than
    //    CR LF): the error box, its text logged as an error of the record it names (the
    //    refused record, or the last one read before a line that is none), the log closed,
    //    false; counts and display keep what the run left;
    //  - otherwise the interruption alert or the final phase, the display back to rest and
    //    the log closed, even when the loop or the final phase failed; the first failure
    //    then reaches the caller. True unless interrupted.
    bool Execute(const std::string& arquivo, const RunSteps& steps);

    // One record (or final-phase step) further on the progress display.
    void IncGauge();
    // Asks the user whether to stop; on yes the run stops after the current record.
    void InterromperProcessarArquivo();
    // The run stops after the current record, without asking (the program is ending).
    void Interromper() { FInterromper = true; }
    // Counts a message of level 0 or 1 and shows the count.
    void Count(int tipoMensagem) { counters_.Count(tipoMensagem); }

    int QdeErro() const { return counters_.QdeErro(); }
    int QdeAlerta() const { return counters_.QdeAlerta(); }
    const LevelSwitches& Switches() const { return switches_; }

    ProgressGauge FGauge;
    StatusPanel FPanel;
    bool FInterromper = false;
    // Records counted by the progress display in this run.
    int ItemGauge = 0;
    // The record buffer, sized from the type table at every run and reused for every record.
    std::vector<char> Buffer;

private:
    // Why a file was refused, as its box says, and the record the box names.
    struct Recusa {
        std::string mensagem;
        LugarDoRegistro lugar;
    };

    // The record loop; the refusal, its box shown, when the file was refused.
    std::optional<Recusa> ReadRecords(RecordInputFile& input, const RunSteps& steps);

    LevelSwitches switches_;
    StatusPanel erroPanel_;
    StatusPanel alertaPanel_;
    LogCounters counters_;
};

}  // namespace analysis
