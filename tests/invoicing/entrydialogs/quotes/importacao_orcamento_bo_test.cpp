// The quote import's checks and item preparation over a real database.
#include "invoicing/entrydialogs/quotes/importacao_orcamento_bo.h"

#include "core/conexao/conexao.h"
#include "orcamento_importacao_teste.h"
#include "model/estoque/documentos/colecao_kit.h"
#include "model/estoque/series/col_serial.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace teste_invoicing_entrydialogs_quotes_importacao_orcamento_bo_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

using BO = TImportacaoOrcamentoBO;

// Checks the import of a quote into an invoice or a PDV order, from the first refusal to the
// prepared items. The base fixture supplies a quote 00000123 with two products, and each test
// changes a few rows to bring about one situation. The tests follow the import's own course: the
// typed code is validated, the quote must be free and in stock, its items are loaded with the kits
// broken into components, and serial numbers are asked for at the end. Refusals come back as texts
// in output arguments, so they are compared directly.
class ImportacaoOrcamentoBO : public BancoOrcamentoImportacao {
protected:
    // The connection is asked for at each call and not kept by the fixture.
    static TSQLConnection* cn() { return TConexao::get()->GetConexao(); }
    // The check of the quote as typed; the refusal text, empty when it passed.
    QString recusa(const QString& Codigo, BO::TOrcamento* Orcamento = nullptr, bool* Limpa = nullptr,
                   int Destino = BO::dNotaFiscal)
    {
        // Each call uses a new object, so no state of an earlier check can influence the next one.
        BO bo(cn(), Destino);
        // The check takes the code by reference, so it works on a copy and the caller's text stays
        // as typed.
        QString codigo = Codigo;
        BO::TOrcamento o;
        BO::TRecusa r;
        const bool ok = bo.ValidaOrcamento(QString(), codigo, o, r);
        // The quote and the flag are handed out after a refusal too, because the refusal tests
        // need the flag.
        if (Orcamento)
            *Orcamento = o;
        if (Limpa)
            *Limpa = r.LimpaCodigo;
        return ok ? QString() : r.Texto;
    }
};

// A code typed as 123 is the quote 00000123; what the dialog shows of it.
TEST_F(ImportacaoOrcamentoBO, CodigoCompletadoEQuadroDoOrcamento)
{
    BO::TOrcamento o;
    EXPECT_EQ(recusa(u"123"_s, &o), QString());
    // The code is completed with zeros to eight characters, and the completed form is found in the
    // returned quote.
    EXPECT_EQ(o.CodOrc, u"00000123"_s);
    EXPECT_EQ(o.NomeCliente, u"MARIA"_s);
    EXPECT_EQ(o.DescricaoPrazo, u"A VISTA"_s);
    EXPECT_EQ(o.NumeroItens, 2);
    // Two units at 10.00 make 20, and the 20 of the second product brings the total to 40.
    EXPECT_DOUBLE_EQ(o.TotalOrcamento, 40);
    // The groups arrive in one text separated by semicolons. They are sorted here so that the test
    // does not depend on their order, and a trailing separator gives no empty group.
    QStringList grupos = o.Grupos.split(u';', Qt::SkipEmptyParts);
    grupos.sort();
    EXPECT_EQ(grupos, (QStringList{u"BEBIDAS"_s, u"MERCEARIA"_s}));
    // The branch code is completed in place, 2 to 02. The code 9 names no branch and is refused.
    QString empresa = u"2"_s;
    EXPECT_TRUE(BO(cn(), 1).ValidaEmpresa(empresa));
    EXPECT_EQ(empresa, u"02"_s);
    empresa = u"9"_s;
    EXPECT_FALSE(BO(cn(), 1).ValidaEmpresa(empresa));
}

// One refusal: the statements that bring it about, the exact text expected, and whether the typed
// code is to be cleared.
struct CasoRecusa {
    const char* nome;
    const char* preparo;  // statements separated by ";"
    const char* texto;
    bool limpa;
};
// GoogleTest finds this function by the argument's type and prints the short name instead of the
// bytes of the struct.
void PrintTo(const CasoRecusa& C, std::ostream* os) { *os << C.nome; }

class RecusaOrcamento : public ImportacaoOrcamentoBO, public ::testing::WithParamInterface<CasoRecusa> {};

