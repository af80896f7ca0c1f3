#pragma once

#include "fechamento_teste.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"

// The closing engine over the counter screen without the hand-over: order
// 00000042 of the 10th, for the closing's recording steps.
class FechamentoSemEntregaTeste : public FechamentoTeste {
protected:
    void preparaPedido()
    {
        cria();
        enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
        visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("00000042");
        visao.textos[QStringLiteral("DataPedido")] = QStringLiteral("10/12/2026");
    }
    // The closing of a sale of 50 to customer 00000001 (its totals as the
    // hand-over leaves them).
    void vendaDe50()
    {
        preparaPedido();
        visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
        visao.textos[QStringLiteral("MostraCliente")] = QStringLiteral("MARIA");
        enc->DefinirValor(QStringLiteral("TotalGeral"), 50);
        enc->DefinirValor(QStringLiteral("TotalVenda"), 50);
    }
    // The branch's cash is open on the 10th.
    void caixaAberto()
    {
        banco.executar(QStringLiteral(
            "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL) VALUES ('01', '2026-11-30', 'S')"));
        banco.executar(QStringLiteral(
            "INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-12-01', '2026-12-31')"));
    }
    // Runs a recording step in one transaction, as the closing does.
    void naTransacao(const std::function<void()>& Passo) { cn->ExecutarEmTransacao(Passo); }
    // Every row of a query, by column.
    QList<QVariantHash> tabela(const QString& Sql) const { return db::TodasLinhas(cn.get(), Sql); }
};
