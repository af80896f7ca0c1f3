// The DANFE preview of an invoice being billed: its item rows built from
// the sale in memory, the page filling, and the whole document read for
// the order's branch, customer and term on a real database, then handed
// to the desktop's drawn print.
#include "access/sessao/sessao.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "nfe/danfe/danfe_previa.h"
#include "nfe/danfe/desenho_danfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "printing/impressao_desenhada.h"

#include "nfe/danfe/danfe_teste.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace teste_nfe_danfe_danfe_previa_test {

namespace {

// A sale held in memory, which the item tests use without a database. The header's branch 01,
// customer 00000001 and operation 001 are the keys of the rows DanfePreviaBanco::SetUp writes, so
// the document tests depend on both staying in step. The collection and the items hold the address
// of venda, so an instance must not be copied or moved once built.
struct VendaPrevia {
    TVendaNF venda;
    VendaPrevia()
    {
        venda.vItens = std::make_shared<TColItens>(&venda);
        venda.vCabecalho = std::make_shared<TPedidoc>();
        venda.vCabecalho->SetCodempresa(QStringLiteral("01"));
        venda.vCabecalho->SetCodcliente(QStringLiteral("00000001"));
        venda.vCabecalho->SetCodoper(QStringLiteral("001"));
        venda.Serie = QStringLiteral("1");
    }
    // Adds one item and returns a reference to it, so a test can set discounts, taxes or grade
    // afterwards. The local shared_ptr ends with the call, so the reference relies on the
    // collection keeping the item.
    TItem& item(const QString& Codigo, const QString& Descricao, double Quantidade, double Preco)
    {
        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(Codigo);
        produto->SetDescricao(Descricao);
        produto->SetReferencia(QStringLiteral("REF") + Codigo);
        produto->SetTipoprod(QStringLiteral("P"));
        // The fiscal class is a lookup key, not the printed code: 0001 leads to NCM 61091000
        // through the map given to FMontaItens, or through the CLASFISC row in the database tests.
        produto->SetCodclasfis(QStringLiteral("0001"));
        auto i = std::make_shared<TItem>();
        i->SetProduto(produto);
        i->SetVenda(&venda);
        i->SetQuantidade(Quantidade);
        i->SetPrecoVenda(Preco);
        i->SetUnidade(QStringLiteral("UN"));
        i->GetImpostos()->SetCFOP(QStringLiteral("5102"));
        i->GetImpostos()->GetICMS()->SetCST(QStringLiteral("000"));
        venda.vItens->Adiciona(i);
        return *i;
    }
};

// Builds the rows of one item twice, first in portrait and then in landscape with other options,
// so the second half inherits whatever the first set on the item, the options and the operation.
TEST(DanfePreviaItens, LinhasDoItemComNotasDeImpostoEQuebra)
{
    VendaPrevia v;
    TItem& a = v.item(QStringLiteral("000001"), QStringLiteral("CAMISETA"), 2, 10.5);
    // This discount is per unit and the next is the item's share of an overall one. The total
    // expected below agrees with 0.5 x 2 units + 1 = 2, while the discount column shows the unit
    // value, 0,50.
    a.SetDesconto(0.5);
    a.SetDescontoRateado(1);
    a.GetImpostos()->GetICMS()->SetBaseICMSST(100);
    a.GetImpostos()->GetICMS()->SetValorICMSST(18);
    // Replaces the 000 set by the helper, so that the item carries deferral values along with its
    // ST values and both notes appear in the description.
    a.GetImpostos()->GetICMS()->SetCST(QStringLiteral("051"));
    a.GetImpostos()->GetICMS()->SetPercDiferimento(33.3333);
    a.GetImpostos()->GetICMS()->SetVlrICMSDiferido(6);
    TOpcoesDanfePrevia o;
    // Three decimals turn quantity 2 into "2,000"; the price keeps its two.
    o.Danfe.DecimaisQtde = 3;
    TCdoperc op;
    op.SetTpoperacao(QStringLiteral("1"));
    const TItensDanfePrevia r = TDanfePreviaBO::FMontaItens(v.venda, o, &op, {{QStringLiteral("0001"), QStringLiteral("61091000")}}, {});
    // Stops the test before Linhas[0] is read from an empty list. The full description has 97
    // characters, so at 51 per row it needs two rows or more.
    ASSERT_GE(r.Linhas.size(), 2);
    const TLinhaDanfe& l = r.Linhas[0];
    EXPECT_EQ(l.Seq, 1);
    EXPECT_EQ(l.cProd, QStringLiteral("000001"));
    EXPECT_EQ(l.Ncm, QStringLiteral("61091000"));
    EXPECT_EQ(l.qCom, QStringLiteral("2,000"));
    EXPECT_EQ(l.vUnTrib, QStringLiteral("10,50"));
    EXPECT_EQ(l.vDescItem, QStringLiteral("0,50"));
    EXPECT_EQ(l.vBcIcmsST, QStringLiteral("100,00"));
    EXPECT_EQ(l.AliqIpi, QStringLiteral("0"));
    // The ST and deferral notes, wrapped at 51 in portrait.
    QString descricao;
    for (const TLinhaDanfe& x : r.Linhas) {
        EXPECT_LE(x.xProd.size(), 51);
        // Rows are rejoined with one space, so the comparison below holds only if the text was
        // broken at spaces: a word cut in the middle would come back with a space inside it.
        descricao += (descricao.isEmpty() ? QString() : QStringLiteral(" ")) + x.xProd;
        // The first row is told apart by its address, which works because the loop takes
        // references into the same const list. Continuation rows must leave the product code
        // empty, or one item would look like several.
        if (&x != &r.Linhas[0]) {
            EXPECT_TRUE(x.cProd.isEmpty());
        }
    }
    EXPECT_EQ(descricao, QStringLiteral("CAMISETA BC. ICMS ST: R$100,00 VLR. ICMS ST: R$18,00 Perc. Diferim. "
                                        "33,3333% Vlr. Diferido R$6,00"));
    EXPECT_DOUBLE_EQ(r.DescontoItens, 2);
    // Counts items, not rows: the single deferred item spreads over several rows and still gives
    // 1.
    EXPECT_EQ(r.ItensDiferidos, 1);

    // Landscape without reference or discount column wraps at 33; the
    // reference and grid code go in the code column; an adjustment prints NCM 00.
    o.Danfe.DanfePaisagem = true;
    o.Danfe.ImpReferencia = true;
    o.Danfe.ConcatenarProdutoGrade = 1;
    op.SetNfeajuste(QStringLiteral("1"));
    const TItensDanfePrevia p = TDanfePreviaBO::FMontaItens(v.venda, o, &op, {}, {});
    // The reference REF000001 comes from the helper, and 0000 is the grade part for an item whose
    // grade was never set.
    EXPECT_EQ(p.Linhas[0].cProd, QStringLiteral("REF0000010000"));
    EXPECT_EQ(p.Linhas[0].Ncm, QStringLiteral("00"));
    for (const TLinhaDanfe& x : p.Linhas)
        EXPECT_LE(x.xProd.size(), 33);
    // The same item in a narrower column must take more rows; this fails if the landscape width is
    // ignored.
    EXPECT_GT(p.Linhas.size(), r.Linhas.size());
}

// Checks that the row list is padded up to whole pages. Portrait holds 18 rows on the first page
// and 31 on each further one, giving 18, 49 and 80; landscape holds 10 and then 21, giving 10 and
// 31.
TEST(DanfePreviaItens, PaginasPreenchidas)
{
    struct Caso {
        int Linhas;
        bool Paisagem;
        int Total;
    };
    // The counts sit on both sides of each page limit: 18 rows stay 18, while 19 open a second
    // page and become 18 + 31 = 49. A full page must not gain an empty one after it.
    for (const Caso& c : {Caso{3, false, 18}, Caso{18, false, 18}, Caso{19, false, 49}, Caso{49, false, 49},
                          Caso{50, false, 80}, Caso{10, true, 10}, Caso{11, true, 31}, Caso{2, true, 10}}) {
        QList<TLinhaDanfe> linhas(c.Linhas);
        for (int i = 0; i < c.Linhas; ++i)
            linhas[i].Seq = i + 1;
        TDanfePreviaBO::PPreenchePaginasPrevia(linhas, c.Paisagem);
        EXPECT_EQ(linhas.size(), c.Total) << c.Linhas << (c.Paisagem ? " paisagem" : "");
        // Filler rows carry on the numbering, so 3 portrait rows end at Seq 18. The list is
        // changed in place.
        EXPECT_EQ(linhas.last().Seq, c.Total);
    }
}

// The operation is changed step by step and keeps its earlier settings, so the order of the checks
// matters.
TEST(DanfePreviaItens, RegrasDaOperacaoEDoCanhoto)
{
    TCdoperc op;
    EXPECT_EQ(TDanfePreviaBO::FFinalidadeNFe(op, false), QStringLiteral("1"));
    EXPECT_EQ(TDanfePreviaBO::FFinalidadeNFe(op, true), QStringLiteral("2"));
    op.SetAntecipaicmsarroz(QStringLiteral("S"));
    EXPECT_EQ(TDanfePreviaBO::FFinalidadeNFe(op, false), QStringLiteral("3"));
    EXPECT_EQ(TDanfePreviaBO::FTipoAjuste(op), QStringLiteral("4"));
    op.SetTpoperacao(QStringLiteral("A"));
    op.SetDevvenda(QStringLiteral("S"));
    // The rice ICMS switch is still on here, so this also shows that a sales return takes
    // precedence over it: 4, not 3.
    EXPECT_EQ(TDanfePreviaBO::FFinalidadeNFe(op, false), QStringLiteral("4"));

    // The answer is no here although the last two arguments are equal and SP is not in the empty
    // list, so neither fact is enough by itself.
    EXPECT_FALSE(TDanfePreviaBO::FGeraVeiculoTransporte(QStringLiteral("6102"), QStringLiteral("SP"), {}, {}, {}));
    // A CFOP starting with 7 gives yes even with the state listed and the last two arguments
    // different, the same pair that gives no for 5102 below.
    EXPECT_TRUE(TDanfePreviaBO::FGeraVeiculoTransporte(QStringLiteral("7101"), QStringLiteral("SP"), QStringLiteral("SP"), QStringLiteral("1"), QStringLiteral("2")));
    // For 5102 the state decides first: MG is outside the semicolon-separated list, so the answer
    // is yes. For the listed SP it depends on the last two arguments being equal, as the next two
    // checks show.
    EXPECT_TRUE(TDanfePreviaBO::FGeraVeiculoTransporte(QStringLiteral("5102"), QStringLiteral("MG"), QStringLiteral("SP;RJ"), QStringLiteral("1"), QStringLiteral("2")));
    EXPECT_FALSE(TDanfePreviaBO::FGeraVeiculoTransporte(QStringLiteral("5102"), QStringLiteral("SP"), QStringLiteral("SP;RJ"), QStringLiteral("1"), QStringLiteral("2")));
    EXPECT_TRUE(TDanfePreviaBO::FGeraVeiculoTransporte(QStringLiteral("5102"), QStringLiteral("SP"), QStringLiteral("SP;RJ"), QStringLiteral("1"), QStringLiteral("1")));

    QString t, t2;
    // Both strings are outputs. This sentence has 88 characters and stays whole in the first,
    // leaving the second empty.
    TDanfePreviaBO::PTextoRecebemos(QStringLiteral("LOJA"), false, t, t2);
    EXPECT_EQ(t, QStringLiteral("RECEBEMOS DE LOJA OS PRODUTOS E/OU SERVIÇOS CONSTANTES NA NOTA FISCAL ELETRÔNICA AO LADO"));
    EXPECT_TRUE(t2.isEmpty());
    const QString longo = QStringLiteral("COMERCIO DE FERRAGENS E MATERIAIS DE CONSTRUCAO MOVANTA");
    TDanfePreviaBO::PTextoRecebemos(longo, true, t, t2);
    // With the 55-character name the text up to "E/OU" takes 13 + 55 + 17 = 85 characters. Adding
    // " SERVIÇOS" would make 94, over the limit of 90, so the break falls before that word and the
    // space there is dropped.
    EXPECT_LE(t.size(), 90);
    EXPECT_EQ(t, QStringLiteral("RECEBEMOS DE ") + longo + QStringLiteral(" OS PRODUTOS E/OU"));
    EXPECT_EQ(t2, QStringLiteral("SERVIÇOS CONSTANTES NA NOTA FISCAL ELETRÔNICA AO LADO"));
}

// What the preview handed to the desktop, with the pages drawn on a PDF.
class ImpressaoPrevia : public IImpressaoDesenhada {
public:
    void Visualizar(const QString& Titulo, const Desenho& Paginas) override { registra(QStringLiteral("V"), Titulo, Paginas); }
    // The last two arguments are ignored; the record tells a direct print from a preview by its
    // first letter alone.
    void Imprimir(const QString& Titulo, const Desenho& Paginas, const QString&, bool) override
    {
        registra(QStringLiteral("I"), Titulo, Paginas);
    }
    // Calls in the order they came, as mode|title|pages, for example "V|DANFE|1".
    QStringList chamadas;

private:
    // Runs the drawing callback against a real PDF writer instead of just noting the call, so the
    // drawing code is exercised and the number it returns is recorded.
    void registra(const QString& Modo, const QString& Titulo, const Desenho& Paginas)
    {
        // Declared before the writer so that it is destroyed after it: the PDF is closed before
        // its folder is removed.
        QTemporaryDir pasta;
        QPdfWriter pdf(pasta.filePath(QStringLiteral("p.pdf")));
        chamadas << Modo + u'|' + Titulo + u'|' + QString::number(Paginas(pdf));
    }
};

// Gives each test a fresh sale and the database rows its header refers to. The parameter and
// session singletons outlive a test, so they are dropped on the way in and on the way out.
class DanfePreviaBanco : public TesteComConexao {
protected:
    ConexaoDosParametros parametros;
    VendaPrevia v;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                       "VALUES ('00010', 'SAO PAULO', 'SP', '3550308')");
        // An update, not an insert: it relies on branch 01 already being in the test database, and
        // would change nothing without an error if it were not.
        banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', RAZAOSOCIAL = 'LOJA TESTE LTDA', ESTADO = 'SP', "
                       "CODCIDADE = '00010', ENDERECO = 'RUA UM', NUMERO = '10', COMPLEMENTO = 'SALA 2', "
                       "BAIRRO = 'CENTRO', CEP = '01001000', TELEFONE = '1133334444', INSCEST = '111111111119' "
                       "WHERE CODEMPRESA = '01'");
        // Portrait is what makes the documents 18 rows long, and the last switch puts the
        // customer's code before the name, as in "00000001-CLIENTE A".
        banco.executar("INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT, DANFEPAISAGEM, MOSTRARCODCLIENTEDANFE) "
                       "VALUES ('01', '4.00', 'N', 1)");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, PESSOA_FJ, ESTADO, ENDERECO, NUMERO, BAIRRO, "
                       "CODCIDADE, CEP) VALUES ('00000001', 'CLIENTE A', '12345678909', 'F', 'SP', 'RUA DOIS', '20', "
                       "'VILA', '00010', '01002000')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, NOP, NOP2, DESCRICAO, TPOPERACAO, DEVVENDA, DEVCMP) "
                       "VALUES ('001', '5102', '', 'VENDA', '1', 'N', 'N')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, DEVVENDA, DEVCMP) "
                       "VALUES ('002', '1202', 'DEVOLUCAO', 'A', 'S', 'N')");
        // The two terms fall on either side of what the instalment boxes can show: 15 instalments
        // print as the term's description, 3 as placeholders.
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS) VALUES ('015', '15 VEZES', 15)");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS) VALUES ('003', '30/60/90', 3)");
        banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '61091000')");
        TSessao::destruirInstancia();
        // The branch is chosen after its row has been filled in, so nothing the session may read
        // at this point is out of date.
        TSessao::get()->DefineFilial(QStringLiteral("01"));
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
    }
};

