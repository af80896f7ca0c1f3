#pragma once

#include <QString>

class IDialogosNfVarPed;
class TSQLConnection;

// The numbers of the invoices of a several-orders billing on pre-printed
// forms, and the checks of a number before it is used. Every statement
// runs on the connection given, in its running transaction: a number
// drawn by a billing that is rolled back is given back with it.
class TNumeracaoNfVarPed {
public:
    explicit TNumeracaoNfVarPed(IDialogosNfVarPed& Dialogos);

    // The next goods invoice number, 8 digits: the G_NumNF generator when
    // the installation numbers by it, else the branch's NUMERNF counter,
    // moved on and read back in one statement (an empty counter gives 1).
    // Raises "Ocorreu um erro ao gerar o número da NF:" + carriage return +
    // the cause ("Não achou o registro em NumerNf para esta empresa."
    // without the branch's row).
    QString FProximoNumNF(TSQLConnection* Conexao, const QString& CodEmpresa);
    // The next number of the branch's service invoice generator
    // (GEN_NUMERONFSE + branch), 8 digits; a branch code that is not two
    // digits or capital letters names no generator and is refused.
    static QString FProximoNumNFServico(TSQLConnection* Conexao, const QString& CodEmpresa);
    // Whether the branch already has an invoice of that number and series.
    static bool FMontaSqlNfSaidC(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNf,
                                 const QString& Serie);
    // True when the number may not be used: the one before it is missing
    // in the series and the manager did not release the gap (a release is
    // recorded in the audit journal). Passes at once once it passed in
    // this selection, for number 1, for an empty number, for a billing of
    // services only, for the branch's NFS-e service series, and in an
    // NF-e test environment when the installation says so.
    bool FVerificaSaltoNumeracao(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNf,
                                 const QString& Serie, const QString& CodCliente, bool UsaNFSe,
                                 bool SomenteServicos);

    // A new selection checks again.
    void Limpar() { saltoVerificado_ = false; }

private:
    IDialogosNfVarPed& dialogos_;
    bool saltoVerificado_ = false;
};
