#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/log_file.h"
#include "analysis/log_timestamp.h"
#include "analysis/run_display.h"
#include "analysis/run_state.h"
#include "objcomuns/field_layout.h"
#include "objcomuns/register_module.h"

namespace mod_fp {

// The header register 000 of a payroll file, which is also the root of the payroll register
// tree and the driver of a run: it reads the file record by record, hands every record to
// the tree, stores the records of every payroll module through GravarRegistroDB, writes
// every message of every payroll module to the one analysis log through LogMessage, and runs
// the final cross-checks after the last record. The unit (010) and trailer (999) modules
// hang under it, in that order.
//
// A run reaches the data module, the error translation, the main window's file-information
// record and the screen through their globals (PrincipalDM, ErroDM, principalFRM,
// userInterface).
class TFP_REG000 : public objcomuns::TAnalisadorRegistroPC2003 {
public:
    TFP_REG000();
    ~TFP_REG000() override;

    // Analyses the file ArqEXEC2003, writing the log ArqLOG. True when the run reached its
    // end; false when the file was refused (a record type outside the table, a missing end
    // mark, a line end other than CR LF) or the user interrupted the run. LogL0 writes
    // levels 0 and 4, LogL1 level 1, LogL2 level 2, LogL3 level 3; ErroSQL adds the
    // statement of a failed insert (level 4).
    // An error while reading the file or handling a record ends the record loop; the final
    // phase still runs, the log is closed, and the error then reaches the caller. So does an
    // error of the final phase, and a log or input file that cannot be opened.
    bool ProcessarArquivo(const std::string& ArqEXEC2003, const std::string& ArqLOG, analysis::ProgressGauge Gauge,
                          analysis::StatusPanel TextPanel, analysis::StatusPanel ErroPanel,
                          analysis::StatusPanel AlertaPanel, bool LogL0, bool LogL1, bool LogL2, bool LogL3,
                          bool ErroSQL);

    // Asks the user whether to stop; on yes the run stops after the current record (or the
    // current row of the final phase).
    void InterromperProcessarArquivo();
    // The run stops as on a yes, without asking.
    void Interromper();

    // Validates the record just loaded into ObjRegistro and, when it is valid, stores it in
    // a transaction of its own; logs why not otherwise. The result is the handlers'
    // unassigned one. An error while the statement is built or a field is checked is logged
    // and raised as analysis::ErroNoRegistro, naming the record and the field: it ends the
    // record loop.
    std::optional<objcomuns::RecordResult> GravarRegistroDB(objcomuns::TAnalisadorRegistroPC2003* ObjRegistro);

    // Writes a message about ObjRegistro's record (its sequential and type) to the log when
    // the switch of its level is on, and counts levels 0 and 1 whatever the switches.
    void LogMessage(objcomuns::TAnalisadorRegistroPC2003* ObjRegistro, const std::string& Mensagem,
                    int tipoMensagem) override;

    // Creates the log anew with its head (closing the one still open first).
    void AbrirLOG(const std::string& pArqLog);
    // Closes the log when open, writing out what it still holds; no closing tags.
    void FecharLOG();

    // One item further on the progress bar and the text panel.
    void IncGauge();

    // Messages of level 0 and 1 in the current (or last) run.
    int QdeErro() const { return run_.QdeErro(); }
    int QdeAlerta() const { return run_.QdeAlerta(); }

    const std::string& EXECFileName() const { return FExecFileName; }
    const std::string& LogName() const { return FLogName; }
    bool LogAberto() const { return FLogAberto; }
    // Items counted by the progress step in this run: the records read, then the steps of
    // the final phase.
    int ItemGauge() const { return run_.ItemGauge; }

    // Where the log takes its start time from.
    analysis::LogClock Relogio = analysis::NowLocal;

    std::string ClassName() const override { return "TFP_REG000"; }

    // The record types of the file and their lengths (end-mark column), three digits each.
    static constexpr std::string_view kTiposRegistro =
        "#000@106#010@104#020@087#030@106#040@128#041@119#042@219#043@048#999@014";

    static const objcomuns::FieldLayout<TFP_REG000> kCamposRegistro[];

private:
    // The handler of the root: a 000 record is loaded and stored here, any other type goes
    // to the first sub-module that can take it (the root has no keys to pass down).
    std::optional<objcomuns::RecordResult> AnalisadorRegistroPC2003ProcessaRegistro(
        const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT);

    // After the last record of a run neither refused nor interrupted.
    void FaseFinal();
    // Hands one record to the tree. An error ends the loop: it is logged and reaches the
    // caller naming the record.
    void ProcessarRegistroLido(const analysis::RecordStep& lido);
    // LogMessage for a record at a place no module holds.
    void LogNoLugar(std::int32_t sequencial, std::string_view tipo, const std::string& Mensagem, int tipoMensagem);

    // Field validators of the header.
    void FP_REG000CamposRegistro3Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void FP_REG000CamposRegistro8Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void FP_REG000CamposRegistro11Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);

    std::string FExecFileName;
    std::string FLogName;
    bool FLogAberto = false;
    analysis::LogFile FLogFile;
    // Display, switches, counts, interruption flag and record buffer of the run. The record
    // buffer holds the current record and its line end; bytes beyond them keep what earlier,
    // longer records left.
    analysis::RunState run_;
};

// The one header module of the program, created by CriarFP_REG000; null before.
extern TFP_REG000* FP_REG000;

}  // namespace mod_fp
