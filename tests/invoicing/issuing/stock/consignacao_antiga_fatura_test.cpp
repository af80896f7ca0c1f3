// The older consignment tables: settlements (ESPECON) are appended, found by
// the document that settled them and increased in place; consigned goods
// (MERCCON) are appended under the next sequence and repriced in place.
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "invoicing/issuing/stock/consignacao_fatura.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_issuing_stock_consignacao_antiga_fatura_test {

namespace {

// Exercises TConsignacaoFatura against the test database by writing rows through it and reading
// them back as compact strings. The helpers fix the company, agent and product, so a test varies
// just documents, sequence and amounts. An insert ("I") is handed a query that was not opened,
// while an alteration ("A") needs one standing on its row: either EspeCon() after a successful
// localiza, or a query the test opened itself. The order of calls therefore matters, as each
// alteration works on what the previous step left in that query.
class ConsignacaoAntigaFatura : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        // The base fixture comes first and criaMotor second, because the next step dereferences
        // motor.
        MotorFaturaTeste::SetUp();
        criaMotor();
        consignacao = std::make_unique<TConsignacaoFatura>(*motor);
    }
    void TearDown() override
    {
        // Released before the base teardown, so the object does not outlive the fixture state it
        // was built on.
        consignacao.reset();
        MotorFaturaTeste::TearDown();
    }
    // A settlement of document Documento of product 000001 by Baixou.
    void baixa(const QString& Acao, const QString& Documento, const QString& Baixou, double Quantidade,
               TSQLQuery& DataSet)
    {
        // Sequence 1 and the date are the same for every settlement, so the rows in these tests
        // differ by their documents and quantity alone.
        consignacao->FGravaEspeCon(Acao, QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("C"),
                                   Documento, Baixou, QStringLiteral("01"), QStringLiteral("000001"),
                                   QStringLiteral("0000"), 1, QDate(2026, 12, 19), Quantidade, DataSet);
    }
    bool localiza(const QString& Documento, const QString& Baixou, const QString& CodProd = QStringLiteral("000001"))
    {
        // The agent type goes before the agent code here, the reverse of FGravaEspeCon. Both are
        // strings, so a swap would compile and simply find nothing.
        return consignacao->FLocalizaEspeCon(QStringLiteral("01"), QStringLiteral("C"), QStringLiteral("00000001"),
                                             QStringLiteral("01"), Documento, Baixou, CodProd);
    }
    void mercadoria(const QString& Acao, int Sequencia, double Custo, double Valor, double Quantidade,
                    TSQLQuery& DataSet)
    {
        // Sequencia matters for "I"; the alterations pass 0 and the row keeps its own number. The
        // tests expect 1 in QUANTIDADEBAIXADA after an insert, and still 1 after repricing.
        consignacao->FGravaMercCon(Acao, QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("C"),
                                   QStringLiteral("00000002"), QStringLiteral("01"), QStringLiteral("000001"),
                                   QStringLiteral("0000"), Sequencia, QDate(2026, 12, 19), Custo, Valor, Quantidade,
                                   1, DataSet);
    }
    // Yields a single text, so checks over several columns or rows join them in the SQL with || or
    // LIST.
    QString linhas(const QString& Sql) { return banco.valor(Sql).toString(); }
    // Sequence:cost/unit value/quantity/settled quantity of every row.
    QString mercadorias()
    {
        QStringList r;
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT SEQUENCIA, PR_CUSTO, VALORUNIT, QUANTIDADE, QUANTIDADEBAIXADA FROM MERCCON "
                                  "ORDER BY SEQUENCIA");
        for (q.Open(); !q.Eof(); q.Next()) {
            QStringList valores;
            // Starts at 1 because column 0 is the sequence, printed before the colon. Whole
            // numbers come out without decimals, so a row reads 1:4/8/10/1.
            for (int i = 1; i < q.FieldCount(); ++i)
                valores << QString::number(q.Fields(i).AsFloat());
            r << q.Fields(0).AsString() + QLatin1Char(':') + valores.join(QLatin1Char('/'));
        }
        return r.join(QLatin1Char(' '));
    }
    std::unique_ptr<TConsignacaoFatura> consignacao;
};

