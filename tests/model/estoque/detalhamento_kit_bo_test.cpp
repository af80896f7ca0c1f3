// The reads and tax checks of the kit detail dialog and the kit search
// without their windows.
#include "access/sessao/sessao.h"

#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/consulta_kits_bo.h"
#include "model/estoque/detalhamento_kit_bo.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/series/contser.h"
#include "model/pedidos/itens/preco_bo.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/pedidos/kits/kititem.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/precos/precosespeciais.h"
#include "params/faturamento/cdoperc.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_estoque_detalhamento_kit_bo_test {

namespace {

// Kit 000900 with a special price in March 2026; CST 000 and 040; a
// service 000002 and a good 000001; operation 001 (a sale).
class DetalhamentoKitBO : public TesteComBanco {
protected:
    // Stores only what the reads below need. The login values and the session must name the same
    // branch as the one bo() passes on, "01".
    void SetUp() override
    {
        ValoresLogin().FilialLogada = QStringLiteral("01");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATUALEST) VALUES ('001', 'VENDA', '4', 'S')");
        banco.executar("DELETE FROM CST");  // the test's own CSTs only
        banco.executar("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000')");
        banco.executar("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('040')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000001', 'CAMISA', 'R')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000002', 'MONTAGEM', 'S')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000900', 'KIT', 'R')");
        banco.executar("INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (1, '000900', 1)");
        banco.executar("INSERT INTO PRECOSESPECIAIS (CODPROD, CODCLIENTE_STATUS, DATAINICIAL, DATAFINAL) "
                       "VALUES ('000900', '00000001', '2026-03-01', '2026-03-31')");
    }
    // Session and login values are global to the process, so they are reset to keep this branch
    // from leaking into the next test.
    void TearDown() override
    {
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
    }
    // Gives a new object at each call, so nothing kept inside one object can carry over from one
    // check to the next.
    TDetalhamentoKitBO bo() { return TDetalhamentoKitBO(TConexao::getInstancia()->GetConexao(), "01"); }

    ConexaoDosParametros parametros;
};

// The rates and values typed for a component, at their bounds.
TEST(DetalhamentoKitBOValores, RecusaDasAliquotasEValoresDigitados)
{
    const QString ipiNegativa = QStringLiteral("Alíquota de IPI não pode ser menor que zero.");
    const QString ipiAcima = QStringLiteral("Alíquota de IPI não pode ser maior que 100%.");
    EXPECT_EQ(TDetalhamentoKitBO::RecusaAliqIpi(100, false), QString());
    // The upper bound is inclusive: 100 passes and 100.01 doesn't. The flag in the second argument
    // lifts only this bound, as a negative rate is still refused with it set.
    EXPECT_EQ(TDetalhamentoKitBO::RecusaAliqIpi(100.01, false), ipiAcima);
    EXPECT_EQ(TDetalhamentoKitBO::RecusaAliqIpi(150, true), QString());  // purchase return
    EXPECT_EQ(TDetalhamentoKitBO::RecusaAliqIpi(-1, true), ipiNegativa);

    const QString valorNegativo = QStringLiteral("Valor de IPI não pode ser menor que zero.");
    const QString valorAcima = QStringLiteral("Valor de IPI não pode ser maior que o valor total do item.");
    // A value equal to the item's total passes: price 10 times quantity 1 gives 10, while 10.01 is
    // one cent too much.
    EXPECT_EQ(TDetalhamentoKitBO::RecusaValorIpi(10, 10, 10, 1), QString());
    EXPECT_EQ(TDetalhamentoKitBO::RecusaValorIpi(10.01, 10, 10, 1), valorAcima);
    EXPECT_EQ(TDetalhamentoKitBO::RecusaValorIpi(-1, 10, 10, 1), valorNegativo);
    // A row without price or quantity lets a negative value through.
    EXPECT_EQ(TDetalhamentoKitBO::RecusaValorIpi(-1, 0, 0, 1), QString());
    EXPECT_EQ(TDetalhamentoKitBO::RecusaValorIpi(-1, 0, 10, 0), QString());

    // The limit comes from the caller and both ends are accepted, so 200 passes under a limit of
    // 200 and 0 under one of 100.
    EXPECT_EQ(TDetalhamentoKitBO::RecusaPercentual(200, QStringLiteral("Base de ICMS"), 200), QString());
    EXPECT_EQ(TDetalhamentoKitBO::RecusaPercentual(0, QString(), 100), QString());
    EXPECT_EQ(TDetalhamentoKitBO::RecusaPercentual(201, QStringLiteral("Base de ICMS"), 200),
              QStringLiteral("Base de ICMS não pode ser maior que 200% nem menor que zero."));
    // A blank field name is replaced by a general word, so the message still has a subject.
    EXPECT_EQ(TDetalhamentoKitBO::RecusaPercentual(-0.5, QStringLiteral(" "), 100),
              QStringLiteral("Campo  não pode ser maior que 100% nem menor que zero."));

    // A zero rate is refused only when there is a tax value to go with it: 0 with 0 passes, 0 with
    // 5 doesn't. The range up to 100 is checked as well, with a message of its own.
    EXPECT_EQ(TDetalhamentoKitBO::RecusaAliqIcmsSt(0, 0), QString());
    EXPECT_EQ(TDetalhamentoKitBO::RecusaAliqIcmsSt(18, 5), QString());
    EXPECT_EQ(TDetalhamentoKitBO::RecusaAliqIcmsSt(0, 5),
              QStringLiteral("Quando o valor do ICMS ST for informado a alíquota ICMS ST não pode ser zero.\r"
                             "Informe o valor da alíquota."));
    EXPECT_EQ(TDetalhamentoKitBO::RecusaAliqIcmsSt(101, 5),
              QStringLiteral("Alíquota de ICMS ST não pode ser maior que 100% nem menor que zero."));
}

}  // namespace