// Each refusal of the check, with whether the typed code is cleared.
TEST_P(RecusaOrcamento, TextoECodigo)
{
    // The text is split at each semicolon, so no statement may contain one, not even inside a
    // quoted value.
    for (const QString& sql : QString::fromUtf8(GetParam().preparo).split(u';', Qt::SkipEmptyParts))
        banco.executar(sql);
    // Starts as the opposite of what is expected, so the comparison below can only hold once
    // recusa has written the flag.
    bool limpa = !GetParam().limpa;
    EXPECT_EQ(recusa(u"123"_s, nullptr, &limpa), QString::fromUtf8(GetParam().texto));
    EXPECT_EQ(limpa, GetParam().limpa);
}

// Each case changes only what its refusal needs. The blocked customer also gets the term 030,
// because a blocked customer may still import at sight. The stock case leaves 1 unit of 000002
// where the quote asks for 4. The code is kept in three cases, motivo, avulso and custo, and
// cleared in the others.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaOrcamento,
    ::testing::Values(
        CasoRecusa{"inexistente", "DELETE FROM ORCITEM;DELETE FROM ORCCABE", "Orçamento não localizado!", true},
        CasoRecusa{"cancelado", "UPDATE ORCCABE SET CANCELADO = 'S'",
                   "Orçamento cancelado. Não será possível importar!", true},
        CasoRecusa{"prazo", "UPDATE CLIENTE SET PRAZOPGTOLIBERADO = '030,045'",
                   "O prazo de pagamento informado no orçamento \rnão consta no cadastro deste cliente.", true},
        CasoRecusa{"nao faturado", "UPDATE PARATLM SET IMPORTAORCAMENTOFAT = 'S'",
                   "Não é possível importar um orçamento não faturado. Passe-o na \r       rotina PEMBRAST -> "
                   "CAIXA DE RECEBIMENTOS SIMPLES.",
                   true},
        CasoRecusa{"troca", "UPDATE ORCCABE SET VENDATROCA = 'T', ORCVENDATROCA = '00000100'",
                   "Este orçamento é de troca, fazendo parte do orçamento de número 00000100 e não pode ser "
                   "importado diretamente.",
                   true},
        CasoRecusa{"bloqueado", "UPDATE CLIENTE SET CLIBLOQUEADO = 'S';UPDATE ORCCABE SET CODPRAZO = '030'",
                   "Não é possível importar orçamentos para clientes bloqueados cujo prazo de pagamento \rseja "
                   "diferente de à vista, financeira ou convênio.",
                   true},
        CasoRecusa{"motivo", "UPDATE PARAPDV SET IMPORCMOTIVONAOVENDA = 'N';UPDATE ORCCABE SET CODMOTIVONAOVENDA = '01'",
                   "O sistema está configurado para não permitir a importação de orçamento com motivo de não venda.",
                   false},
        CasoRecusa{"importado",
                   "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAORC, CODORC) VALUES ('01', '55', "
                   "'00000900', '01', '00000123')",
                   "Este orçamento já foi importado!", true},
        CasoRecusa{"estoque",
                   "UPDATE PARAFAT SET BLOQIMPORCINV = 'S';UPDATE COMPPROD SET ESTOQUE = 1 WHERE CODPROD = '000002'",
                   "Este orçamento não pode ser importado, pois os seguintes produtos não possuem estoque "
                   "suficiente:\r000002.",
                   true},
        CasoRecusa{"avulso",
                   "UPDATE PARAPDV SET BLOQUEIAPRODUTOSAVULSOS = 'S';INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES "
                   "('P00001', 'AVULSO');INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE) "
                   "VALUES ('01', '00000123', 'P00001', '0000', 1)",
                   "Este orçamento possui produtos avulsos e não será importado.", false},
        CasoRecusa{"custo",
                   "UPDATE PARAPDV SET BLOQUEIAITENSSEMCUSTO = 'S';UPDATE COMPPROD SET PRECOCUSTO = 0 WHERE CODPROD "
                   "= '000001'",
                   "O orçamento não será importado porque os seguintes produtos não possuem preço de custo "
                   "cadastrado.\r000001 - CAFE\r",
                   false}),
    [](const auto& Info) {
        // GoogleTest accepts only letters, digits and underscores in the name of a case, so "nao
        // faturado" becomes nao_faturado. The names must also differ from each other.
        std::string n = Info.param.nome;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

// A quote made into a pre-sale (type "55") only is still free for an invoice
// where PermiteOrcNfPDV is "S"; one made into an invoice order is not.
TEST_F(ImportacaoOrcamentoBO, OrcamentoLivreParaNotaPeloTipoDoPedido)
{
    banco.executar("UPDATE PARANF SET PERMITEORCNFPDV = 'S'");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAORC, CODORC) VALUES ('01', "
                   "'55', '00000900', '01', '00000123')");
    // The same pre-sale leaves the quote free for an invoice and taken for a PDV order, so the
    // answer depends on the destination given to the constructor.
    EXPECT_TRUE(BO(cn(), BO::dNotaFiscal).OrcamentoLivre(u"01"_s, u"00000123"_s));
    EXPECT_FALSE(BO(cn(), BO::dPDV).OrcamentoLivre(u"01"_s, u"00000123"_s));
    // The pre-sale row stays in the table. The added order of type 51 is enough to take the quote,
    // whatever the parameter says.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAORC, CODORC) VALUES ('01', "
                   "'51', '00000901', '01', '00000123')");
    EXPECT_FALSE(BO(cn(), BO::dNotaFiscal).OrcamentoLivre(u"01"_s, u"00000123"_s));
}

