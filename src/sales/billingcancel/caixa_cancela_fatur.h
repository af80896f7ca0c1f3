#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// The cash rows of the billing (deleted in an open period, counter-entered in
// a closed one), the financing rows, and the cash and bank entries of the
// origin orders written again.
class TCaixaCancelaFatur {
public:
    explicit TCaixaCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TCaixaCancelaFatur();
    TCaixaCancelaFatur(const TCaixaCancelaFatur&) = delete;
    TCaixaCancelaFatur& operator=(const TCaixaCancelaFatur&) = delete;

    void PEstornaCaixa(bool UsarCodigoVenda);
    void PEstornaFinanciamento();
    void PRegeraCaixaOrigem();
    bool FDataNoPeriodoCaixa(const QString& CodEmpresa, const QString& Data);
    // The object's MOVIMEN writer (Data "dd/mm/yyyy").
    void PInsereMovimen(const QString& CodEmpresa, const QString& Data, double ValorMov, const QString& CentroCusto,
                        const QString& Simulado, const QString& CodEmpresaDespesa, const QString& LancAvulso,
                        const QString& NumDocOrig, const QString& DC, const QString& Historico,
                        const QString& ContaCx);
    // NFSAIDC.CodCliente of the logged branch's invoice; empty when none.
    QString PRetornaClienteNF(const QString& NumNF, const QString& Serie);

private:
    TContextoCancelaFatur& c_;
};
