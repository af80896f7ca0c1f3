#pragma once

#include "model/estoque/movimento/cancela_fatur.h"

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// The result lists: what the billing produced, as the preparation finds it.
class TListasCancelaFatur {
public:
    explicit TListasCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TListasCancelaFatur();
    TListasCancelaFatur(const TListasCancelaFatur&) = delete;
    TListasCancelaFatur& operator=(const TListasCancelaFatur&) = delete;

    // Fills the context's lists and result flags for the document: those of
    // the order, then (when an invoice number is given) those of the invoice.
    void PMontaListas();
    void PMontaListasPedido();
    void PMontaListasNota();

    // MOVIMEN.CONTACX as shown: "99.99.999" (characters 1-2, 3-4 and 5-7);
    // a shorter code shows only the parts it has.
    static QString FormataContaCx(const QString& ContaCx);

private:
    void pAcrescentaCreditos(const QString& TipoDocumento, const QString& Documento);

    TContextoCancelaFatur& c_;
};
