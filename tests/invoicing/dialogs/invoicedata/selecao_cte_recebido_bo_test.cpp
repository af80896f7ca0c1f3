// The received CT-e search and check on a real database (with the number
// and key columns a CT-e needs): what a search by period, number, the
// record's CT-e and the altered order bring, and the 60-day limit.
#include "core/conexao/conexao.h"
#include "invoicing/dialogs/invoicedata/selecao_cte_recebido_bo.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_invoicedata_selecao_cte_recebido_bo_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// Feeds the CT-e search and its check from seeded purchase entries, without a dialog. SetUp
// creates three CT-e, one invoice of another kind and two annulling orders, one of them cancelled,
// so that each search rule has a row to keep and a row to drop. The numeros helper runs a search
// and reduces it to the invoice numbers in the order returned, which makes sorting part of each
// comparison. The second test needs none of these rows: it builds a record by hand and varies one
// condition at a time.
class SelecaoCteRecebido : public TesteComBanco {
protected:
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};

    void SetUp() override
    {
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, ESTADO, CONTRIBUINTEICMS) VALUES "
                       "('00000009', 'TRANSPORTES', 'J', 'SP', 1)"_s);
        banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('000005', 'TRANSP', "
                       "'00000009')"_s);
        banco.executar(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('120', 'AQUISICAO DE FRETE')"_s);
        // Inserted out of date order: by issue date they run 125, 123, 124, which is the order the
        // searches must return.
        cte(u"000000123"_s, u"2026-12-01"_s);
        cte(u"000000124"_s, u"2026-12-05"_s);
        cte(u"000000125"_s, u"2026-11-01"_s);
        // Dated inside the December period, so only its kind, NFE, can keep it out of the results.
        banco.executar(u"INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF, SERIE, DT_EMISSAO, ESPECIENF) "
                       "VALUES ('01', '000005', '000000126', '1', '2026-12-02', 'NFE')"_s);
        // 124 is annulled by order 00000001, not cancelled.
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMEROCTEANULACAO, SERIECTEANULACAO, "
                       "VALORCTEANULACAO, FATURADO) VALUES ('01', '51', '00000001', '000000124', '1', 50, 'S')"_s);
        // 123 was annulled by a cancelled one.
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMEROCTEANULACAO, SERIECTEANULACAO, "
                       "VALORCTEANULACAO, FATURADO) VALUES ('01', '51', '00000002', '000000123', '1', 50, 'X')"_s);
    }
    // Puts the nine-digit number between a fixed start of 26 characters and a fixed end of 9,
    // giving each CT-e its own 44-character key.
    void cte(const QString& Numero, const QString& Emissao)
    {
        banco.executar(u"INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF, SERIE, DT_EMISSAO, ESPECIENF, "
                       "TOTALNF, CHAVENFE, CODOPER) VALUES ('01', '000005', '%1', '1', '%2', 'CTE', 100, '%3', '120')"_s
                           .arg(Numero, Emissao, u"35261212345678000195570010"_s + Numero + u"123456789"_s));
    }
    QStringList numeros(const TFiltroCte& Filtro, const TNotaAnuladaCte& Informada = {},
                        const QString& Operacao = u"I"_s, const QString& Pedido = {})
    {
        QStringList n;
        for (const TCteRecebido& c :
             TSelecaoCteRecebidoBO(TConexao::get()->GetConexao()).PesquisaCte(Filtro, Informada, Operacao, Pedido))
            n << c.NumeroNf;
        return n;
    }
};

TEST_F(SelecaoCteRecebido, PesquisaMostraOsNaoAnuladosEOsDoRegistroOuDoPedido)
{
    // No dates: every period; the annulled 124 is left out; the NF-e too.
    EXPECT_THAT(numeros({}), ElementsAre(u"000000125"_s, u"000000123"_s));
    // 123 is dated on the first day of the period, so the lower limit is inclusive; 125, from
    // November, drops out.
    EXPECT_THAT(numeros({QDate(2026, 12, 1), QDate(2026, 12, 31), {}, {}, {}}), ElementsAre(u"000000123"_s));
    // The record's CT-e and the one of the order being altered show anyway.
    TNotaAnuladaCte informada;
    // Number and series are enough to recognise the record's CT-e; the other fields stay empty.
    informada.NumeroNf = u"000000124"_s;
    informada.Serie = u"1"_s;
    EXPECT_THAT(numeros({QDate(2026, 12, 1), QDate(2026, 12, 31), {}, {}, {}}, informada),
                ElementsAre(u"000000123"_s, u"000000124"_s));
    // Operation A with order 00000001 brings back 124, because that is the order which annuls it.
    EXPECT_THAT(numeros({QDate(2026, 12, 1), QDate(2026, 12, 31), {}, {}, {}}, {}, u"A"_s, u"00000001"_s),
                ElementsAre(u"000000123"_s, u"000000124"_s));
    // A typed number is padded to 9 and turns both off.
    EXPECT_THAT(numeros({{}, {}, {}, u"123"_s, {}}, informada, u"A"_s, u"00000001"_s),
                ElementsAre(u"000000123"_s));
    const auto lista = TSelecaoCteRecebidoBO(TConexao::get()->GetConexao()).PesquisaCte({{}, {}, {}, u"125"_s, {}}, {},
                                                                                       u"I"_s, {});
    // Stops the test before lista[0] is read if the search found nothing.
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].Chave, u"35261212345678000195570010000000125123456789"_s);
    EXPECT_EQ(lista[0].CodCliente, u"00000009"_s);
    // The name comes back as the supplier's code and name joined by a hyphen.
    EXPECT_EQ(lista[0].Nome, u"000005-TRANSP"_s);
    EXPECT_EQ(lista[0].ContribIcms, 1);
    EXPECT_EQ(lista[0].Descricao, u"AQUISICAO DE FRETE"_s);
}

TEST_F(SelecaoCteRecebido, ValidaClienteDiasEContribuinte)
{
    TCteRecebido c;
    // The record starts with a customer and the taxpayer mark, so the loop tests the date alone.
    c.CodCliente = u"00000009"_s;
    c.ContribIcms = 1;
    const QDate hoje(2026, 12, 20);
    struct Caso {
        int dias;
        bool aceito;
    };
    // From 20/12/2026, 60 days back is 21/10/2026 and accepted; 20/10/2026 makes 61 and is
    // refused.
    for (const Caso& k : {Caso{60, true}, Caso{61, false}, Caso{0, true}}) {
        // The 18:00 issue time shows that calendar days count: on the 61-day case only 60 days and
        // 6 hours have passed by the start of hoje, yet it is refused.
        c.DtEmissao = QDateTime(hoje.addDays(-k.dias), QTime(18, 0));
        EXPECT_EQ(TSelecaoCteRecebidoBO::ValidaCteSelecionado(c, hoje).isEmpty(), k.aceito) << k.dias;
    }
    c.DtEmissao = QDateTime(hoje, QTime());
    c.ContribIcms = 0;
    EXPECT_TRUE(TSelecaoCteRecebidoBO::ValidaCteSelecionado(c, hoje).startsWith(u"O cliente vinculado"_s));
    // The taxpayer mark is still 0, so both conditions now fail; getting this message shows that
    // the missing customer is checked first.
    c.CodCliente.clear();
    EXPECT_EQ(TSelecaoCteRecebidoBO::ValidaCteSelecionado(c, hoje),
              u"O fornecedor do CT-e indicado deve possuir um cliente vinculado em seu cadastro."_s);
}

}  // namespace

}  // namespace teste_invoicing_dialogs_invoicedata_selecao_cte_recebido_bo_test