TEST_F(DanfePreviaBanco, DocumentoComMarcasNoLugarDoNumeroEDaChave)
{
    // Quantities 1, 2 and 3 at 10 each give 10 + 20 + 30 = 60, the product total expected below.
    for (int i = 1; i <= 3; ++i)
        v.item(QStringLiteral("00000%1").arg(i), QStringLiteral("PRODUTO %1").arg(i), i, 10);
    v.venda.vCabecalho->SetCodprazo(QStringLiteral("000"));
    v.venda.vCabecalho->SetTipofrete(QStringLiteral("2"));
    v.venda.vCabecalho->SetFrete(5);
    // Set by hand to match 60 of products + 5 of freight; nothing in this test computes it.
    v.venda.TotalNF = 65;
    const TDocumentoDanfe d = TDanfePreviaBO::FMontaDocumento(cn.get(), v.venda);
    EXPECT_EQ(d.Projeto.Projeto, QStringLiteral("DanfeSemVlrFiscalReduzido"));
    EXPECT_EQ(d.Linhas.size(), 18);
    EXPECT_EQ(d.Linhas[0].Ncm, QStringLiteral("61091000"));
    const TParametrosDanfe& p = d.Parametros;
    // One more than the 18 padded rows, not the 3 items of the sale.
    EXPECT_EQ(p.value(QStringLiteral("QtdProd")), QStringLiteral("19"));
    EXPECT_EQ(p.value(QStringLiteral("NroNfe")), QStringLiteral("XXX.XXX.XXXXX"));
    // The invoice has no number or key yet, so marks fill their places at full width; 44 is the
    // length of an NF-e access key.
    EXPECT_EQ(p.value(QStringLiteral("ChaveAcesso")), QString(44, u'X'));
    EXPECT_EQ(p.value(QStringLiteral("CodBarra")), QString(13, u'X'));
    EXPECT_EQ(p.value(QStringLiteral("ChaveConting")), QString(40, u'X'));
    EXPECT_EQ(p.value(QStringLiteral("SerieNfe")), QStringLiteral("1"));
    const QString endereco = p.value(QStringLiteral("EndEmitente"));
    // Lines are separated by a bare carriage return. The check stops at the phone label and
    // resumes at the postal code, leaving the phone's format open.
    EXPECT_TRUE(endereco.startsWith(
        QStringLiteral("Endereço: RUA UM 10 SALA 2\rBairro: CENTRO\rCidade: SAO PAULO - UF: SP\rFone: ")));
    EXPECT_TRUE(endereco.endsWith(QStringLiteral(" - CEP: 01.001-000")));
    EXPECT_EQ(p.value(QStringLiteral("CNPJ")), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(p.value(QStringLiteral("NatOp")), QStringLiteral("5102 VENDA"));
    EXPECT_EQ(p.value(QStringLiteral("destxNome")), QStringLiteral("00000001-CLIENTE A"));
    EXPECT_EQ(p.value(QStringLiteral("destCNPJ")), QStringLiteral("123.456.789-09"));
    // The spaces count: one stands before the comma and one ends the text. The customer row sets
    // no complement.
    EXPECT_EQ(p.value(QStringLiteral("destEnder")), QStringLiteral("RUA DOIS , 20 "));
    EXPECT_EQ(p.value(QStringLiteral("destxMun")), QStringLiteral("SAO PAULO"));
    // SetUp creates no term 000; it prints as a cash sale with an empty due date.
    EXPECT_EQ(p.value(QStringLiteral("indPag0")), QStringLiteral("A VISTA"));
    EXPECT_TRUE(p.value(QStringLiteral("Venc0")).isEmpty());
    EXPECT_EQ(p.value(QStringLiteral("VProd")), QStringLiteral("60,00"));
    EXPECT_EQ(p.value(QStringLiteral("VFrete")), QStringLiteral("5,00"));
    EXPECT_EQ(p.value(QStringLiteral("VNF")), QStringLiteral("65,00"));
    // The sale's freight code is not the printed one: 2 prints as 1, and 7 prints as 9 in the last
    // test.
    EXPECT_EQ(p.value(QStringLiteral("modFrete")), QStringLiteral("1 - Destinatário"));
    EXPECT_EQ(p.value(QStringLiteral("qvol")), QStringLiteral("0"));
    EXPECT_EQ(p.value(QStringLiteral("pesob")), QStringLiteral("0,00"));
    EXPECT_EQ(p.value(QStringLiteral("TpNF")), QStringLiteral("1"));
    EXPECT_EQ(p.value(QStringLiteral("Canc")), QStringLiteral("S"));

    // The page: the placeholders as text, no bar code, the mark across it.
    const QString pagina = descricaoPaginasDanfe(TDesenhoDanfe::FPaginas(d));
    EXPECT_EQ(pagina.count(QStringLiteral("pagina ")), 1);
    EXPECT_FALSE(pagina.contains(QStringLiteral("barras ")));
    EXPECT_TRUE(pagina.contains(QString(13, u'X')));
    EXPECT_TRUE(pagina.contains(QStringLiteral("SEM VALOR FISCAL")));
    // The parameter Canc is "S" in this same document, yet the page must show the no-fiscal-value
    // mark and not the cancelled one.
    EXPECT_FALSE(pagina.contains(QStringLiteral("CANCELADA")));
}

TEST_F(DanfePreviaBanco, SeriesSubgradesEIrrfRetidoNaDescricaoENosDadosAdicionais)
{
    banco.executar("INSERT INTO PARAMSPED (CODEMPRESA, SPEDDETALHAMENTODEGRADE) VALUES ('01', 'S')");
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, TIPODIVISAO, DESCSUBGRADE) VALUES ('01', 1, 'AZUL')");
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, TIPODIVISAO, DESCSUBGRADE) VALUES ('02', 2, 'GRANDE')");
    // A decoy: code 01 exists in both divisions. Grade 0102 means 01 in division 1 and 02 in
    // division 2, so a lookup that ignored the division could print ERRADA.
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, TIPODIVISAO, DESCSUBGRADE) VALUES ('01', 2, 'ERRADA')");
    banco.executar("UPDATE PARANF SET EXIBEIRRFCOMODESCONTODANFE = 1");
    // Covers a PARANF with no rows, where the update above changes nothing. RDB$DATABASE has a
    // single row in Firebird, so at most one row is added.
    banco.executar("INSERT INTO PARANF (EXIBEIRRFCOMODESCONTODANFE) SELECT 1 FROM RDB$DATABASE "
                   "WHERE NOT EXISTS (SELECT 1 FROM PARANF)");
    // The reservation's order type, order number and item id match the header and the item set
    // below; change them together or the serial numbers may no longer be found.
    for (const char* serie : {"SN-1", "SN-2"})
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, MOVATUAL, TIPODOCRESERVA, DOCTORESERVA, ID_ITEM_RESERVA) VALUES "
                                      "('%1', '000001', '01', '01', '0000000001', '00000001', 'S', '1', '000123', 1)")
                           .arg(QLatin1String(serie)));
    v.venda.vCabecalho->SetTipopedido(QStringLiteral("1"));
    v.venda.vCabecalho->SetCodpedido(QStringLiteral("000123"));
    TItem& item = v.item(QStringLiteral("000001"), QStringLiteral("CAMISA"), 1, 100);
    item.SetIdItem(1);
    item.SetCodGrade(QStringLiteral("0102"));
    item.GetProduto()->SetControleserie(QStringLiteral("S"));
    item.GetImpostos()->GetIRRF()->SetValor(1234.5);
    const TDocumentoDanfe d = TDanfePreviaBO::FMontaDocumento(cn.get(), v.venda);
    // The document is padded to a full page, so blank filler rows are skipped before the wrapped
    // description is joined again.
    QStringList descricao;
    for (const TLinhaDanfe& l : d.Linhas)
        if (!l.xProd.trimmed().isEmpty())
            descricao << l.xProd.trimmed();
    EXPECT_EQ(descricao.join(u' '), QStringLiteral("CAMISA No.Serie(s) - SN-1 / SN-2 AZUL GRANDE"));
    EXPECT_TRUE(d.Parametros.value(QStringLiteral("infAdic"))
                    .endsWith(QStringLiteral("; R$ 1.234,50 incluído no campo de desconto é referente ao Imposto de "
                                             "Renda Retido na Fonte.")))
        << d.Parametros.value(QStringLiteral("infAdic")).toStdString();
    banco.executar("UPDATE PARANF SET EXIBEIRRFCOMODESCONTODANFE = 0");
    // The parameters are cached in the singleton; dropping it makes the next document read the
    // switch just changed.
    TParametrosBO::destruirInstancia();
    EXPECT_FALSE(TDanfePreviaBO::FMontaDocumento(cn.get(), v.venda)
                     .Parametros.value(QStringLiteral("infAdic"))
                     .contains(QStringLiteral("Imposto de Renda")));
}

