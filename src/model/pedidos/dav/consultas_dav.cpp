#include "model/pedidos/dav/consultas_dav.h"

#include "core/db/params.h"
#include "core/db/sql_query.h"

bool TConsultasDav::OrcamentoFaturado(const QString& Codempresa, const QString& Codorc, const QString& Codcliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 P.CODPEDIDO FROM PEDIDOC P JOIN NFSAIDC N ON "
                              "N.CODEMPRESA = P.CODEMPRESA AND N.TIPOPEDIDO = P.TIPOPEDIDO AND "
                              "N.CODPEDIDO = P.CODPEDIDO WHERE P.CODEMPRESAORC = :CODEMPRESA AND "
                              "P.CODORC = :CODORC AND P.CODCLIENTE = :CODCLIENTE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa.trimmed());
    q.ParamByName(QStringLiteral("CODORC")).SetAsString(Codorc.trimmed());
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Codcliente.trimmed());
    q.Open();
    return !q.Eof();
}

bool TConsultasDav::TipoEValidadeDAV(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                     QString& TipoDav, QDateTime& Validade)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT TIPODAV, DTVALIDADEDOCTO FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND "
                              "TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa.trimmed());
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido.trimmed());
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido.trimmed());
    q.Open();
    if (q.Eof())
        return false;
    TipoDav = q.FieldByName(QStringLiteral("TIPODAV")).AsString();
    Validade = q.FieldByName(QStringLiteral("DTVALIDADEDOCTO")).AsDateTime();
    return true;
}

bool TConsultasDav::PedidoImportado(const QString& Codempresa, const QString& Codpedido, QString& EmpresaImportado,
                                    QString& TipoImportado, QString& PedidoImportado)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC "
                              "WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '51' AND CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa.trimmed());
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido.trimmed());
    q.Open();
    if (q.Eof())
        return false;
    EmpresaImportado = q.FieldByName(QStringLiteral("CODEMPRESAIMPORTADO")).AsString();
    TipoImportado = q.FieldByName(QStringLiteral("TIPOPEDIDOIMPORTADO")).AsString();
    PedidoImportado = q.FieldByName(QStringLiteral("CODPEDIDOIMPORTADO")).AsString();
    return true;
}
