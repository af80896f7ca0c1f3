#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// Whether a billing may still be undone: the chain of pre-checks, each
// refusal with its message.
class TChecagensCancelaFatur {
public:
    explicit TChecagensCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TChecagensCancelaFatur();
    TChecagensCancelaFatur(const TChecagensCancelaFatur&) = delete;
    TChecagensCancelaFatur& operator=(const TChecagensCancelaFatur&) = delete;

    bool PPreparaCancelamento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                              const QString& NumNF, const QString& Serie);
    bool FValidaCancelamento(bool SemPermissao, bool LiquidaAVista, bool Contingencia);
    QString PRetornaSerieUltimaNF(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    TContextoCancelaFatur& c_;
};
