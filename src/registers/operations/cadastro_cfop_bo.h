#pragma once

#include "model/impostos/codigos/cfop/cfop.h"

#include <QString>
#include <QStringList>
#include <memory>

class TSQLConnection;

// The CFOP register without its window: the codes in order, the checks of
// a typed code, of its entry or exit and of the default entry CFOP of an
// exit code, whether invoices or operation types use a code, the listing's
// lines and the writes. A save or a deletion is one transaction on the
// caller's connection (not owned) with its audit row (when the installation
// audits) and its integration row (when it integrates): either all of it is
// kept or none. Database errors reach the caller unchanged.
class TCadastroCfopBO {
public:
    explicit TCadastroCfopBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The choices of the screen's two groups, as their captions read.
    static QStringList ItensEntradaSaida();
    static QStringList ItensProcedencia();
    // The words the search grid shows: "Entrada" (0) or "Saída" (1), and
    // "Estadual", "Interestadual" or "Exterior"; "---" for any other value.
    static QString TextoEntradaSaida(int Valor);
    static QString TextoProcedencia(int Valor);

    // Whether the branch bills receivables by CFOP (its invoice parameters'
    // GERARECEBERBASECFOP "S"): the register shows the "Gera Receber" mark.
    static bool GeraReceberPorCfop();
    // Whether an entry updates the cost price (the billing parameters'
    // ATUALIZARPC "S"): only then the cost mark is offered.
    static bool AtualizaPrecoCusto();
    // GERARECEBERCFOP of a save: "S" when the mark is checked or not shown.
    static QString GeraReceber(bool Marcado, bool Mostrado);

    std::unique_ptr<TColCfop> Lista();
    std::unique_ptr<TCfop> Retorna(const QString& Cfop);
    bool Existe(const QString& Cfop);
    static bool SoDigitos(const QString& Texto);

    // The refusal of a code for its entry (0) or exit (1); empty when it
    // begins as it should (1, 2 or 3; 5, 6 or 7).
    static QString ValidaEntradaSaida(const QString& Cfop, int EntradaSaida);
    // The refusal of a default entry CFOP ("CFOP inválido." or "CFOP de
    // entrada não cadastrado."); empty when it is a registered entry code.
    QString ValidaCfopEntrada(const QString& Cfop);

    bool EmUso(const QString& Cfop);

    // Inclusao: a new row, else the row of its code altered.
    void Grava(const TCfop& Cfop, bool Inclusao);
    void Exclui(const QString& Cfop);

    // The listing: its width, its column header and one line per code in
    // code order, with the "Gera Receber" column when GeraReceber.
    static int LarguraLista(bool GeraReceber);
    static QString CabecalhoLista(bool GeraReceber);
    QStringList LinhasLista(bool GeraReceber);

private:
    TSQLConnection* conexao_;
};
