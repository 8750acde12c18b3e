#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/log_file.h"
#include "analysis/log_timestamp.h"
#include "analysis/run_display.h"
#include "analysis/run_state.h"
#include "objcomuns/field_layout.h"
#include "objcomuns/register_module.h"

namespace mod_exec {

// The header register 000 of a budget-execution file, which is also the root of the EXEC
// register tree and the driver of a run: it reads the file record by record, hands every
// record to the tree, stores records through GravarRegistroDB, writes the error and alert
// logs through LogMessage, and runs the end-of-file checks after the last record. The
// balance (080), batch header (090), entry (100) and trailer (999) modules register
// themselves with it.
//
// A run reaches the data module, the error translation, the main window's file-information
// record and the screen through their globals (PrincipalDM, ErroDM, principalFRM,
// userInterface).
class TEXEC_REG000 : public objcomuns::TAnalisadorRegistroPC2003 {
public:
    TEXEC_REG000();
    ~TEXEC_REG000() override;

    // Analyses the file ArqEXEC2003, writing the logs ArqErro and ArqAlerta. True when the
    // whole file was read and its end-of-file checks ran; false when the run was stopped (a
    // record type outside the table, a missing end mark, a line end other than CR LF) or
    // interrupted by the user. The level switches are kept but not consulted: the error log
    // always takes level 0 and the alert log level 1. With ErroSQL the statement of a
    // failed insert is logged too. A file that cannot be opened or read ends the run after
    // its end-of-file checks, and the error then reaches the caller; so does an error of the
    // checks.
    bool ProcessarArquivo(const std::string& ArqEXEC2003, const std::string& ArqErro, const std::string& ArqAlerta,
                          analysis::ProgressGauge Gauge, analysis::StatusPanel TextPanel,
                          analysis::StatusPanel ErroPanel, analysis::StatusPanel AlertaPanel, bool LogL0,
                          bool LogL1, bool LogL2, bool LogL3, bool ErroSQL);

    // Asks the user whether to stop; on yes the run stops after the current record.
    void InterromperProcessarArquivo();
    // The run stops after the current record, without asking.
    void Interromper();

    // Stores the record just loaded into ObjRegistro in a transaction of its own, when its
    // fields are valid; logs why not otherwise. The result is the handlers' unassigned one.
    std::optional<objcomuns::RecordResult> GravarRegistroDB(objcomuns::TAnalisadorRegistroPC2003* ObjRegistro);

    // Writes a message about ObjRegistro's record: level 0 to the error log, level 1 to the
    // alert log, both counted; levels 2 to 4 are discarded.
    void LogMessage(objcomuns::TAnalisadorRegistroPC2003* ObjRegistro, const std::string& Mensagem,
                    int tipoMensagem) override;

    // Creates both logs anew with their head (closing them first when open).
    void AbrirLOG(const std::string& pArqLogErro, const std::string& pArqLogAlerta);
    // Closes both logs when open; nothing is written at closing.
    void FecharLOG();

    // One record further on the progress bar and the text panel.
    void IncGauge();

    // Messages of level 0 and 1 in the current (or last) run.
    int QdeErro() const { return run_.QdeErro(); }
    int QdeAlerta() const { return run_.QdeAlerta(); }

    std::string EXECFileName;
    bool LogAberto() const { return LogAberto_; }
    // Kept as the module sets it; nothing consults it.
    int LogLevel = 2;
    bool RequerLicitacao = false;
    // Records counted by the progress display in this run.
    int ItemGauge() const { return run_.ItemGauge; }

    // Run when a run starts, before anything else: the start-up routine points it at Init
    // of the entry register 100, which resets its per-run state.
    std::function<void()> InitRegistro100;
    // Where the logs take their start time from.
    analysis::LogClock Relogio = analysis::NowLocal;

    std::string ClassName() const override { return "TEXEC_REG000"; }

    // The record type table: the types of the file and their lengths.
    static constexpr std::string_view kTiposRegistro = "#000@1200#080@1200#090@1200#100@1200#999@1200";

private:
    // The handler of the root: a 000 record is loaded and stored here, any other type goes
    // to the first sub-module that can take it.
    std::optional<objcomuns::RecordResult> AnalisadorRegistroPC2003ProcessaRegistro(
        const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT);

    // Hands one record to the tree and scans it for control characters, logging any error.
    void ProcessarRegistroLido(const analysis::RecordStep& lido);
    // LogMessage for a record at a place no module holds.
    void LogNoLugar(std::int32_t sequencial, std::string_view tipo, const std::string& Mensagem, int tipoMensagem);
    void ChecagensFinais();

    // Field validators of the header.
    void EXEC_REG000CamposRegistro2Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void EXEC_REG000CamposRegistro3Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void EXEC_REG000CamposRegistro8Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void EXEC_REG000CamposRegistro13Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);

    static const objcomuns::FieldLayout<TEXEC_REG000> kCamposRegistro[];

    bool LogAberto_ = false;
    // Display, switches, counts, interruption flag and record buffer of the run.
    analysis::RunState run_;
    analysis::LogFile fArqLogErro;
    analysis::LogFile fArqLogAlerta;
};

// The one header module of the program, created by CriarModulosEXEC; null before.
extern TEXEC_REG000* EXEC_REG000;

}  // namespace mod_exec
