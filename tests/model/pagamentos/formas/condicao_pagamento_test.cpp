// Payment terms: how a term counts its installments, its rows read back,
// the payment condition the screens fill, and the at-sight tests on a real
// database.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_formas_condicao_pagamento_test {

namespace {

// A term given by its day counts and shares, index 1 to 13 (0: not set).
struct CasoPrazos {
    // It becomes the suffix of the generated test name, so it must be unique in the table and made
    // of letters and digits, without blanks.
    const char* nome;
    QList<QPair<int, double>> prazos;  // index, day count
    QList<QPair<int, double>> percentuais;
    int quantidade;
    bool prazosFixos;
};

// Builds the term by property name, so a table row can name an index instead of calling one of the
// numbered setters.
TCondpag termo(const CasoPrazos& c)
{
    TCondpag t;
    // Index 2 becomes the property Prazo2. A name the class does not have would give an invalid
    // property, whose write returns false and is ignored here; the day count would stay unset and
    // show up as a wrong number of installments.
    for (const auto& [i, dias] : c.prazos)
        t.staticMetaObject.property(t.staticMetaObject.indexOfProperty(qPrintable(QStringLiteral("Prazo%1").arg(i))))
            .writeOnGadget(&t, dias);
    for (const auto& [i, perc] : c.percentuais)
        t.staticMetaObject
            .property(t.staticMetaObject.indexOfProperty(qPrintable(QStringLiteral("Percent%1").arg(i))))
            .writeOnGadget(&t, perc);
    return t;
}

class PrazosDoTermo : public ::testing::TestWithParam<CasoPrazos> {};

// The two answers are independent: a term can have an installment and still have no fixed terms,
// as the case with just the thirteenth index shows.
TEST_P(PrazosDoTermo, ContaAsParcelasEDizSeTemPrazosFixos)
{
    const TCondpag t = termo(GetParam());
    EXPECT_EQ(t.QuantidadeParcelas(), GetParam().quantidade);
    EXPECT_EQ(t.TemPrazosFixos(), GetParam().prazosFixos);
}

// 0, 30 and 60 days add up to 90, so three installments count, the one at 0 included. Two shares
// of 50 are enough without a single day count. A sum of -5 is not above 0 and gives no
// installment, the same as an empty term.
INSTANTIATE_TEST_SUITE_P(
    Tabela, PrazosDoTermo,
    ::testing::Values(
        // The first installment at 0 days counts because the day counts add up above 0.
        CasoPrazos{"AVistaTrintaSessenta", {{1, 0}, {2, 30}, {3, 60}}, {}, 3, true},
        // The thirteenth takes no part in the sums.
        CasoPrazos{"SoADecimaTerceira", {{13, 90}}, {{13, 100}}, 1, false},
        CasoPrazos{"SoPercentuais", {}, {{1, 50}, {2, 50}}, 2, true},
        CasoPrazos{"Vazio", {}, {}, 0, false},
        CasoPrazos{"DiasNegativos", {{1, -5}}, {}, 0, false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Condpag, PrazoEPercentualForaDosIndicesSaoZero)
{
    TCondpag t;
    t.SetPrazo13(45);
    t.SetPercent7(12.5);
    EXPECT_DOUBLE_EQ(t.Prazo(13), 45);
    EXPECT_DOUBLE_EQ(t.Percentual(7), 12.5);
    // The valid indexes run from 1 to 13, so 0 and 14 are the nearest ones outside. They answer 0,
    // as an unset index does, instead of failing.
    for (int i : {0, 14, -1}) {
        EXPECT_DOUBLE_EQ(t.Prazo(i), 0) << i;
        EXPECT_DOUBLE_EQ(t.Percentual(i), 0) << i;
    }
}

TEST(CondicaoPagamento, NovaTemMoeda01ListaVaziaEParcelasInformadasSemPrazo)
{
    TCondicaoPagamento c;
    EXPECT_EQ(c.GetCodMoeda(), QStringLiteral("01"));
    ASSERT_NE(c.GetParcelas(), nullptr);
    EXPECT_EQ(c.GetParcelas()->Count(), 0);
    // Having no term code is enough for the installments to count as informed, even while the list
    // is empty.
    EXPECT_TRUE(c.ParcelasInformadas());
    EXPECT_TRUE(c.GetNossoNumero().isEmpty());
    EXPECT_TRUE(c.GetCentroCusto().isEmpty());
    EXPECT_TRUE(c.GetSufixoDocumento().isEmpty());
    EXPECT_TRUE(c.GetDtEntrada().isNull());
    EXPECT_EQ(c.GetTipoGeracao(), 0);

    c.SetCodPrazo(QStringLiteral("  "));
    EXPECT_TRUE(c.ParcelasInformadas()) << "a blank term is no term";
    c.SetCodPrazo(QStringLiteral("003"));
    EXPECT_FALSE(c.ParcelasInformadas());
    c.GetParcelas()->Adicionar(new TParcelas(QStringLiteral("DP"), 0, 10, QDate(2026, 3, 10), QStringLiteral("1-A")));
    // The code 003 is still set, so one installment in the list outweighs the term.
    EXPECT_TRUE(c.ParcelasInformadas());
}

TEST(CondicaoPagamento, TotaisAVistaEAPrazoSomamTodasAsParcelas)
{
    TCondicaoPagamento c;
    const QDate emissao(2026, 3, 10);
    c.SetDtEmissao(emissao);
    auto lista = std::make_unique<TColParcelas>();
    // This installment is due on the issue date and goes to the at-sight total; the two due later
    // make 29.95 * 2 = 59.90. Between them the totals must cover the whole list, with no
    // installment counted twice or left out.
    lista->Adicionar(new TParcelas(QStringLiteral("AV"), 0, 40.10, emissao, QStringLiteral("1")));
    lista->Adicionar(new TParcelas(QStringLiteral("DP"), 1, 29.95, emissao.addDays(30), QStringLiteral("2")));
    lista->Adicionar(new TParcelas(QStringLiteral("DP"), 1, 29.95, emissao.addDays(60), QStringLiteral("3")));
    c.SetParcelas(std::move(lista));

    EXPECT_DOUBLE_EQ(c.TotalAVista(), 40.10);
    EXPECT_DOUBLE_EQ(c.TotalAPrazo(), 59.90);
    EXPECT_DOUBLE_EQ(c.TotalAVista() + c.TotalAPrazo(), c.GetParcelas()->ValorTotal());
    // The second constructor argument is the discount, and GetItem counts from 0, so index 1 is
    // the first of the two later installments.
    EXPECT_DOUBLE_EQ(c.GetParcelas()->GetItem(1)->GetDesconto(), 1);

    // Passing null puts an empty list in place of the old one, so callers of GetParcelas need no
    // null check after it.
    c.SetParcelas(nullptr);
    ASSERT_NE(c.GetParcelas(), nullptr);
    EXPECT_EQ(c.GetParcelas()->Count(), 0);
}

class TermosNoBanco : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // The values differ from column to column so that a mix-up would show. The first day count
        // is 0 while there are three equal installments, which lets the at-sight test check that
        // the installments prevail.
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, INTERVALODIASPARCELAS, PRAZO1, PRAZO2, "
                       "PRAZO13, PERCENT1, PERCENT13, CODFORMA, CARENCIA, VENCERNODIA, TIPOVENDA, TXEMISSAOBOLETO, "
                       "COD_CONDPAG_JAVA, FORMAPGTOOUTROS, VERSION) VALUES ('003', '3X SEM JUROS', 3, 30, 0, 0, 75, "
                       "33.33, 1.5, '05', 2, 0, 3, 4.75, 'JAVA-3', 1, '10.03.2026 14:30:00')");
        // At sight by its first day count; by its equal installments it is not.
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1) VALUES ('001', 'A VISTA', 0)");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1, PRAZO2) VALUES ('030', '30 DIAS', 30, 0)");
        // Doubled quotes inside an SQL string stand for one, so the stored code is 'X' with its
        // quotes, three characters in all.
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('''X''', 'ASPAS')");
    }

    std::unique_ptr<TSQLConnection> cn;
};

