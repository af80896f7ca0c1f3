// The searching side of the origin selection: the kinds a clerk may type,
// the family of documents a search may offer, and the values typed into the
// result rows.
#include "invoicing/entrydialogs/pesquisa_documento_origem_bo.h"

#include "params/parametros_bo.h"

#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Checks the rules behind the search for the origin documents of a return. This helper gives the
// configuration of a sale return, and the next one gives result rows to fill the search object
// with. The tests then ask that object for field lengths, for the family of documents allowed and
// for the effect of typed quantities and CFOPs. The lengths depend on a stored parameter and so
// need a database, while the family and the header CFOPs follow from the configuration and the
// rows alone. Refusals are read back from the scripted dialogs, in the order they were shown.
TPesquisaDocumentoOrigemBO::TConfiguracao venda(const QString& TipoItens = {})
{
    TPesquisaDocumentoOrigemBO::TConfiguracao c;
    c.DevolucaoVenda = true;
    c.CFOPCabec = u"1202/2202"_s;
    // This is an unfilled mask rather than an empty text, so the search has to recognise by its
    // content that it holds no CFOP.
    c.CFOPCabec2 = u"    /    "_s;
    c.TipoDocItensNota = TipoItens;
    return c;
}

// The default balance of 4 is the quantity expected later, when the whole balance of a row is
// returned.
TLinhaOrigemDevolucao origem(const QString& Tipo, const QString& Estoque = u"Comum"_s, double Saldo = 4)
{
    TLinhaOrigemDevolucao l;
    l.TipoDocOrigem = Tipo;
    l.TipoEstoque = Estoque;
    l.Saldo = Saldo;
    return l;
}

class PesquisaDocumentoOrigem : public TesteComBanco {
protected:
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
};

// Field lengths and series captions per kind; AJUSTESINIEF 1 gives the
// invoice, invoice-order and NFC-e series 3 characters.
TEST_F(PesquisaDocumentoOrigem, TamanhosDosCamposPorTipo)
{
    struct Caso {
        int entrada;
        QString codigo, rotulo;
        int numero, serie, serieAjuste;
    };
    // Entries 0 and 1 share the code NF and differ only in the caption. The last column is the
    // series length once AJUSTESINIEF is 1: the lengths of 2 become 3, while ECF stays at 4 and
    // SAT at 10.
    const QList<Caso> casos = {
        {0, u"NF"_s, u"Série NF"_s, 8, 2, 3},      {1, u"NF"_s, {}, 8, 2, 3},
        {2, u"CF"_s, {}, 8, 2, 3},                 {3, u"CF"_s, u"ECF"_s, 6, 4, 4},
        {4, u"NC"_s, u"Série NFC-e"_s, 8, 2, 3},   {5, u"ST"_s, u"Nº Série SAT"_s, 6, 10, 10},
        {6, u"PD"_s, {}, 8, 2, 3},
    };
    TPesquisaDocumentoOrigemBO bo(venda());
    ASSERT_EQ(bo.EntradasTipo().size(), 7);
    for (const Caso& c : casos) {
        EXPECT_EQ(bo.CodigoTipo(c.entrada), c.codigo) << c.entrada;
        EXPECT_EQ(bo.RotuloSerie(c.entrada), c.rotulo) << c.entrada;
        EXPECT_EQ(bo.TamanhoNumero(c.entrada), c.numero) << c.entrada;
        EXPECT_EQ(bo.TamanhoSerie(c.entrada), c.serie) << c.entrada;
    }
    banco.executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('AJUSTESINIEF', 'I', 1)");
    // The parameters live in a shared instance, which is dropped so that the inserted row is read.
    // The same bo is asked again below, so it must look the parameter up at each call and not keep
    // the old length.
    TParametrosBO::destruirInstancia();
    for (const Caso& c : casos)
        EXPECT_EQ(bo.TamanhoSerie(c.entrada), c.serieAjuste) << c.entrada;

    // In a purchase return the same entry numbers stand for other kinds: entry 0 is now NE, with
    // 10 characters for the number instead of 8. AJUSTESINIEF is still 1 here, yet the series of
    // NP keeps its 2 characters.
    auto compra = venda();
    compra.DevolucaoVenda = false;
    compra.DevolucaoCompra = true;
    TPesquisaDocumentoOrigemBO bc(compra);
    EXPECT_EQ(bc.CodigoTipo(0), u"NE"_s);
    EXPECT_EQ(bc.CodigoTipo(1), u"NP"_s);
    EXPECT_EQ(bc.TamanhoNumero(0), 10);
    EXPECT_EQ(bc.TamanhoSerie(0), 3);
    EXPECT_EQ(bc.TamanhoSerie(1), 2);
    EXPECT_TRUE(bc.NumeroFiscal(1));
    EXPECT_FALSE(bo.NumeroFiscal(1));
}

