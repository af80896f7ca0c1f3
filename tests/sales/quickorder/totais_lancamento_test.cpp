#include "lancamento_teste.h"

#include "sales/quickorder/totais_lancamento.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::Contains;
using ::testing::Not;

namespace {

class TotaisLancamento : public LancamentoTeste {
protected:
    // A counter order of MARIA on the 10th; with a closing row when Fechado.
    void pedido(int Numero, bool Fechado, const QString& Faturado = u"S"_s, double Total = 10)
    {
        const QString c = QString::number(Numero).rightJustified(8, u'0');
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, FATURADO, "
                       "TOTALPEDIDO, FRETE, DESCONTOTROCA, CODVENDEDOR) VALUES ('01', '55', '%1', '00000001', "
                       "'2026-12-10', '%2', %3, 0, 0, '0001')"_s.arg(c, Faturado).arg(Total));
        if (Fechado)
            banco.executar(u"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DT_MOVIMENTO, CODVENDEDOR, "
                           "VLRDINHEIRO, VLRTROCO, VLRCHEQUE, CODPRAZO) VALUES ('01', '55', '%1', '2026-12-10', "
                           "'0001', %2, 0, 0, '000')"_s.arg(c)
                               .arg(Total));
    }
    QStringList gerar(bool Checa = true)
    {
        TListagemTotaisLancamento l(cn.get(), u"01"_s);
        TFiltrosTotaisLancamento f;
        f.DataIni = u"10/12/2026"_s;
        f.DataFim = u"10/12/2026"_s;
        f.ChecaAusentes = Checa;
        return l.Gerar(f);
    }
    static QStringList codigosConferidos(const QStringList& Linhas)
    {
        QStringList c;
        for (const QString& l : Linhas)
            if (l.contains(u"* * * * *"_s))
                c << l.left(8);
        return c;
    }
};

// The gaps between launches are checked over at most the last 48 codes
// before a launch, and up to the period's highest code after the last one.
TEST_F(TotaisLancamento, ConfereNumeracaoEntreOsLancamentos)
{
    pedido(100, false, u"N"_s);
    pedido(101, true);
    pedido(103, true);
    pedido(160, true);
    pedido(170, false, u"N"_s);
    const QStringList linhas = gerar();
    QStringList esperados{u"00000100"_s, u"00000102"_s};
    for (int c = 112; c <= 159; ++c)
        esperados << QString::number(c).rightJustified(8, u'0');
    for (int c = 161; c <= 170; ++c)
        esperados << QString::number(c).rightJustified(8, u'0');
    EXPECT_EQ(codigosConferidos(linhas), esperados);
    const auto linha = [&](const QString& Inicio) {
        for (const QString& l : linhas)
            if (l.startsWith(Inicio))
                return l;
        return QString();
    };
    const QString naoFaturado = linha(u"00000100"_s);
    EXPECT_EQ(naoFaturado.left(31).toStdString(), "00000100 MARIA            10,00");
    EXPECT_EQ(naoFaturado.mid(40, 32).toStdString(), "* * * * * NAO FATURADO * * * * *");
    EXPECT_EQ(naoFaturado.mid(136).toStdString(), "0001 CARLOS");
    EXPECT_EQ(linha(u"00000102"_s).toStdString(),
              (u"00000102"_s.leftJustified(42) + u"* * * * * AUSENTE * * * * *"_s).toStdString());
    EXPECT_EQ(codigosConferidos(gerar(false)), QStringList());
}

TEST_F(TotaisLancamento, LinhaDoLancamentoETotais)
{
    pedido(1, true, u"S"_s, 25.5);
    const QStringList linhas = gerar(false);
    ASSERT_FALSE(linhas.isEmpty());
    const QString l = linhas.first();
    EXPECT_EQ(l.left(21), u"00000001 MARIA       "_s);
    EXPECT_EQ(l.mid(21, 10), u"     25,50"_s);
    EXPECT_EQ(l.mid(65, 10), u"     25,50"_s);
    EXPECT_EQ(l.mid(136).toStdString(), "0001 CARLOS");
    EXPECT_THAT(linhas, Contains(u"Quant. Pedidos --->        1"_s));
    EXPECT_THAT(linhas, Contains(u"A VISTA"_s.leftJustified(50) + u"     25,50"_s));
}

}  // namespace