// Kits count by their components' stock; services and "P" codes do not
// count, so a kit of them only is 0 available. A product lowered in another
// is checked by the other, its quantity converted. The quote's own
// reservation does not hold its stock back.
TEST_F(ImportacaoOrcamentoBO, EstoqueDeKitsSubstitutosEReservas)
{
    banco.executar("UPDATE PARAFAT SET BLOQIMPORCINV = 'S'");
    produto("000010", "KIT", "01");
    produto("000011", "SERVICO", "01");
    // TIPOPROD 'S' makes the product a service, which has no stock to limit the kit.
    banco.executar("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000011'");
    produto("P00012", "AVULSO", "01");
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000011', 1)");
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', 'P00012', 1)");
    // The same object is used to the end of the test while the tables change, so it has to read
    // the stock anew at each call.
    BO bo(cn(), BO::dNotaFiscal);
    EXPECT_DOUBLE_EQ(bo.KitsDisponiveis(u"000010"_s), 0);
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000001', 2)");
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000002', 4)");
    // The scarcest component decides: 5 kits by the first and 2.5 by the second. The result is not
    // rounded down to whole kits.
    EXPECT_DOUBLE_EQ(bo.KitsDisponiveis(u"000010"_s), 2.5);  // 10 / 2 and 10 / 4

    // 000002 lowers 000003 at 3 per unit: 4 x 3 = 12 over a stock of 10.
    produto("000003", "ACUCAR FARDO", "02");
    estoque("000003", 10);
    banco.executar("UPDATE PRODUTO SET CODPRODBAIXA = '000003', FATORCONVBAIXA = 3, MULTDIVBAIXA = 'M' WHERE CODPROD = "
                   "'000002'");
    // The product named is 000003, whose stock is lowered, and not the 000002 written in the
    // quote. The quote's 2 units of 000001 fit in its stock of 10, so that one is not listed.
    EXPECT_THAT(bo.ProdutosSemEstoque(u"01"_s, u"00000123"_s), ElementsAre(u"000003"_s));

    // 8 of 10 blocked, 6 of them by this quote: 10 - (8 - 6) = 8 available.
    banco.executar("UPDATE COMPPROD SET QUANTBLOQUEADA = 8 WHERE CODPROD = '000001'");
    // The reservation's head carries the quote's code, and this is what tells the quote's own 6
    // units from those held for others.
    banco.executar("INSERT INTO RESERVASC (CODRESERVA, CODORC) VALUES ('000001', '00000123')");
    banco.executar("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) VALUES ('000001', "
                   "'000001', '0000', 1, 6)");
    EXPECT_DOUBLE_EQ(bo.EstoqueDisponivel(u"000001"_s, u"0000"_s, u"00000123"_s), 8);
    // Without a quote there is no own reservation to give back, so all 8 blocked units count: 10 -
    // 8 = 2.
    EXPECT_DOUBLE_EQ(bo.EstoqueDisponivel(u"000001"_s, u"0000"_s, QString()), 2);
}