TEST_F(TermosNoBanco, LeOTermoComTodasAsColunasOuNadaQuandoNaoExiste)
{
    TCondpagDaoImpl dao(cn.get());
    // A code without a row gives an empty result, not an exception, so callers must test it before
    // use.
    EXPECT_FALSE(dao.RetornarCondpag(QStringLiteral("999")));
    // Blanks at the end are not compared; a longer code is no term's.
    EXPECT_TRUE(dao.RetornarCondpag(QStringLiteral("003  ")));
    EXPECT_FALSE(dao.RetornarCondpag(QStringLiteral("0030")));
    auto t = dao.RetornarCondpag(QStringLiteral("003"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetDescricao(), QStringLiteral("3X SEM JUROS"));
    EXPECT_EQ(t->GetNumparcelas(), 3);
    EXPECT_EQ(t->GetIntervaloDiasParcelas(), 30);
    // The thirteenth day count is read by index and the fifth, further down, by its own getter;
    // both reach the values loaded from the row.
    EXPECT_DOUBLE_EQ(t->Prazo(13), 75);
    EXPECT_DOUBLE_EQ(t->Percentual(1), 33.33);
    EXPECT_DOUBLE_EQ(t->Percentual(13), 1.5);
    EXPECT_EQ(t->GetCodforma(), QStringLiteral("05"));
    EXPECT_EQ(t->GetCarencia(), 2);
    EXPECT_EQ(t->GetTipovenda(), 3);
    EXPECT_DOUBLE_EQ(t->GetTxemissaoboleto(), 4.75);
    EXPECT_EQ(t->GetCod_condpag_java(), QStringLiteral("JAVA-3"));
    EXPECT_EQ(t->GetFormaPgtoOutros(), 1);
    // The column was written as day.month.year with a time, and it must come back as that same
    // moment, hours and minutes included.
    EXPECT_EQ(t->GetVersion(), QDateTime(QDate(2026, 3, 10), QTime(14, 30)));
    EXPECT_DOUBLE_EQ(t->GetPrazo5(), 0) << "a NULL day count reads as 0";
}

TEST_F(TermosNoBanco, DescricaoVaziaParaCodigoEmBrancoOuInexistenteECodigoComoValor)
{
    TCondpagDaoImpl dao(cn.get());
    EXPECT_EQ(dao.RetornarDescricao(QStringLiteral("003")), QStringLiteral("3X SEM JUROS"));
    // A blank code and an unknown one give the same empty text, so the description alone cannot
    // tell them apart.
    EXPECT_TRUE(dao.RetornarDescricao(QStringLiteral("   ")).isEmpty());
    EXPECT_TRUE(dao.RetornarDescricao(QStringLiteral("998")).isEmpty());
    // A quote in the code is part of the value looked for, not of the statement.
    EXPECT_EQ(dao.RetornarDescricao(QStringLiteral("'X'")), QStringLiteral("ASPAS"));
    EXPECT_TRUE(dao.RetornarDescricao(QStringLiteral("' OR '1'='1")).isEmpty());
}

TEST_F(TermosNoBanco, FalhaAoLerADescricaoTrazOTextoEAClasse)
{
    // Removing the column makes the query itself fail, which is different from finding no row. The
    // message must keep the database's text, recognised by the column name, and close with a
    // carriage return and the class name.
    banco.executar("ALTER TABLE CONDPAG DROP DESCRICAO");
    TCondpagDaoImpl dao(cn.get());
    try {
        dao.RetornarDescricao(QStringLiteral("003"));
        FAIL() << "expected a failure";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("\rEDatabaseError"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("DESCRICAO"))) << e.Message().toStdString();
    }
}

