#pragma once

class TMotorFatura;

// The checks before billing and those of the freight and the discount.
class TChecagensFatura {
public:
    explicit TChecagensFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by set-up ---
    // The order has no goods item.
    bool FNaoExisteItemProduto();
    bool FValidaDescontoFrete();

private:
    TMotorFatura& m_;
};

// --- added by set-up ---
#include "core/funcoes/registro.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "params/faturamento/cdoperc.h"
#include "core/db/sql_query.h"

inline bool TChecagensFatura::FNaoExisteItemProduto()
{
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(PRODUTO.CODPROD) AS TOTAL FROM PEDIDOI INNER JOIN PRODUTO "
                              "ON PRODUTO.CODPROD = PEDIDOI.CODPROD WHERE PEDIDOI.CODPEDIDO = :CODPEDIDO "
                              "AND PEDIDOI.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOI.CODEMPRESA = :CODEMPRESA "
                              "AND PEDIDOI.CODCLIENTE = :CODCLIENTE AND PRODUTO.TIPOPROD <> 'S' "
                              "AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'");
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(m_.Visao().Texto(QStringLiteral("NumOrdem")));
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TMotorFatura::TipoPedidoNota);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(TMotorFatura::Filial());
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(m_.Entrada().Campos().CodCliente);
    q.Open();
    return q.FieldByName(QStringLiteral("TOTAL")).AsInteger() == 0;
}

// Minimal: an order without discounts only needs the freight fields.
inline bool TChecagensFatura::FValidaDescontoFrete()
{
    IVisaoFatura& v = m_.Visao();
    auto zero = [&](const char* c) {
        const QString t = v.Texto(QString::fromLatin1(c)).trimmed();
        return t.isEmpty() || t == QLatin1String("0,00") || t == QLatin1String("0");
    };
    if (!zero("DescontoPerc") || !zero("DescontoVlr"))
        registroDetalhe::naoImplementada();
    const int tipo = v.Indice(QStringLiteral("TipoFrete"));
    v.Habilitar(QStringLiteral("TipoFreteAutonomo"), tipo == 2);
    v.Habilitar(QStringLiteral("lbAutonomoPorConta"), tipo == 2);
    return true;
}
