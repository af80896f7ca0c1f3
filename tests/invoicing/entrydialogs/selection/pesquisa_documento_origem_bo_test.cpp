// The searching side of the origin selection: the kinds a clerk may type,
// the family of documents a search may offer, and the values typed into the
// result rows.
#include "invoicing/entrydialogs/selection/pesquisa_documento_origem_bo.h"

#include "access/sessao/sessao.h"
#include "params/parametros_bo.h"

#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "model/fiscal/devolucoes/devolucao_compra_bo.h"
#include "model/impostos/motor/imposto_bo.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_selection_pesquisa_documento_origem_bo_test {

using namespace Qt::Literals::StringLiterals;

namespace {

TPesquisaDocumentoOrigemBO::TConfiguracao venda(const QString& TipoItens = {})
{
    TPesquisaDocumentoOrigemBO::TConfiguracao c;
    c.DevolucaoVenda = true;
    c.CFOPCabec = u"1202/2202"_s;
    c.CFOPCabec2 = u"    /    "_s;
    c.TipoDocItensNota = TipoItens;
    return c;
}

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
    TParametrosBO::destruirInstancia();
    for (const Caso& c : casos)
        EXPECT_EQ(bo.TamanhoSerie(c.entrada), c.serieAjuste) << c.entrada;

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
    EXPECT_EQ(TPesquisaDocumentoOrigemBO(venda()).TipoDocumentoPermitido({}), 2);
    EXPECT_EQ(TPesquisaDocumentoOrigemBO(venda(u"PD"_s)).TipoDocumentoPermitido({}), 1);
    EXPECT_EQ(TPesquisaDocumentoOrigemBO(venda(u"NF"_s)).TipoDocumentoPermitido(pdv), 0);
    EXPECT_EQ(TPesquisaDocumentoOrigemBO(venda()).TipoDocumentoPermitido(pdv), 1);
    EXPECT_EQ(TPesquisaDocumentoOrigemBO(venda()).TipoDocumentoPermitido(mista), 0);

    TPesquisaDocumentoOrigemBO bo(venda());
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
    auto& r = bo.Resultado();

    EXPECT_FALSE(bo.DefineQuantidade(0, u"abc"_s));
    EXPECT_DOUBLE_EQ(r[0].QtdDevolvida, 0.0);
    EXPECT_TRUE(bo.DefineQuantidade(1, u"3"_s));
    EXPECT_DOUBLE_EQ(r[1].QtdDevolvida, 1.0);
    EXPECT_TRUE(r[1].Selecionado);
    EXPECT_EQ(bo.TipoDocSelecionado(), u"PD"_s);
    EXPECT_TRUE(bo.DefineQuantidade(0, u"2"_s));
    EXPECT_TRUE(r[0].Selecionado);
    EXPECT_TRUE(bo.DefineQuantidade(0, u"0"_s));
    EXPECT_FALSE(r[0].Selecionado);
    EXPECT_EQ(bo.TipoDocSelecionado(), u"PD"_s);
    bo.AlternaMarca(1);
    EXPECT_FALSE(r[1].Selecionado);
    EXPECT_TRUE(bo.TipoDocSelecionado().isEmpty());
    EXPECT_EQ(dialogos.textos(), (QStringList{u"Quantidade inválida."_s,
                                              u"Não será permitido alterar a quantidade de produto que controla "
                                              "série."_s}));

    bo.DevolveTodoSaldo({0, 2});
    EXPECT_DOUBLE_EQ(r[0].QtdDevolvida, 4.0);
    EXPECT_DOUBLE_EQ(r[2].QtdDevolvida, 7.0);
    EXPECT_FALSE(r[0].Selecionado || r[2].Selecionado);

    // A CFOP outside the header is refused and the row keeps its own.
    dialogos.limpar();
    r[0].CFOP = u"1202"_s;
    EXPECT_FALSE(bo.DefineCFOP(0, u"5102"_s));
    EXPECT_FALSE(bo.DefineCFOP(0, u" "_s));
    EXPECT_EQ(r[0].CFOP, u"1202"_s);
    EXPECT_EQ(dialogos.textos(), (QStringList{u"CFOP inválido.\rInforme um CFOP que pertença aos CFOP´s do cabeçalho "
                                              "da nota. \r\rConforme consta abaixo:\r\"1202/2202\""_s,
                                              u"CFOP não pode ficar em branco."_s}));
}