TEST_F(ConsignacaoAntigaFatura, BaixaGravadaELocalizadaPeloDocumentoQueBaixou)
{
    TSQLQuery nenhum(cn.get());
    baixa(QStringLiteral("I"), QStringLiteral("00000002"), QStringLiteral("00000009"), 5, nenhum);
    baixa(QStringLiteral("I"), QStringLiteral("00000003"), QStringLiteral("00000009"), 4, nenhum);
    // The cast drops the decimals of the quantity, so it compares as 5. The date is checked by the
    // WHERE clause: a wrong one would give an empty text.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODEMPRESA || '/' || CODIGOAGENTE || '/' || TIPOAGENTE || '/' || DOCUMENTO "
                                    "|| '/' || DOCUMENTOBAIXADO || '/' || TIPOMOVCONSIG || '/' || CODPROD || '/' || "
                                    "CODGRADE || '/' || SEQUENCIA || '/' || CAST(QUANTIDADEBAIXA AS INTEGER) FROM "
                                    "ESPECON WHERE DOCUMENTO = '00000002' AND DT_MOVIMENTO = '19-DEC-2026'")),
              QStringLiteral("01/00000001/C/00000002/00000009/01/000001/0000/1/5"));

    // Found only by the document, the settling document and the product.
    EXPECT_FALSE(localiza(QStringLiteral("00000002"), QStringLiteral("00000008")));
    // Each of these misses changes one part of the key of an existing row, so a lookup that
    // ignored that part would wrongly succeed.
    EXPECT_FALSE(localiza(QStringLiteral("00000002"), QStringLiteral("00000009"), QStringLiteral("000002")));
    EXPECT_FALSE(localiza(QStringLiteral("00000004"), QStringLiteral("00000009")));
    // Asserted rather than expected, because the alterations below write through the row this
    // lookup leaves in EspeCon(). It must also come after the misses, which use the same lookup.
    ASSERT_TRUE(localiza(QStringLiteral("00000002"), QStringLiteral("00000009")));

    // "A" adds to the row found and leaves the query on it, so a second
    // settlement adds again; the other document's row stays as it was.
    baixa(QStringLiteral("A"), QStringLiteral("00000002"), QStringLiteral("00000009"), 3, consignacao->EspeCon());
    EXPECT_DOUBLE_EQ(consignacao->EspeCon().FieldByName(QStringLiteral("QUANTIDADEBAIXA")).AsFloat(), 8);
    // Adds 2 to the 8 already there and also replaces the settling document, 00000009 by 00000010.
    // The row is therefore found under the new number and no longer under the old one.
    baixa(QStringLiteral("A"), QStringLiteral("00000002"), QStringLiteral("00000010"), 2, consignacao->EspeCon());
    EXPECT_EQ(linhas(QStringLiteral("SELECT LIST(DOCUMENTO || '/' || DOCUMENTOBAIXADO || '=' || "
                                    "CAST(QUANTIDADEBAIXA AS INTEGER), ' ') FROM (SELECT * FROM ESPECON ORDER BY "
                                    "DOCUMENTO)")),
              QStringLiteral("00000002/00000010=10 00000003/00000009=4"));
    EXPECT_TRUE(localiza(QStringLiteral("00000002"), QStringLiteral("00000010")));
    EXPECT_FALSE(localiza(QStringLiteral("00000002"), QStringLiteral("00000009")));
}

TEST_F(ConsignacaoAntigaFatura, MercadoriaNumeradaPelaSequenciaSeguinteEReprecificada)
{
    TSQLQuery nenhum(cn.get());
    // An empty table gives 1 as the next sequence.
    EXPECT_EQ(consignacao->FSeqMerCon(), 1);
    mercadoria(QStringLiteral("I"), consignacao->FSeqMerCon(), 4, 8, 10, nenhum);
    // The sequence is asked for again after the first insert, so this row gets 2.
    mercadoria(QStringLiteral("I"), consignacao->FSeqMerCon(), 5, 9, 6, nenhum);
    EXPECT_EQ(consignacao->FSeqMerCon(), 3);
    // The last sequence counts, however the rows were numbered.
    banco.executar(QStringLiteral("INSERT INTO MERCCON (SEQUENCIA) VALUES (7)"));
    // 7 + 1 = 8; counting the three rows would have given 4.
    EXPECT_EQ(consignacao->FSeqMerCon(), 8);
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODEMPRESA || '/' || CODIGOAGENTE || '/' || TIPOAGENTE || '/' || DOCUMENTO "
                                    "|| '/' || TIPOMOVCONSIG || '/' || CODPROD || '/' || CODGRADE FROM MERCCON WHERE "
                                    "SEQUENCIA = 1 AND DT_MOVIMENTO = '19-DEC-2026'")),
              QStringLiteral("01/00000001/C/00000002/01/000001/0000"));
    // Row 7 was inserted with its sequence alone, and its unset columns read as 0.
    EXPECT_EQ(mercadorias(), QStringLiteral("1:4/8/10/1 2:5/9/6/1 7:0/0/0/0"));

    // "A" reprices the row the query stands on and adds the quantity.
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("SELECT * FROM MERCCON WHERE SEQUENCIA = 1");
    q.Open();
    mercadoria(QStringLiteral("A"), 0, 4.5, 8.25, 2, q);
    // Uses the same open query without reading it again. The quantity goes 10 + 2 + 1 = 13, while
    // cost and unit value are replaced by the last ones given.
    mercadoria(QStringLiteral("A"), 0, 4.75, 8.5, 1, q);
    EXPECT_EQ(mercadorias(), QStringLiteral("1:4.75/8.5/13/1 2:5/9/6/1 7:0/0/0/0"));
}

TEST_F(ConsignacaoAntigaFatura, AlteracaoSemLinhaOuDeLinhaJaAlteradaNaoGrava)
{
    TSQLQuery nenhum(cn.get());
    mercadoria(QStringLiteral("I"), 1, 4, 8, 10, nenhum);
    // The query was not opened, so there is no row to alter and the call must raise instead of
    // inserting one.
    EXPECT_THROW(mercadoria(QStringLiteral("A"), 0, 5, 9, 1, nenhum), Exception);
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("SELECT * FROM MERCCON");
    // Holds the row as read with quantity 10, before the update below makes it 11.
    q.Open();
    // Another station changed the row after it was read.
    banco.executar(QStringLiteral("UPDATE MERCCON SET QUANTIDADE = 11"));
    EXPECT_THROW(mercadoria(QStringLiteral("A"), 0, 5, 9, 1, q), Exception);
    // The prices are what prove the refusal: a write from the old reading would also give 10 + 1 =
    // 11, but with 5/9 in place of 4/8.
    EXPECT_EQ(mercadorias(), QStringLiteral("1:4/8/11/1"));
}

}  // namespace

}  // namespace teste_invoicing_issuing_stock_consignacao_antiga_fatura_test