TEST_F(DetalhamentoKitBO, KitOperacaoEPrecosEspeciaisDoDia)
{
    // The stored code is "001", so the short "1" is found only because it is padded before the
    // read.
    ASSERT_NE(bo().Operacao("1"), nullptr) << "the code completed with zeros";
    EXPECT_EQ(bo().Operacao("002"), nullptr);
    TConsultaKitsBO kits(TConexao::getInstancia()->GetConexao());
    ASSERT_NE(kits.KitDoProduto("000900"), nullptr);
    EXPECT_EQ(kits.KitDoProduto("000001"), nullptr);
    // The last day of the price's period still counts; the first day after it, checked below, no
    // longer does.
    const auto especiais = bo().PrecosEspeciais("000900", QDate(2026, 3, 31));
    ASSERT_NE(especiais, nullptr);
    EXPECT_EQ(especiais->Count(), 1);
    const auto fora = bo().PrecosEspeciais("000900", QDate(2026, 4, 1));
    // Either no list or an empty one is accepted as the answer for a day without special prices.
    EXPECT_TRUE(!fora || fora->Count() == 0);
}

// The price service's answer: 80 under "PROMO".
class PrecoEspecialFixo : public IPrecoBO {
public:
    // The other prices are zero, so an 80 in a result can only have come from the special price.
    double RetornaPrecoAtual(int, const QString&, const QString&, bool, bool) override { return 0; }
    double RetornaPrecoTipoVenda(int&, const QString&, const QString&, const QString&, bool, bool) override
    {
        return 0;
    }
    double RetornaPrecoUnidade(int, const QString&, const QString&) override { return 0; }
    double RetornaPrecoEspecial(const QString&, const QString&, const QString&, const QString&,
                                const TColPrecosespeciais*, QString& Legenda) override
    {
        // The legend goes back through the reference, apart from the price, so callers must pass a
        // variable that lives on.
        Legenda = QStringLiteral("PROMO");
        return 80;
    }
};