// The kind chosen against the family already referred to: PDV refused
// beside fiscal documents, kinds typed by fiscal number beside PDV orders;
// the invoice and coupon orders always pass.
TEST_F(PesquisaDocumentoOrigem, TipoDoDocumentoPelaFamiliaJaReferenciada)
{
    const QString recusa = u"O tipo de documento origem informado não poderá ser associado em conjunto com os "
                           "documentos já selecionados para o item."_s;
    const QList<std::pair<QString, QList<bool>>> casos = {
        {u"NF"_s, {true, true, true, true, true, true, false}},
        {u"PD"_s, {false, true, true, false, false, false, true}},
        {QString(), {true, true, true, true, true, true, true}},
    };
    for (const auto& [familia, aceitos] : casos) {
        TPesquisaDocumentoOrigemBO bo(venda(familia));
        for (int e = 0; e < aceitos.size(); ++e) {
            dialogos.limpar();
            EXPECT_EQ(bo.ValidaTipoDocumento(e, {}), aceitos[e]) << familia.toStdString() << " " << e;
            EXPECT_EQ(dialogos.textos(), aceitos[e] ? QStringList{} : QStringList{recusa});
        }
    }
    // With nothing on the invoice, the selection decides.
    TPesquisaDocumentoOrigemBO bo(venda());
    EXPECT_FALSE(bo.ValidaTipoDocumento(6, {origem(u"Nota Fiscal"_s)}));
    EXPECT_FALSE(bo.ValidaTipoDocumento(0, {origem(u"PDV"_s)}));
}

class PesquisaDocumentoOrigemFilial : public PesquisaDocumentoOrigem {
protected:
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    void SetUp() override
    {
        TSessao::getInstancia()->DefineFilial(u"01"_s);
        for (const char* cfop : {"1202", "2202"}) {
            banco.executar(u"UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('%1', 'DEVOLUCAO') MATCHING (CFOP)"_s
                               .arg(QLatin1String(cfop)));
            banco.executar(u"INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '%1')"_s.arg(QLatin1String(cfop)));
        }
        banco.executar("INSERT INTO CSOSN_CFOP (CSOSN, CFOP) VALUES ('0900', '2202')");
        banco.executar("INSERT INTO CSOSN_CFOP (CSOSN, CFOP) VALUES ('0500', '2202')");
        banco.executar("INSERT INTO CSOSN_CFOP (CSOSN, CFOP) VALUES ('0102', '2202')");
        banco.executar("UPDATE OR INSERT INTO CSOSN (CODCSOSN) VALUES ('0500') MATCHING (CODCSOSN)");
        banco.executar("UPDATE OR INSERT INTO CSOSN (CODCSOSN) VALUES ('0102') MATCHING (CODCSOSN)");
    }
    void TearDown() override
    {
        TImpostoBO::destruirInstancia();
        TDevolucaoCompraBO::destruirInstancia();
        TSessao::destruirInstancia();
    }
    TPesquisaDocumentoOrigemBO porDocumento(bool Simples)
    {
        auto c = venda();
        c.PorDocumento = true;
        c.SimplesNacional = Simples;
        c.CodEmpresa = u"01"_s;
        c.CodCliente = u"00000001"_s;
        TPesquisaDocumentoOrigemBO bo(c);
        TLinhaOrigemDevolucao l = origem(u"PDV"_s);
        l.CodProd = u"000123"_s;
        l.CSTICMS = u"000"_s;
        l.CSOSN = u"0900"_s;
        bo.Resultado() = {l};
        return bo;
    }
};

// The CFOP proposed on marking a by-document row: by the CST among the
// header's CFOPs, or, for a Simples Nacional branch (CRT "1"), by the
// row's CSOSN links.
TEST_F(PesquisaDocumentoOrigemFilial, CfopSugeridoPeloRegimeDaFilial)
{
    for (const auto& [regime, cfop] : QList<std::pair<QString, QString>>{{u"3"_s, u"1202"_s}, {u"1"_s, u"2202"_s}}) {
        banco.executar("DELETE FROM PARANFE");
        banco.executar(u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, CODREGTRIBUT) VALUES ('01', '2', '%1')"_s.arg(regime));
        TParametrosBO::destruirInstancia();
        TImpostoBO::destruirInstancia();
        TPesquisaDocumentoOrigemBO bo = porDocumento(regime == u"1"_s);
        bo.AlternaMarca(0);
        EXPECT_TRUE(bo.Resultado()[0].Selecionado) << regime.toStdString();
        EXPECT_EQ(bo.Resultado()[0].CFOP, cfop) << regime.toStdString();
        // A row that has its CFOP keeps it.
        bo.AlternaMarca(0);
        bo.Resultado()[0].CFOP = u"1202"_s;
        bo.AlternaMarca(0);
        EXPECT_EQ(bo.Resultado()[0].CFOP, u"1202"_s);
    }
}