// The same component in two kits of the quote is one row with the summed
// quantity and total, at the kit price list (PRECO2); the kits themselves
// give no row; a product in two grades keeps one row each.
TEST_F(ImportacaoOrcamentoBO, ComponentesDeKitsSomadosNumaLinha)
{
    produto("000010", "KIT A", "01");
    produto("000020", "KIT B", "01");
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000001', 1)");
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000020', '000001', 2)");
    // Only the first kit is added as an item of the quote. It is the item that must not show up as
    // a row of its own in the result.
    item("000010", 1, 30);
    // The components are taken from this table of the quote, with 1 unit through the first kit and
    // 2 through the second.
    banco.executar("INSERT INTO ORCITENSKIT (CODEMPRESA, CODORC, CODKIT, CODPROD, QUANTIDADE) VALUES ('01', "
                   "'00000123', '000010', '000001', 1)");
    banco.executar("INSERT INTO ORCITENSKIT (CODEMPRESA, CODORC, CODKIT, CODPROD, QUANTIDADE) VALUES ('01', "
                   "'00000123', '000020', '000001', 2)");
    const QList<TItemImportacaoOrcamento> itens = BO(cn(), BO::dNotaFiscal).CarregaItens(u"00000123"_s);
    // The base quote's two products are all that may remain, and the rows are read by index below,
    // so a wrong size must stop the test here.
    ASSERT_EQ(itens.size(), 2);
    const TItemImportacaoOrcamento& cafe = itens.at(0);
    EXPECT_EQ(cafe.CodProd, u"000001"_s);
    // Kit components 1 + 2 at 7.00, then the quote's own 2 at 10.00.
    EXPECT_DOUBLE_EQ(cafe.Quantidade, 5);
    EXPECT_DOUBLE_EQ(cafe.PrecoUnit, 8.2);  // (10 x 2 + 21) / 5
    // The merged row carries the price type 2, although 2 of its 5 units come from the quote's own
    // item.
    EXPECT_EQ(cafe.TipoPreco, u"2"_s);
    EXPECT_EQ(itens.at(1).CodProd, u"000002"_s);
    EXPECT_DOUBLE_EQ(itens.at(1).Total, 20);
}

// Serial-controlled items take their serials from the serial dialog, for
// the order given; a short count stops the import with the counts.
TEST_F(ImportacaoOrcamentoBO, SeriaisDosItensControlados)
{
    banco.executar("UPDATE PRODUTO SET CONTROLESERIE = 'S' WHERE CODPROD = '000001'");
    QString pedido;
    QStringList seriais{u"A1"_s, u"A2"_s};
    // Plays the part of the serial dialog. It captures by reference, so it hands the order code
    // out to the test and answers with whatever seriais holds when it is called. That is how the
    // later call gives a short count.
    const auto informa = [&](TComponentesKit& C, const QString& Pedido) {
        pedido = Pedido;
        // Only the controlled product is asked for, not the whole quote. A failure here leaves the
        // lambda, not the test.
        ASSERT_EQ(C.Count(), 1);
        EXPECT_EQ(C.GetItem(0)->GetCodProd(), u"000001"_s);
        auto* lista = new TColSerial;
        for (const QString& s : seriais) {
            auto* serie = new TSeries;
            serie->SetNumSerie(s);
            lista->Adicionar(serie);
        }
        // The answer goes back through the component itself: the import reads the serials from the
        // list attached to it.
        C.GetItem(0)->SetSeries(lista);
    };
    BO bo(cn(), BO::dNotaFiscal);
    QList<TItemImportacaoOrcamento> itens;
    QString recusa;
    ASSERT_TRUE(bo.PreparaItens(u"00000123"_s, u"00000777"_s, informa, itens, recusa));
    EXPECT_EQ(pedido, u"00000777"_s);
    ASSERT_EQ(itens.size(), 2);
    // Each serial is followed by a semicolon, the last one included. The product without serial
    // control has an empty text.
    EXPECT_EQ(itens.at(0).Seriais, u"A1;A2;"_s);
    EXPECT_EQ(itens.at(1).Seriais, QString());

    // One serial for the 2 units of the item, which gives the refusal with both counts.
    seriais = {u"A1"_s};
    EXPECT_FALSE(bo.PreparaItens(u"00000123"_s, u"00000777"_s, informa, itens, recusa));
    EXPECT_EQ(recusa, u"O(s) serial(is) do produto 000001 - CAFE não foi(ram) totalmente informado(s).\r"
                      "Quantidade solicitada: 2,00\rQuantidade informada: 1,00\rO orçamento 00000123 não será "
                      "importado."_s);
    // The list still held the two rows of the first call, so a refusal must empty it and leave no
    // items to be imported by mistake.
    EXPECT_TRUE(itens.isEmpty());
    // A dialog that gives nothing attaches no list at all. This case has a text of its own, which
    // says that no serial was given and leaves out the counts.
    EXPECT_FALSE(bo.PreparaItens(u"00000123"_s, u"00000777"_s, [](TComponentesKit&, const QString&) {}, itens,
                                 recusa));
    EXPECT_EQ(recusa, u"O(s) serial(is) do produto 000001 - CAFE não foi(ram) informado(s).\rO orçamento 00000123 "
                      "não será importado."_s);
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_quotes_importacao_orcamento_bo_test