TEST_F(DetalhamentoKitBO, PrecoEspecialPeloClienteOuTipoDeVenda)
{
    // Holds for this test only. The factory makes a new price service whenever one is asked for,
    // and every one gives the same answer.
    const Registro<precoBO::Fabrica>::Substituicao preco(
        [](const QString&, int) { return std::make_unique<PrecoEspecialFixo>(); });
    // Kept in a variable because the calls below receive only a raw pointer to the list.
    const auto especiais = bo().PrecosEspeciais("000900", QDate(2026, 3, 31));
    const TColPrecosespeciais nenhum;
    QString legenda;
    // An empty list gives 0, meaning no special price, even though the replaced service would
    // answer 80.
    EXPECT_EQ(bo().PrecoEspecial(legenda, "0000", 100, &nenhum, "1", "", 1), 0);
    // Neither a customer (this one is not registered) nor a sale type.
    EXPECT_EQ(bo().PrecoEspecial(legenda, "0000", 100, especiais.get(), "", "9", 1), 0);
    // The sale type alone is enough here, as customer "9" is not registered.
    EXPECT_EQ(bo().PrecoEspecial(legenda, "0000", 100, especiais.get(), "1", "9", 1), 80);
    EXPECT_EQ(legenda, "PROMO");
    // Shown as a discount: a fixed-price kit keeps its price.
    banco.executar("INSERT INTO PARAMDAV (CODEMPRESA, MOSTRAPRECOESPECIALCOMODESCONTO) VALUES ('01', 1)");
    // The parameters were already read by the calls above, so the singleton must be dropped for
    // the new row to take effect.
    TParametrosBO::destruirInstancia();
    // The last argument is the kit's price type. With 1 the normal price of 100 comes back
    // unchanged, while with 0, a kit that sums its components, the special 80 is still used.
    EXPECT_EQ(bo().PrecoEspecial(legenda, "0000", 100, especiais.get(), "1", "", 1), 100);
    EXPECT_EQ(bo().PrecoEspecial(legenda, "0000", 100, especiais.get(), "1", "", 0), 80);

    // A DAV row of a kit that sums its components: the special price with
    // its legend, the normal one kept aside; without special prices the
    // label and the level.
    TKititem componente;
    // The component needs a product, since the DAV price looks for the special prices there. This
    // one has none yet, so the first call falls back on the normal price.
    componente.SetProduto(std::make_shared<TProduto>());
    auto dav = bo().PrecoDav(50, "Preço 2", 1, componente, "0000", "1", "", 0);
    EXPECT_EQ(dav.Precounit, 50);
    EXPECT_EQ(dav.Legenda, "Preço 2");
    // The level is counted from zero but written from one, so level 1 becomes "2".
    EXPECT_EQ(dav.TipoPreco, "2");
    EXPECT_FALSE(dav.GuardaPrecoNormal);
    // The same component now has special prices, so the same call takes the other path: 80 in
    // place of 50, type "E", and the mark that the normal price is to be kept.
    componente.GetProduto()->SetPrecosEspeciais(bo().PrecosEspeciais("000900", QDate(2026, 3, 31)));
    dav = bo().PrecoDav(50, "Preço 2", 1, componente, "0000", "1", "", 0);
    EXPECT_EQ(dav.Precounit, 80);
    EXPECT_EQ(dav.Precoespecial, 80);
    EXPECT_EQ(dav.Legenda, "PROMO");
    EXPECT_EQ(dav.TipoPreco, "E");
    EXPECT_TRUE(dav.GuardaPrecoNormal);
    // The flag gives level 6 the cost price's name; without it the level is simply numbered from
    // one, as 7.
    EXPECT_EQ(TDetalhamentoKitBO::LegendaPreco(6, true), "Preço (Preço de custo)");
    EXPECT_EQ(TDetalhamentoKitBO::LegendaPreco(6, false), "Preço 7");
}

TEST_F(DetalhamentoKitBO, ChecagemDoCstEDoCfop)
{
    // The codes "000" and "040" exist because SetUp left only those two, which is why "090" is
    // unknown. "040" stands in the table twice: it passes with rate and base at zero, and is
    // refused once the rate is 18, even with a base of zero.
    const struct {
        const char* cst;
        double aliquota, base;
        const char* comeco;  // of the refusal; empty: accepted
    } casos[] = {
        {" ", 0, 0, "Código tributário não pode ficar em branco."},
        {"090", 0, 0, "Código tributário não cadastrado."},
        {"000", 18, 100, ""},
        {"040", 0, 0, ""},
        {"040", 18, 0, "O Código de Situação Tributária informado (040) não tem tributação, "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cst);
        const QString erro = bo().ErroCst(QLatin1String(c.cst), c.aliquota, c.base);
        // An empty expected text means acceptance, so the refusal must be empty exactly when the
        // first character is the terminator.
        EXPECT_EQ(erro.isEmpty(), *c.comeco == 0) << erro.toStdString();
        if (*c.comeco) {
            // Only the start is compared, as the refusal goes on after it. The text is read as
            // UTF-8 because of its accents.
            EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.comeco))) << erro.toStdString();
        }
    }
    // The code may be any entry of either slash-separated list: "5405" is the second of the first
    // list, "6108" the second of the other. "5949" is in neither and is refused.
    EXPECT_TRUE(TDetalhamentoKitBO::CfopDoCabecalho("5102", "5102/5405", ""));
    EXPECT_TRUE(TDetalhamentoKitBO::CfopDoCabecalho("5405", "5102/5405", ""));
    EXPECT_TRUE(TDetalhamentoKitBO::CfopDoCabecalho("6108", "5102", "6102/6108"));
    EXPECT_FALSE(TDetalhamentoKitBO::CfopDoCabecalho("5949", "5102/5405", "6102"));
}