// A CSOSN typed in the Simples Nacional is padded to 4 digits and checked
// against the product: 0500 of a product with ST on sales to the customer's
// region is refused; 0102 is taken. "Selecionar" refuses the row too.
TEST_F(PesquisaDocumentoOrigemFilial, CsosnDoProdutoNoSimples)
{
    banco.executar("UPDATE PARAFAT SET REGIAO00 = 'SP'");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, PESSOA_FJ, ESTADO) VALUES ('00000001', 'MARIA', 'J', 'SP')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, SUBSTRIBSAIDA) VALUES ('000123', 'CAFÉ', 'S')");
    TPesquisaDocumentoOrigemBO bo = porDocumento(true);
    bo.Resultado()[0].CFOP = u"2202"_s;
    EXPECT_FALSE(bo.DefineCSOSN(0, u"500"_s));
    EXPECT_EQ(bo.Resultado()[0].CSOSN, u"0500"_s);
    EXPECT_EQ(dialogos.textos(), QStringList{u"O CSOSN 0500 não permite destaque de ST."_s});
    bo.Resultado()[0].Selecionado = true;
    bo.Resultado()[0].QtdDevolvida = 1;
    dialogos.limpar();
    TSelecaoDocumentoOrigemBO::TConfiguracao c;
    c.PorDocumento = true;
    TSelecaoDocumentoOrigemBO selecao(nullptr, c);
    EXPECT_FALSE(bo.SelecionaMarcadosPorDocumento(selecao));
    EXPECT_EQ(dialogos.textos(), QStringList{u"O CSOSN 0500 não permite destaque de ST."_s});
    EXPECT_TRUE(selecao.Selecionados().isEmpty());
    dialogos.limpar();
    EXPECT_TRUE(bo.DefineCSOSN(0, u"102"_s));
    EXPECT_EQ(bo.Resultado()[0].CSOSN, u"0102"_s);
    EXPECT_TRUE(bo.SelecionaMarcadosPorDocumento(selecao));
    EXPECT_EQ(selecao.Selecionados().size(), 1);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// A simple-billing invoice is not marked for a return that moves stock; once
// a row set the family, its refusal adds that it cannot join the others.
TEST_F(PesquisaDocumentoOrigemFilial, NotaDeSimplesFaturamentoNaoEMarcada)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, FATURAMENTOENTREGAFUTURA) VALUES ('040', 'V', 1)");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, CANCELADO) VALUES ('01', '00000050', "
                   "'01', '040', 'N')");
    auto c = venda();
    c.PorDocumento = true;
    c.AtualizaEstoque = true;
    c.CodEmpresa = u"01"_s;
    TPesquisaDocumentoOrigemBO bo(c);
    TLinhaOrigemDevolucao nota = origem(u"Nota Fiscal"_s);
    nota.Documento = u"00000050"_s;
    nota.Tipo = u"01"_s;
    nota.CFOP = u"1202"_s;
    TLinhaOrigemDevolucao outra = nota;
    outra.Documento = u"00000051"_s;
    bo.Resultado() = {nota, outra, nota};
    const QString simples = u"A nota fiscal 00000050 é uma nota de simples faturamento.\rPor tanto o tipo de operação "
                            "da devolução não pode atualizar estoque."_s;
    bo.AlternaMarca(0);
    EXPECT_FALSE(bo.Resultado()[0].Selecionado);
    EXPECT_EQ(dialogos.textos(), QStringList{simples});
    dialogos.limpar();
    bo.AlternaMarca(1);
    EXPECT_TRUE(bo.Resultado()[1].Selecionado);
    bo.AlternaMarca(2);
    EXPECT_FALSE(bo.Resultado()[2].Selecionado);
    EXPECT_EQ(dialogos.textos(), (QStringList{simples, u"O documento selecionado não pode ser relacionado em conjunto "
                                                       "com os já selecionados."_s}));
}

// By document, the grade lines of one origin item share its balance: what
// is moved from one line lowers the others at the next unmarked row.
TEST_F(PesquisaDocumentoOrigemFilial, LinhasDaGradeDividemOSaldoDoItem)
{
    TPesquisaDocumentoOrigemBO bo = porDocumento(false);
    TLinhaOrigemDevolucao a = bo.Resultado()[0];
    a.Documento = u"00000077"_s;
    a.Saldo = 5;
    a.QtdeTotal = 5;
    a.IdItemOrigem = 1;
    a.Index = 1;
    a.CFOP = u"1202"_s;
    a.TipoEstoque = u"Grade Comum"_s;
    a.CodEstoque = u"0001 - P"_s;
    TLinhaOrigemDevolucao b = a;
    b.CodEstoque = u"0002 - M"_s;
    TLinhaOrigemDevolucao outro = a;
    outro.IdItemOrigem = 2;
    bo.Resultado() = {a, b, outro};
    bo.Resultado()[0].Selecionado = true;
    bo.Resultado()[0].QtdDevolvida = 3;
    TSelecaoDocumentoOrigemBO::TConfiguracao c;
    c.PorDocumento = true;
    TSelecaoDocumentoOrigemBO selecao(nullptr, c);
    ASSERT_TRUE(bo.SelecionaMarcadosPorDocumento(selecao));
    EXPECT_DOUBLE_EQ(bo.Resultado()[0].Saldo, 2.0);
    EXPECT_DOUBLE_EQ(bo.Resultado()[1].Saldo, 2.0);
    EXPECT_DOUBLE_EQ(bo.Resultado()[2].Saldo, 5.0);
    // The other line may no longer return 3.
    bo.Resultado()[1].Selecionado = true;
    bo.Resultado()[1].QtdDevolvida = 3;
    EXPECT_FALSE(bo.SelecionaMarcadosPorDocumento(selecao));
    EXPECT_EQ(dialogos.textos(), QStringList{u"Quantidade de devolução informada é maior que o saldo."_s});
    EXPECT_EQ(selecao.Selecionados().size(), 1);
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_selection_pesquisa_documento_origem_bo_test