TEST_F(TermosNoBanco, PrazoAVista)
{
    auto* c = cn.get();
    // A blank code is simply not at sight; it does not raise the error about three digits.
    EXPECT_FALSE(TCondicaoPagamentoDAO::PrazoAVista(c, QStringLiteral(" ")));
    EXPECT_TRUE(TCondicaoPagamentoDAO::PrazoAVista(c, QStringLiteral("001")));
    EXPECT_FALSE(TCondicaoPagamentoDAO::PrazoAVista(c, QStringLiteral("003"))) << "three equal installments";
    EXPECT_FALSE(TCondicaoPagamentoDAO::PrazoAVista(c, QStringLiteral("030")));
    EXPECT_FALSE(TCondicaoPagamentoDAO::PrazoAVista(c, QStringLiteral("777"))) << "no such term";
    // The three digits are counted without the blanks around the code: "001 " and " 001" pass,
    // while "  7" is refused although it has three characters. The search ignores blanks at the
    // end but not at the start, so " 001" passes the check and then finds no term.
    EXPECT_TRUE(TCondicaoPagamentoDAO::PrazoAVista(c, QStringLiteral("001 ")));
    EXPECT_FALSE(TCondicaoPagamentoDAO::PrazoAVista(c, QStringLiteral(" 001"))) << "no term has that code";
    for (const char* errado : {"  7", "0001", "12"}) {
        try {
            TCondicaoPagamentoDAO::PrazoAVista(c, QString::fromLatin1(errado));
            // This failure does not end the test, so the remaining codes are still tried.
            ADD_FAILURE() << errado;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("O código do prazo de pagamento deve conter 3 digitos.")) << errado;
        }
    }
    // "000" is at sight without asking the database.
    EXPECT_TRUE(TCondicaoPagamentoDAO::PrazoAVista(nullptr, QStringLiteral("000")));
}

