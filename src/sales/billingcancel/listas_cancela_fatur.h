#pragma once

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

    // Fills the context's lists and result flags for the document.
    void PMontaListas();

private:
    TContextoCancelaFatur& c_;
};
