#pragma once

#include "cancela_fatur_teste.h"

#include <QString>

// Rows as a billing leaves them, for the checks and the result lists: a
// billed order of branch "01" for customer "00000001", billed on
// 10/12/2026, and the logged user's right to cancel every order type.
class ChecagensTeste : public CancelaFaturTeste {
protected:
    void SetUp() override
    {
        CancelaFaturTeste::SetUp();
        direitos(QStringLiteral("51/55/56/"));
    }

    void direitos(const QString& Tipos) const
    {
        executar(QStringLiteral("UPDATE OR INSERT INTO CADUSUA (USUARIO, TIPOSPEDIDOCANCELA) VALUES ('ADMIN', '%1') "
                                "MATCHING (USUARIO)")
                     .arg(Tipos));
    }

    // A billed order; Colunas/Valores add columns (", COL" / ", 'value'").
    void pedido(const QString& Tipo, const QString& Codigo, const QString& Colunas = {},
                const QString& Valores = {}) const
    {
        executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, "
                                "DATAFATURA, DATAPEDIDO, TOTALPEDIDO%3) VALUES ('01', '%1', '%2', '00000001', 'S', "
                                "'2026-12-10', '2026-12-10', 150%4)")
                     .arg(Tipo, Codigo, Colunas, Valores));
    }

    void nota(const QString& Numero, const QString& Serie, const QString& Tipo, const QString& Pedido,
              const QString& Cancelado = QStringLiteral("N")) const
    {
        executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                "CANCELADO, DT_EMISSAO, TOTALNF) VALUES ('01', '%1', '%2', '%3', '%4', '00000001', "
                                "'%5', '2026-12-10', 150)")
                     .arg(Numero, Serie, Tipo, Pedido, Cancelado));
    }

    bool prepara(const QString& Tipo, const QString& Codigo, const QString& NumNF = {}, const QString& Serie = {})
    {
        return cancela->PPreparaCancelamento(QStringLiteral("01"), Tipo, Codigo, NumNF, Serie);
    }
};
