#pragma once

#include "nfe/sync/disponibiliza_nfe.h"

#include <QDate>
#include <QList>
#include <QString>

class TSQLConnection;

// One document of a kind waiting for the invoice store: its key, the
// issuer's CNPJ and environment, the NFS-e number (NFS-e only), the key or
// verification code, the signed document and its cancellation, the issue
// date and the situations of its issue and cancellation. Number, series
// and environment trimmed.
struct TPendenteSincronizacao {
    QString CodEmpresa, Numero, Serie, Cgc, Ambiente, NumeroNFSe, Chave, Xml, XmlCancelamento;
    QDate Emissao;
    int SincEmissao = 0, SincCancelamento = 0;
};

// The documents of the branch (NF-e, NFC-e or NFS-e) whose issue or
// cancellation waits for the invoice store, joined with their branch and
// invoice: at most 250, the newest first. On the connection given (not
// owned); database errors reach the caller.
class TConsultasSincronizacaoNFe {
public:
    explicit TConsultasSincronizacaoNFe(TSQLConnection* Conexao) : conexao_(Conexao) {}

    QList<TPendenteSincronizacao> Pendentes(TTipoNFe Tipo, const QString& CodEmpresa);
    // Runs the query of the kind once and lets it go: whether it can be
    // asked at all.
    void ConferePendentes(TTipoNFe Tipo, const QString& CodEmpresa);

private:
    TSQLConnection* conexao_;
};