TEST_F(DanfePreviaBanco, PrazosDevolucaoEImpressao)
{
    v.item(QStringLiteral("000001"), QStringLiteral("PRODUTO"), 1, 10);
    // Venc11 is the twelfth box, as the boxes count from zero. Three instalments still fill it
    // with marks, so the placeholders do not follow the number of instalments.
    struct Caso {
        const char* Prazo;
        const char* IndPag0;
        const char* Venc11;
    };
    for (const Caso& c : {Caso{"015", "15 VEZES", ""}, Caso{"003", "XXXXXXXX", "XXXXXXXX"}}) {
        v.venda.vCabecalho->SetCodprazo(QLatin1String(c.Prazo));
        const TParametrosDanfe p = TDanfePreviaBO::FMontaDocumento(cn.get(), v.venda).Parametros;
        EXPECT_EQ(p.value(QStringLiteral("indPag0")), QLatin1String(c.IndPag0)) << c.Prazo;
        EXPECT_EQ(p.value(QStringLiteral("Venc11")), QLatin1String(c.Venc11)) << c.Prazo;
    }
    // Operation 002 is the return written by SetUp; it turns TpNF from the sale's 1 into 0.
    v.venda.vCabecalho->SetCodoper(QStringLiteral("002"));
    v.venda.vCabecalho->SetTipofrete(QStringLiteral("7"));
    TParametrosDanfe p = TDanfePreviaBO::FMontaDocumento(cn.get(), v.venda).Parametros;
    EXPECT_EQ(p.value(QStringLiteral("TpNF")), QStringLiteral("0"));
    EXPECT_EQ(p.value(QStringLiteral("modFrete")), QStringLiteral("9 - Sem Frete"));

    // Previewed, or printed at once by the branch's switch.
    ImpressaoPrevia saida;
    // Puts the recorder in place of the desktop's print while this object lives. It needs a name,
    // since a temporary would end at once, and it comes after saida so that it is released first.
    const Registro<IImpressaoDesenhada>::Substituicao registro(&saida);
    TDanfePreviaBO::VisualizarDanfe(cn.get(), v.venda);
    banco.executar("UPDATE PARANFE SET IMPDANFEDIRETO = 'S'");
    TParametrosBO::destruirInstancia();
    TDanfePreviaBO::VisualizarDanfe(cn.get(), v.venda);
    // The order proves the switch: the first call previewed, the second printed directly, one page
    // each.
    EXPECT_EQ(saida.chamadas, (QStringList{QStringLiteral("V|DANFE|1"), QStringLiteral("I|DANFE|1")}));
}

}  // namespace

}  // namespace teste_nfe_danfe_danfe_previa_test