TEST(PesquisaDocumentoOrigemSemBanco, FamiliaPermitidaECfopsDoCabecalho)
{
    const QList<TLinhaOrigemDevolucao> pdv{origem(u"PDV"_s)};
    const QList<TLinhaOrigemDevolucao> mista{origem(u"PDV"_s), origem(u"Nota Fiscal"_s)};
    // With no item type and no rows the answer is 2. Rows that are all PDV narrow it to 1, and a
    // mixture gives 0. The item type NF turns the answer for the same PDV rows from 1 into 0.
    EXPECT_EQ(TPesquisaDocumentoOrigemBO(venda()).TipoDocumentoPermitido({}), 2);
    EXPECT_EQ(TPesquisaDocumentoOrigemBO(venda(u"PD"_s)).TipoDocumentoPermitido({}), 1);
    EXPECT_EQ(TPesquisaDocumentoOrigemBO(venda(u"NF"_s)).TipoDocumentoPermitido(pdv), 0);
    EXPECT_EQ(TPesquisaDocumentoOrigemBO(venda()).TipoDocumentoPermitido(pdv), 1);
    EXPECT_EQ(TPesquisaDocumentoOrigemBO(venda()).TipoDocumentoPermitido(mista), 0);

    TPesquisaDocumentoOrigemBO bo(venda());
    // The header text is split at the slash, so indexes 0 and 1 come from the first text. Index 2
    // falls in the blank second text and gives an empty CFOP.
    EXPECT_EQ(bo.CFOP(0), u"1202"_s);
    EXPECT_EQ(bo.CFOP(1), u"2202"_s);
    EXPECT_TRUE(bo.CFOP(2).isEmpty());
    // The blank second header text is left out of the messages.
    EXPECT_EQ(bo.ListaCFOPs(), QStringList{u"\"1202/2202\""_s});
}

// Quantities typed: a text that is no number, a serial row (always 1), a
// quantity marking and zero unmarking; "Devolver todo o saldo" marks
// nothing; the first marked row chooses the family.
TEST_F(PesquisaDocumentoOrigem, QuantidadesDigitadas)
{
    auto c = venda();
    c.PorDocumento = true;
    TPesquisaDocumentoOrigemBO bo(c);
    bo.Resultado() = {origem(u"PDV"_s), origem(u"PDV"_s, u"Série"_s, 1), origem(u"PDV"_s, u"Comum"_s, 7)};
    // A reference to the object's own list, so each call below shows its effect in r without the
    // rows being fetched again.
    auto& r = bo.Resultado();

    EXPECT_FALSE(bo.DefineQuantidade(0, u"abc"_s));
    EXPECT_DOUBLE_EQ(r[0].QtdDevolvida, 0.0);
    // The typed 3 is replaced by 1 and the clerk is told, but the call still returns true and
    // marks the row.
    EXPECT_TRUE(bo.DefineQuantidade(1, u"3"_s));
    EXPECT_DOUBLE_EQ(r[1].QtdDevolvida, 1.0);
    EXPECT_TRUE(r[1].Selecionado);
    EXPECT_EQ(bo.TipoDocSelecionado(), u"PD"_s);
    EXPECT_TRUE(bo.DefineQuantidade(0, u"2"_s));
    EXPECT_TRUE(r[0].Selecionado);
    EXPECT_TRUE(bo.DefineQuantidade(0, u"0"_s));
    EXPECT_FALSE(r[0].Selecionado);
    // Row 1 is still marked, so the family stays PD after row 0 is unmarked. It becomes empty only
    // when the last mark goes.
    EXPECT_EQ(bo.TipoDocSelecionado(), u"PD"_s);
    bo.AlternaMarca(1);
    EXPECT_FALSE(r[1].Selecionado);
    EXPECT_TRUE(bo.TipoDocSelecionado().isEmpty());
    EXPECT_EQ(dialogos.textos(), (QStringList{u"Quantidade inválida."_s,
                                              u"Não será permitido alterar a quantidade de produto que controla "
                                              "série."_s}));

    // The argument lists row indexes. Each of these rows gets its own balance as quantity, 4 and
    // 7.
    bo.DevolveTodoSaldo({0, 2});
    EXPECT_DOUBLE_EQ(r[0].QtdDevolvida, 4.0);
    EXPECT_DOUBLE_EQ(r[2].QtdDevolvida, 7.0);
    EXPECT_FALSE(r[0].Selecionado || r[2].Selecionado);

    // A CFOP outside the header is refused and the row keeps its own.
    dialogos.limpar();
    r[0].CFOP = u"1202"_s;
    // Both refusals return false, but a blank CFOP has its own short text, while a foreign one is
    // answered with the list of header CFOPs.
    EXPECT_FALSE(bo.DefineCFOP(0, u"5102"_s));
    EXPECT_FALSE(bo.DefineCFOP(0, u" "_s));
    EXPECT_EQ(r[0].CFOP, u"1202"_s);
    EXPECT_EQ(dialogos.textos(), (QStringList{u"CFOP inválido.\rInforme um CFOP que pertença aos CFOP´s do cabeçalho "
                                              "da nota. \r\rConforme consta abaixo:\r\"1202/2202\""_s,
                                              u"CFOP não pode ficar em branco."_s}));
}

}  // namespace