// A payment composite as the at-sight test sees it.
class Composto : public IPrazosPagamento {
public:
    TCondicaoPagamento condicao;
    QStringList prazos;
    // The pointer leads to the member itself, so it is valid while the composite lives, and later
    // changes to condicao are seen through it.
    const TCondicaoPagamento* Condicao() const override { return &condicao; }
    QStringList PrazosConvenios() const override { return prazos; }
};

TEST_F(TermosNoBanco, CondicaoEPagamentoAVista)
{
    auto* c = cn.get();
    const QDate hoje(2026, 3, 10);
    TColParcelas parcelas;
    parcelas.Adicionar(new TParcelas(QStringLiteral("DP"), 0, 50, hoje.addDays(30), QStringLiteral("1")));
    // With no installments given, the term alone decides: 001 is at sight and 003 is not.
    EXPECT_TRUE(TCondicaoPagamentoDAO::CondicaoAVista(c, QStringLiteral("001"), hoje, nullptr));
    EXPECT_FALSE(TCondicaoPagamentoDAO::CondicaoAVista(c, QStringLiteral("003"), hoje, nullptr));
    EXPECT_FALSE(TCondicaoPagamentoDAO::CondicaoAVista(c, QStringLiteral("003"), hoje, &parcelas));
    parcelas.Adicionar(new TParcelas(QStringLiteral("AV"), 0, 50, hoje, QStringLiteral("2")));
    // One installment due on the date is enough, although the other is due 30 days later and the
    // term itself is not at sight.
    EXPECT_TRUE(TCondicaoPagamentoDAO::CondicaoAVista(c, QStringLiteral("003"), hoje, &parcelas));

    Composto forma;
    forma.condicao.GetParcelas()->Adicionar(
        new TParcelas(QStringLiteral("DP"), 0, 50, hoje.addDays(30), QStringLiteral("1")));
    EXPECT_FALSE(TCondicaoPagamentoDAO::PagamentoAVista(c, QStringLiteral("003"), hoje, forma));
    // 030 is not at sight and comes first, so the search has to go on to 001. One covenant at
    // sight makes the whole payment so, whatever the main term 003 says.
    forma.prazos = {QStringLiteral("030"), QStringLiteral("001")};
    EXPECT_TRUE(TCondicaoPagamentoDAO::PagamentoAVista(c, QStringLiteral("003"), hoje, forma))
        << "a covenant paid on a term at sight";
    forma.prazos = {QStringLiteral("030")};
    EXPECT_FALSE(TCondicaoPagamentoDAO::PagamentoAVista(c, QStringLiteral("003"), hoje, forma));
    // Neither the terms nor the installment have changed. The date asked about is now the day the
    // installment falls due, so at sight is relative to the date passed in.
    EXPECT_TRUE(TCondicaoPagamentoDAO::PagamentoAVista(c, QStringLiteral("003"), hoje.addDays(30), forma));
}

}  // namespace

}  // namespace teste_model_pagamentos_formas_condicao_pagamento_test
