/*
 * Declares the two outcomes for the number of a cancelled invoice, its return to the series or its
 * recording as voided, plus the tag reader that the second one uses.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// Giving an invoice number back to its series, or recording it voided.
class TNumeracaoCancelaFatur {
public:
    explicit TNumeracaoCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TNumeracaoCancelaFatur();
    TNumeracaoCancelaFatur(const TNumeracaoCancelaFatur&) = delete;
    TNumeracaoCancelaFatur& operator=(const TNumeracaoCancelaFatur&) = delete;

    // Filled NumNF and Serie identify the invoice; otherwise CodEmpresa, TipoPedido and CodPedido
    // do.
    void PDevolveNumeroNF(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                          const QString& NumNF, const QString& Serie);
    void PGravaInutilizacao(const QString& XmlEnvio, const QString& XmlRetorno, const QString& Status,
                            const QString& NumNF, const QString& Serie, const QString& CodEmpresa,
                            const QString& Justificativa);
    static QString FValorEntreTags(const QString& Inicio, const QString& Fim, const QString& Texto);

private:
    // Held by reference and not owned, so the context must outlive this object.
    TContextoCancelaFatur& c_;
};
