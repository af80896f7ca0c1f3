#pragma once

// The counter order the sale benches type: its screen as a silent view,
// the products of the order, and the order typed and handed over with F12.

#include "banco_novo_bench.h"

#include "sales/quickorder/controles_lancamento.h"
#include "sales/quickorder/motor_lancamento.h"
#include "support/visao_controles_falsa.h"

#include <QLatin1Char>
#include <QList>
#include <QStringList>

class VisaoLancaBench : public VisaoControlesFalsa<IVisaoLanca> {
public:
    VisaoLancaBench() : VisaoControlesFalsa(controlesLancamento::Nomes) {}
    void MostrarGrade(const QList<QStringList>&, int, int) override {}
    void DefinirEdicaoGrade(bool) override {}
    void DefinirStatus(const QString&) override {}
    void MostrarPedidos(const QList<QStringList>&) override {}
    void Fechar() override {}
};

// Products 000001 .. Itens, product i priced at i.
inline void InserirProdutosBench(BancoNovoBench& Banco, int Itens)
{
    for (int i = 1; i <= Itens; ++i)
        Banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, ATIVO) VALUES "
                                      "('%1', 'PRODUTO %1', 'UN', %2, 'S')")
                           .arg(i, 6, 10, QLatin1Char('0'))
                           .arg(i));
}

// The counter screen made and put in the include option, customer
// 00000001 and seller 0001, two units of each of the Itens products typed,
// and its F12 pressed: true when the order was handed over.
inline bool DigitarPedidoBench(TMotorLancamento& Motor, VisaoLancaBench& Visao, int Itens)
{
    Motor.FormCreate();
    Motor.FormShow();
    Motor.FormActivate();
    Motor.BtIncCabClick();
    Visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    Visao.textos[QStringLiteral("CodVendedor")] = QStringLiteral("0001");
    QList<QStringList>& grade = Motor.Grade();
    grade = {grade.first()};
    for (int i = 1; i <= Itens; ++i)
        grade << QStringList{QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("PRODUTO"),
                             QStringLiteral("UN"), QStringLiteral("2"), QString::number(i) + QStringLiteral(",00"),
                             QStringLiteral("0,00"), QString::number(2 * i) + QStringLiteral(",00")};
    return Motor.bbOKPedidoCClick();
}
