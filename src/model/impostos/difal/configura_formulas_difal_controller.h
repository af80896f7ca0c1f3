#pragma once

#include "core/texto/avaliador_formula.h"

#include <QPair>
#include <QString>
#include <map>
#include <memory>

class TCustomConnection;
class TFormulasdifal;
class TFormulasdifalDao;
class TFormulasdifalporestado;
class TFormulasdifalporestadoDao;

// The DIFAL shares of the origin and the destination state, and the DIFAL
// base computed "por dentro", from the formula texts each installation keeps
// per pair of states and kind of client (TFormulasdifalporestado,
// TFormulasdifal), or from the built-in texts where none is configured.
//
// The tax engine creates one controller per calculation, sets the eight
// variables for each item and asks for the shares or the base. The pair
// rows and formula sets are read once for the controller's life (absent
// rows included), so a document of many items reads each of them once.
//
// A formula that cannot be parsed or fails while it is evaluated raises the
// interpreter's own failure, and a value that is no number raises too: a
// wrong DIFAL must never pass as 0. Reading the registers fails with the
// messages of RetornarFormula and RetornarFormulaPorEstado.
class TConfiguraFormulasDifalController {
public:
    // The built-in texts, used exactly as they stand.
    static const QString FormulaPadraoUFDestino;
    static const QString FormulaPadraoUFOrigem;
    static const QString FormulaPadraoBCPorDentro;

    // Reads on the connection given (not owned), else on the business
    // layer's shared connection. Every variable starts at 0.
    explicit TConfiguraFormulasDifalController(TCustomConnection* Conexao = nullptr);
    ~TConfiguraFormulasDifalController();
    TConfiguraFormulasDifalController(const TConfiguraFormulasDifalController&) = delete;
    TConfiguraFormulasDifalController& operator=(const TConfiguraFormulasDifalController&) = delete;

    // DF_VALORBASE, DF_ALIQICMSINTER, DF_ALIQICMSOPINTERESTADUAL,
    // DF_ALIQICMSUFDESTINO, DF_ALIQFCPUFDEST, DF_ALIQICMSORIGEM,
    // DF_ICMSBASEDEST and DF_VALORBCUFDEST, in this order.
    void DefinirVariaveis(double ValorBase, double AliqICMSInter, double AliqICMSOpInterestadual,
                          double AliqICMSUFDestino, double AliqFCPUFDest, double AliqICMSOrigem,
                          double ICMSBaseDest, double ValorBCUFDest);

    // A copy of the formula set of that id (the caller's), or nullptr.
    // Raises "Falha buscar os dados da fórmula do DIFAL. " + the cause.
    std::unique_ptr<TFormulasdifal> RetornarFormula(int Id);
    // A copy of the row of that pair of states (the caller's), or nullptr.
    // Raises "Falha ao retornar dados da fórmula do DIFAL. " + the cause.
    std::unique_ptr<TFormulasdifalporestado> RetornarFormulaPorEstado(const QString& UFOrigem,
                                                                      const QString& UFDestino);

    // The value of a formula text over the current variables; 0 for an empty
    // text. The value is read as the interpreter writes it (15 significant
    // digits), so a share such as 60 comes out whole.
    double AvaliarFormula(const QString& Texto);

    // Both shares of the pair's formula set for the kind of client, or of
    // the built-in texts when it has none; both 0 when the pair has no row.
    void CalcularDIFALFormula(double& ValorOrigem, double& ValorDestino, bool Contribuinte, const QString& UFOrigem,
                              const QString& UFDestino);
    // The base "por dentro" when the pair computes it for the caller: the
    // own ICMS base (ParaICMS) where both marks of the kind of client are 1,
    // the DIFAL base alone (ParaDIFAL) where the ICMS mark is 0 and the
    // DIFAL mark 1. True with Valor set when a base was computed; otherwise
    // false and Valor unchanged.
    bool CalcularBaseDIFALFormula(double& Valor, const QString& UFOrigem, const QString& UFDestino, bool Contribuinte,
                                  bool ParaICMS, bool ParaDIFAL);

    // The interpreter's reader of names: each of the eight variables as a
    // literal holding its current value; nullptr for any other name (the
    // interpreter then refuses it). A name written with arguments raises
    // "Identifier %s does not require parameters".
    std::unique_ptr<formula::TExpression> LerIdentificador(const QString& Nome,
                                                           std::unique_ptr<formula::TParameterList>& Parametros);

private:
    // The kept rows; nullptr where the register has none.
    const TFormulasdifal* formula(int Id);
    const TFormulasdifalporestado* parEstados(const QString& UFOrigem, const QString& UFDestino);
    TCustomConnection* conexao();

    TCustomConnection* conexao_;
    double variaveis_[8] = {};
    std::unique_ptr<TFormulasdifalDao> daoFormulas_;
    std::unique_ptr<TFormulasdifalporestadoDao> daoPares_;
    std::map<int, std::unique_ptr<TFormulasdifal>> formulas_;
    std::map<QPair<QString, QString>, std::unique_ptr<TFormulasdifalporestado>> pares_;
};