TEST_F(DetalhamentoKitBO, IpiSoOndeAOperacaoCalculaENuncaEmServico)
{
    // The operations here are built in memory and never stored; only the products are read from
    // the database.
    TCdoperc venda;
    venda.SetTpoperacao("4");
    EXPECT_FALSE(bo().IpiEditavel("000001", &venda));
    // For a sale the operation's own IPI flag decides, and without it the field stays closed.
    venda.SetIpi("S");
    EXPECT_TRUE(bo().IpiEditavel("000001", &venda));
    EXPECT_FALSE(bo().IpiEditavel("000002", &venda)) << "a service";
    // The flag for a return of several orders closes the field again, although the IPI flag is
    // still set.
    venda.SetDevolucaovariospedidos("S");
    EXPECT_FALSE(bo().IpiEditavel("000001", &venda));
    TCdoperc devolucao;
    // A purchase return opens the field without the IPI flag, which is never set on this
    // operation.
    devolucao.SetTpoperacao("B");
    devolucao.SetDevcmp("S");
    EXPECT_TRUE(bo().IpiEditavel("000001", &devolucao));
    // With no operation there is nothing that could allow the edit, so the answer is no rather
    // than a crash.
    EXPECT_FALSE(bo().IpiEditavel("000001", nullptr));
}

TEST_F(DetalhamentoKitBO, SeriesLivresEReservadasAoItemGravado)
{
    // Each text holds a serial, the document that reserved it and the reserving item. The four
    // rows cover a free serial, the right document and item, the same document with another item,
    // and another document with the same item.
    const char* series[] = {"'SN-1', NULL, NULL", "'SN-2', '00000777', 3", "'SN-3', '00000777', 4",
                            "'SN-4', '00000888', 3"};
    // Each text is cut at its first comma: the serial fills the first placeholder, and the rest,
    // such as "'00000777', 3", fills the two reservation columns through the second.
    for (const char* s : series)
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, MOVATUAL, DOCTORESERVA, ID_ITEM_RESERVA) "
                                      "VALUES (%1, '000001', '01', '01', '1', '1', 'S', %2)")
                           .arg(QString::fromLatin1(s).section(QLatin1Char(','), 0, 0),
                                QString::fromLatin1(s).section(QLatin1Char(','), 1)));
    // Runs the condition through the real serial list, so its SQL is tested as well. A missing
    // list counts as empty, and the names are sorted because the order of the rows is not what is
    // being checked.
    const auto oferecidas = [&](const char* Documento, int IdReserva) {
        QStringList r;
        const auto lista = TEstoqueBO(TConexao::getInstancia()->GetConexao())
                               .RetornaListaSeries(bo().CondicaoSeriesLivres("000001", QLatin1String(Documento), IdReserva));
        for (int i = 0; lista && i < lista->Count(); ++i)
            r << lista->GetItem(i)->GetNumserie().trimmed();
        r.sort();
        return r;
    };
    EXPECT_EQ(oferecidas("", 0), QStringList{"SN-1"});
    // A document without an item id gets only the free serial, as a reservation belongs to one
    // item and not to the document as a whole.
    EXPECT_EQ(oferecidas("00000777", 0), QStringList{"SN-1"});
    // Document and item must both match: SN-3 has the right document but item 4, and SN-4 has item
    // 3 but another document, so only SN-2 joins the free one.
    EXPECT_EQ(oferecidas("00000777", 3), (QStringList{"SN-1", "SN-2"}));
}

}  // namespace teste_model_estoque_detalhamento_kit_bo_test
