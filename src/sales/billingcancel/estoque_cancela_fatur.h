#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// The stock movements of a billed order reversed through the stock
// procedure, with kits and traded-in products.
class TEstoqueCancelaFatur {
public:
    explicit TEstoqueCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TEstoqueCancelaFatur();
    TEstoqueCancelaFatur(const TEstoqueCancelaFatur&) = delete;
    TEstoqueCancelaFatur& operator=(const TEstoqueCancelaFatur&) = delete;

    void PEstornaEstoqueNF();
    void PEstornaEstoquePedido();
    void PEstornaMvGeral(const QString& CodEmpresa, const QString& TipoMov, const QString& CodigoAgente,
                         const QString& Documento, const QString& CodProd, const QString& CodGrade);

private:
    TContextoCancelaFatur& c_;
};
