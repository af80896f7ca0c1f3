#pragma once

#include "finance/history/consultas_historico_notas.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class TSQLConnection;

// The row the history's fiscal menu acts on: a receivable of the
// "Vencimentos" grid (its "Emp", "TD.", "Documento" and "Emissão" cells) or
// the current invoice of the "NF's" page.
struct TOrigemNotasHistorico {
    bool DeVencimentos = false;
    QString Emp, TD, Documento;
    QDate Emissao;
    std::optional<TNotaFiscalHistorico> NotaAtual;
};

// Which of the fiscal items of the menu apply to the row.
struct TItensFiscaisHistorico {
    bool DanfeNFe = false, DanfeNFSe = false, Email = false;
};

// The fiscal documents behind a row of the customer history: which menu
// items apply, the reprint of an NF-e's DANFE through the NF-e send
// service, the print of an NFS-e, and the e-mail of both again. Warnings go
// to the user; errors of the services are raised. Works on the connection
// given (not owned) for the customer CodCliente.
class TAcoesNotasHistorico {
public:
    TAcoesNotasHistorico(TSQLConnection* Conexao, QString CodCliente);

    TItensFiscaisHistorico ItensMenu(const TOrigemNotasHistorico& Origem);
    void ReImprimirDanfe(const TOrigemNotasHistorico& Origem);
    void ReImprimirDanfeNFSe(const TOrigemNotasHistorico& Origem);
    void ReenviarEmail(const TOrigemNotasHistorico& Origem);

    // True only for an authorised NF-e or NFC-e of the branch; an
    // authorised NFS-e is printed (or, with Enviar, mailed) here and
    // answers false.
    bool FValidaNotaEletronica(const QString& CodEmpresa, const QString& Numero, const QString& Serie, bool Enviar);

private:
    // The customer's invoices, read on first use, and the one of that
    // number and series among them.
    std::optional<TNotaFiscalHistorico> localiza(const QString& Numero, const QString& Serie);
    // The branch check of the "NF's" page, then the check and the send.
    void acaoNotaAtual(const TNotaFiscalHistorico& Nota, bool Enviar);
    void enviaNFe(const QString& Numero, const QString& Serie, bool Enviar);

    TSQLConnection* conexao_;
    QString codCliente_;
    TConsultasHistoricoNotas consultas_;
    std::optional<QList<TNotaFiscalHistorico>> notas_;
};
