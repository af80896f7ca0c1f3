// The copy of an imported coupon or pre-sale into a new invoice order.
#include "invoicing/entrydialogs/imports/gera_nfe_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entrydialogs/imports/consulta_parceiro_tributario.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido_dao.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "core/db/condicao_sql.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "refdata/fiscal/cst_cfop_dao.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_imports_gera_nfe_bo_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Branch "01" in SP outside Simples Nacional, the customer "00000001" in SP,
// the coupon operation "029" (CFOPs 5929 and 6929) and the sale operation
// "007" (5102), products 000123 and 000456 taxed in full (CST "000", linked
// to 5102 and 5929), and the coupon 01000123 of PDV 01 with one item of each.
class GeraNFeTeste : public TesteComBanco {
protected:
    ConexaoDosParametros parametros;
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};

    void SetUp() override
    {
        ValoresLogin().DataMovimento = u"19/12/2026"_s;
        banco.executar(u"UPDATE PARACAD SET USARLOG = 'N'"_s);
        banco.executar(u"UPDATE FILIAIS SET CODEMPRESA = '01', ESTADO = 'SP', REGIMETRIBUTARIO = 'N'"_s);
        // UPDATE OR INSERT serves rows that the test database may already hold: it changes the
        // matching one or adds it, where a plain INSERT would fail on a duplicate key.
        banco.executar(u"UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', '3') MATCHING (CODEMPRESA)"_s);
        banco.executar(u"UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18) MATCHING (ESTADO)"_s);
        banco.executar(u"UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CIDADE', 'SP') "
                       "MATCHING (CODCIDADE)"_s);
        banco.executar(u"UPDATE FILIAIS SET CODCIDADE = '00001'"_s);
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, ESTADO, ESTADOENT, TIPOCLIENTE, PESSOA_FJ, "
                       "CODCIDADE) VALUES ('00000001', 'MARIA', 'S', 'SP', 'SP', '1', 'F', '00001')"_s);
        // NOP holds a list of CFOPs parted by blanks; 5929 is for a customer in the branch's
        // state, 6929 for one outside.
        operacao(u"029"_s, u"5929 6929"_s);
        operacao(u"007"_s, u"5102"_s);
        banco.executar(u"UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000') MATCHING (CODTRIBUT)"_s);
        banco.executar(u"INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5102')"_s);
        banco.executar(u"INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5929')"_s);
        produto(u"000123"_s, u"000"_s);
        produto(u"000456"_s, u"000"_s);
        // Items are numbered in list order: 000123 becomes item 1 and 000456 item 2, which the
        // returned item of a later test refers to.
        pedido(u"56"_s, u"01000123"_s, {{u"000123"_s, 2}, {u"000456"_s, 1}});
        // The next code drawn is then 121, which a test expects as 00000121.
        banco.executar(u"SET GENERATOR G_CODPEDIDO TO 120"_s);
        TSessao::getInstancia()->DefineFilial(u"01"_s);
        // The access session registers itself; the rest asks the test's.
        Registro<ISessaoAtual>::registrar(&sessao);
    }
    // These objects outlive a test and hold what they were built with, such as the connection
    // given to TGeraNFeBO, so they are destroyed for the next test to build its own. The login
    // values are global too and go back to their defaults.
    void TearDown() override
    {
        TGeraNFeBO::destruirInstancia();
        TImpostoBO::destruirInstancia();
        TParceiroTributarioBO::destruirInstancia();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
    }

    // The defaults pass the import checks: type 2 and no stock update. A test that needs a refused
    // operation changes one of these columns afterwards. NOP2 is a second CFOP list and may be
    // empty.
    void operacao(const QString& Codigo, const QString& Nop, const QString& Nop2 = {})
    {
        banco.executar(u"UPDATE OR INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, NOP2, ATIVO, ATUALEST, "
                       "ICMS) VALUES ('%1', 'OPERACAO', '2', '%2', '%3', 'S', 'N', 'S') MATCHING (CODOPER)"_s
                           .arg(Codigo, Nop, Nop2));
    }
    // Extra adds one column, written as COLUMN=value with the value's own quotes:
    // CFOPDENTROUF='5405' puts CFOPDENTROUF at the end of the column list and '5405' at the end of
    // the values. Empty adds nothing.
    void produto(const QString& Codigo, const QString& Cst, const QString& Extra = {})
    {
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, UNIDADESAIDA, PRECO, CODTRIBUT00%3) "
                       "VALUES ('%1', 'PRODUTO %1', 'S', 'R', 'UN', 10, '%2'%4)"_s
                           .arg(Codigo, Cst, Extra.isEmpty() ? QString() : Extra.section(u'=', 0, 0).prepend(u", "_s),
                                Extra.isEmpty() ? QString() : Extra.section(u'=', 1).prepend(u", "_s)));
        banco.executar(u"INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('%1')"_s.arg(Codigo));
    }
    // Writes an order in status 01, the state that a refused or failed import must leave. Items
    // take 1, 2, 3 as both SEQUENCIA and ID_ITEM, so one product may appear twice, and carry PIS
    // 01 at 1.65, values that a copy can be seen to clear.
    void pedido(const QString& Tipo, const QString& Codigo, const QList<QPair<QString, double>>& Itens)
    {
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO, "
                       "STATUSPEDIDO) VALUES ('01', '%1', '%2', '00000001', '007', 'S', '01')"_s.arg(Tipo, Codigo));
        int id = 0;
        for (const auto& [prod, qtde] : Itens) {
            ++id;
            banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                           "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, CODTRIBUT, CSTPIS, ALIQPIS, UNIDADESAIDA, "
                           "CANCELADO) VALUES ('01', '%1', '%2', '00000001', '%3', '0000', %4, %4, %5, 10, '000', '01', "
                           "1.65, 'UN', 'N')"_s.arg(Tipo, Codigo, prod)
                               .arg(id)
                               .arg(qtde));
        }
    }
    TSQLConnection* cn() { return TConexao::get()->GetConexao(); }
    std::unique_ptr<TPedidoc> documento(const QString& Tipo, const QString& Codigo)
    {
        return TPedidocDaoImpl(cn()).RetornaPedido(u"01"_s, Tipo, Codigo, true);
    }
    // The caller owns the result. In calls such as *op(...) the temporary lives until the call
    // ends, long enough for the reference but not for it to be kept.
    std::unique_ptr<TCdoperc> op(const QString& Codigo) { return TCdopercDaoImpl(cn()).BuscaPorCodigo(Codigo); }
    TGeraNFeBO* bo() { return TGeraNFeBO::getInstancia(cn()); }
    int contar(const QString& Sql) const { return banco.valor(Sql).toInt(); }
    // Sums the order headers and items of type 51 and the BAIXANF rows. None of the counts can be
    // negative, so zero means that all three are empty.
    int linhasNovas() const
    {
        return contar(u"SELECT COUNT(*) FROM PEDIDOC WHERE TIPOPEDIDO = '51'"_s) +
               contar(u"SELECT COUNT(*) FROM PEDIDOI WHERE TIPOPEDIDO = '51'"_s) +
               contar(u"SELECT COUNT(*) FROM BAIXANF"_s);
    }
    QString statusCupom() const
    {
        return banco.valor(u"SELECT STATUSPEDIDO FROM PEDIDOC WHERE TIPOPEDIDO = '56'"_s).toString();
    }
};

TEST_F(GeraNFeTeste, OperacoesRecusadasAntesDeQualquerEscrita)
{
    // Each of the three breaks the rules in its own way: 100 updates stock, 101 is of type C, and
    // 102 updates stock and has neither 5929 nor 6929.
    operacao(u"100"_s, u"5929"_s);
    banco.executar(u"UPDATE CDOPERC SET ATUALEST = 'S' WHERE CODOPER = '100'"_s);
    operacao(u"101"_s, u"5929"_s);
    banco.executar(u"UPDATE CDOPERC SET TPOPERACAO = 'C' WHERE CODOPER = '101'"_s);
    operacao(u"102"_s, u"5102 6102"_s);
    banco.executar(u"UPDATE CDOPERC SET ATUALEST = 'S' WHERE CODOPER = '102'"_s);
    enum Tipo { NFCe, SAT, Cupom };
    struct Caso {
        Tipo tipo;
        QString oper, texto;
    };
    // The messages are compared to the character, line breaks included: a lone carriage return in
    // this shared ending, a carriage return and line feed in the CFOP message.
    const QString estoque = u", escolha um tipo de operação que não seja de devolução e\rnão atualize o estoque pois, "
                            "do contrário, estas informações poderiam ficar duplicadas."_s;
    // 102 breaks both the CFOP and the stock rule and gets the CFOP message, so for coupons the
    // CFOP is checked first. 100 has 5929 and falls to the stock rule.
    const QList<Caso> casos = {
        {NFCe, u"100"_s, u"O tipo de operação não é válido para importação de NFC-e.\rPara importar uma NFC-e"_s + estoque},
        {NFCe, u"101"_s, u"Este tipo de operação não pode importar NFC-e."_s},
        {SAT, u"100"_s, u"O tipo de operação não é válido para importação de SAT.\rPara importar um SAT"_s + estoque},
        {SAT, u"101"_s, u"Este tipo de operação não pode importar SAT."_s},
        {Cupom, u"102"_s,
         u"Para gerar nota fiscal de cupom fiscal o tipo de operação deve\r\npossuir o CFOP 5929 ou 6929."_s},
        {Cupom, u"100"_s,
         u"O tipo de operação não é válido para importação de cupons fiscais.\rPara importar um cupom"_s + estoque},
        {Cupom, u"101"_s, u"Este tipo de operação não pode importar cupons."_s},
    };
    for (const Caso& c : casos) {
        auto cupom = documento(u"56"_s, u"01000123"_s);
        auto o = op(c.oper);
        // Stays empty when nothing is thrown, which then differs from the expected message.
        QString texto;
        try {
            if (c.tipo == NFCe)
                bo()->ImportarNFCe(*o, *cupom);
            else if (c.tipo == SAT)
                bo()->ImportarSAT(*o, *cupom);
            else
                bo()->ImportarCupomFiscal(*o, *cupom);
        } catch (const std::exception& e) {
            texto = MensagemDe(e);
        }
        EXPECT_EQ(texto, c.texto) << c.oper.toStdString();
    }
    EXPECT_EQ(linhasNovas(), 0);
    EXPECT_EQ(statusCupom(), u"01"_s);
}

TEST_F(GeraNFeTeste, CupomCopiadoComDespesasDevolucaoEStatus)
{
    // The surcharge of 10 joins the expenses of 5 in the new order, which has 15 and no surcharge;
    // the negative discounts become zero.
    banco.executar(u"UPDATE PEDIDOC SET VLRACRESCIMO = 10, OUTRASDESPESAS = 5, DESCONTOVLR = -3, DESCONTOPERC = -1 "
                   "WHERE TIPOPEDIDO = '56'"_s);
    // The whole of 000456 came back; 000123 is kept.
    banco.executar(u"INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, "
                   "ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, "
                   "QUANTIDADE) VALUES ('01', '51', '00000099', '000456', '0000', 1, 1, '01', 'E', '000123', "
                   "'0001', 'CF', 2, 1)"_s);
    auto cupom = documento(u"56"_s, u"01000123"_s);
    // Item 2 was sold as one unit and one unit was returned, so nothing of it is left to invoice.
    // The return row names the coupon by number 000123 and PDV 0001, where the order code 01000123
    // holds both.
    const auto novo = bo()->ImportarCupomFiscal(*op(u"029"_s), *cupom);
    ASSERT_TRUE(novo);
    EXPECT_EQ(novo->GetCodpedido(), u"00000121"_s);
    EXPECT_EQ(novo->GetTipopedido(), u"51"_s);
    EXPECT_DOUBLE_EQ(novo->GetOutrasdespesas(), 15.0);
    EXPECT_DOUBLE_EQ(novo->GetVlracrescimo(), 0.0);
    EXPECT_DOUBLE_EQ(novo->GetDescontovlr(), 0.0);
    EXPECT_DOUBLE_EQ(novo->GetDescontoperc(), 0.0);
    EXPECT_EQ(novo->GetCodpedidoimportado(), u"01000123"_s);
    // The return does not stop the import; the notice is kept in the business object and read
    // after it.
    EXPECT_EQ(bo()->RetornaMensagensPagamento(),
              u"O cupom importado possui itens devolvidos, será necessário ajustar as formas de pagamento."_s);
    EXPECT_EQ(statusCupom(), u"02"_s);
    EXPECT_EQ(banco.valor(u"SELECT OUTRASDESPESAS FROM PEDIDOC WHERE TIPOPEDIDO = '51'"_s).toDouble(), 15.0);
    // One item: the returned product is dropped; a coupon's PIS is cleared
    // under a 5929 operation.
    EXPECT_EQ(banco.valor(u"SELECT LIST(CODPROD || ':' || ID_ITEM || ':' || CFOP || ':' || COALESCE(CSTPIS, '') || "
                          "':' || CAST(ALIQPIS AS NUMERIC(9, 2))) FROM PEDIDOI WHERE TIPOPEDIDO = '51'"_s)
                  .toString(),
              u"000123:1:5929::0.00"_s);
}

TEST_F(GeraNFeTeste, FalhaNoTerceiroItemDesfazTudo)
{
    produto(u"000789"_s, u"000"_s);
    pedido(u"55"_s, u"00000300"_s, {{u"000123"_s, 1}, {u"000456"_s, 1}, {u"000789"_s, 1}});
    // Gives the pre-sale a kit as well, so that a kit row left behind by the undone import would
    // be noticed.
    banco.executar(u"INSERT INTO DOCUMENTOKIT (CODEMPRESA, TIPODOCTO, CODDOCTO, IDSEQKIT, ID_KIT, QUANTIDADE) "
                   "VALUES ('01', '55', '00000300', 1, 1, 1)"_s);
    banco.executar(u"CREATE EXCEPTION E_TESTE_IMPORTACAO 'falha do teste'"_s);
    // Fails on the new order's copy of the third product alone. The pre-sale above is type 55 and
    // is not touched, and the first two items can be written before the failure, so the rollback
    // has something to undo.
    banco.executar(u"CREATE TRIGGER T_TESTE_IMPORTACAO FOR PEDIDOI BEFORE INSERT AS BEGIN IF (NEW.TIPOPEDIDO = '51' "
                   "AND NEW.CODPROD = '000789') THEN EXCEPTION E_TESTE_IMPORTACAO; END"_s);
    auto preVenda = documento(u"55"_s, u"00000300"_s);
    EXPECT_THROW(bo()->ImportarDocumento(*op(u"007"_s), *preVenda, false, u"00000200"_s), std::exception);
    EXPECT_EQ(linhasNovas(), 0);
    EXPECT_EQ(contar(u"SELECT COUNT(*) FROM DOCUMENTOKIT WHERE TIPODOCTO = '51'"_s), 0);
    EXPECT_EQ(banco.valor(u"SELECT STATUSPEDIDO FROM PEDIDOC WHERE TIPOPEDIDO = '55'"_s).toString(), u"01"_s);
}

TEST_F(GeraNFeTeste, KitDeDoisItensBaixadoUmaVezECodigoMantido)
{
    pedido(u"55"_s, u"00000300"_s, {{u"000123"_s, 1}, {u"000123"_s, 2}});
    // 000123 is a component of the two kits of the pre-sale.
    for (const char* kit : {"000901", "000902"})
        banco.executar(u"INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, "
                       "PRECOUNIT) VALUES ('01', '55', '00000300', '%1', '000123', 2, 15.5)"_s.arg(QLatin1String(kit)));
    auto preVenda = documento(u"55"_s, u"00000300"_s);
    const auto novo = bo()->ImportarDocumento(*op(u"007"_s), *preVenda, false, u"00000200"_s);
    ASSERT_TRUE(novo);
    // A code passed in is used as it is, where the coupon import above drew 121 from the
    // generator.
    EXPECT_EQ(novo->GetCodpedido(), u"00000200"_s);
    EXPECT_EQ(contar(u"SELECT COUNT(*) FROM PEDIDOI WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '00000200'"_s), 2);
    // Two items of one product and two kits would make four rows if the write-off ran per item;
    // one per kit is expected. Quantity 2 and price 15.5 come from PEDIDOIKIT, and the missing
    // cost and lot show as 0.00 and an empty text. The inner ORDER BY gives LIST its order.
    EXPECT_EQ(banco.valor(u"SELECT LIST(CODKIT || ':' || CAST(QUANTIDADE AS NUMERIC(9, 2)) || ':' || "
                          "CAST(PRECOVENDA AS NUMERIC(9, 2)) || ':' || CAST(COALESCE(PRECOCUSTO, 0) AS NUMERIC(9, 2)) || "
                          "':' || COALESCE(LOTE, '')) FROM (SELECT * FROM BAIXANF WHERE CODPEDIDO = '00000200' AND "
                          "CODPROD = '000123' ORDER BY CODKIT)"_s)
                  .toString(),
              u"000901:2.00:15.50:0.00:,000902:2.00:15.50:0.00:"_s);
}

// Branch in Simples Nacional: CST "000" becomes "041" without ICMS, "060"
// stays; the NF-e regime "2" (excess of gross revenue) leaves both.
TEST_F(GeraNFeTeste, SimplesNacionalForca041)
{
    banco.executar(u"UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('060') MATCHING (CODTRIBUT)"_s);
    banco.executar(u"UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('041') MATCHING (CODTRIBUT)"_s);
    // 060 gets a link to 5102; 041 gets none, so the CFOP of a forced item cannot come from 041
    // itself.
    banco.executar(u"INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('060', '5102')"_s);
    produto(u"000600"_s, u"060"_s);
    banco.executar(u"UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S'"_s);
    // A negative aliq means that the rate, base and message are not checked for that case.
    struct Caso {
        QString crt, prod, cst;
        double aliq;
    };
    const QList<Caso> casos = {
        {u"1"_s, u"000123"_s, u"041"_s, 0},
        {u"1"_s, u"000600"_s, u"060"_s, -1},
        {u"2"_s, u"000123"_s, u"000"_s, -1},
    };
    for (const Caso& c : casos) {
        banco.executar(u"UPDATE PARANFE SET CODREGTRIBUT = '%1'"_s.arg(c.crt));
        // Both may keep what they read earlier, so without this the second and third cases could
        // still run under the regime of the first.
        TParametrosBO::destruirInstancia();
        TImpostoBO::destruirInstancia();
        TPedidoc novo;
        novo.SetCliente(documento(u"56"_s, u"01000123"_s)->GetCliente());
        novo.SetFilial(documento(u"56"_s, u"01000123"_s)->GetFilial());
        novo.SetCdoperc(std::shared_ptr<TCdoperc>(op(u"007"_s)));
        novo.SetCodoper(u"007"_s);
        novo.SetCodempresa(u"01"_s);
        novo.SetCodcliente(u"00000001"_s);
        TPedidoi item;
        item.SetCodprod(c.prod);
        item.SetProduto(documento(u"56"_s, u"01000123"_s)->GetItens()->GetItem(0)->GetProduto());
        if (c.prod != u"000123"_s)
            item.SetProduto(std::shared_ptr<TProduto>(TProdutoDaoImpl(cn()).RetornaProduto(c.prod, u"01"_s)));
        item.SetQuantidade(1);
        item.SetPrecounit(10);
        item.SetUnidadesaida(u"UN"_s);
        bo()->CalculaTributacaoItem(novo, item);
        EXPECT_EQ(item.GetCodtribut(), c.cst) << c.crt.toStdString() << c.prod.toStdString();
        if (c.aliq >= 0) {
            EXPECT_EQ(item.GetAliqicm(), c.aliq);
            EXPECT_EQ(item.GetBaseicm(), 0);
            EXPECT_TRUE(item.GetMensagemtrib().isEmpty());
        }
        // The CFOP of an item forced to 041 follows its product's CST links.
        EXPECT_TRUE(bo()->DefineCfopItem(*op(u"007"_s), item));
        EXPECT_EQ(item.GetCfop(), u"5102"_s);
    }
}

TEST_F(GeraNFeTeste, CfopDoItem)
{
    banco.executar(u"UPDATE PARANF SET IMPORTACFOPORCPDV = 'S'"_s);
    // 5405 is in the operation's second list, so what rejects it in the second case is the missing
    // link to CST 000 and not the operation.
    operacao(u"200"_s, u"5102 6102"_s, u"5405 6404"_s);
    produto(u"000540"_s, u"000"_s, u"CFOPDENTROUF='5405'"_s);
    // 5933 is in neither of the operation's lists nor in the product or the CST links, so the CFOP
    // found afterwards tells who decided: 5933 the item, 5405 the product, 5102 the links. Perfil
    // 0 stands for no profile.
    const auto item = [&](int Perfil) {
        TPedidoi i;
        i.SetCodprod(u"000540"_s);
        i.SetProduto(std::shared_ptr<TProduto>(TProdutoDaoImpl(cn()).RetornaProduto(u"000540"_s, u"01"_s)));
        i.SetCodtribut(u"000"_s);
        i.SetId_PerfilImposto_Tributacao(Perfil);
        i.SetCfop(u"5933"_s);
        return i;
    };
    // A profile's CFOP stays.
    TPedidoi comPerfil = item(5);
    // In these three calls the result is true where the CST links supplied the CFOP and false
    // where the item's or the product's stood.
    EXPECT_FALSE(bo()->DefineCfopItem(*op(u"200"_s), comPerfil));
    EXPECT_EQ(comPerfil.GetCfop(), u"5933"_s);
    // The product's 5405, unlinked, gives way to the CST links (5102).
    TPedidoi semVinculo = item(0);
    EXPECT_TRUE(bo()->DefineCfopItem(*op(u"200"_s), semVinculo));
    EXPECT_EQ(semVinculo.GetCfop(), u"5102"_s);
    // Linked, it stays.
    banco.executar(u"INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5405')"_s);
    // Drops the links already read, or the new one might go unseen.
    TImpostoBO::destruirInstancia();
    TPedidoi vinculado = item(0);
    EXPECT_FALSE(bo()->DefineCfopItem(*op(u"200"_s), vinculado));
    EXPECT_EQ(vinculado.GetCfop(), u"5405"_s);
}

// A CST without links to the operation's CFOPs: the user is asked before
// anything is written; declining ends the import with nothing written,
// agreeing writes the links and the import goes on with the first CFOP.
TEST_F(GeraNFeTeste, VinculoCstCfopPerguntadoAntesDaGravacao)
{
    banco.executar(u"UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('020') MATCHING (CODTRIBUT)"_s);
    produto(u"000200"_s, u"020"_s);
    // Just item 2 moves to the unlinked CST; 000123 keeps its link to 5102.
    banco.executar(u"UPDATE PEDIDOI SET CODPROD = '000200', CODTRIBUT = '020' WHERE CODPROD = '000456'"_s);
    {
        DialogosRoteirizados dialogos;
        dialogos.responder(false);
        auto cupom = documento(u"56"_s, u"01000123"_s);
        // Declining is a normal outcome: an empty pointer comes back and nothing is thrown.
        EXPECT_FALSE(bo()->ImportarNFCe(*op(u"007"_s), *cupom));
        EXPECT_EQ(linhasNovas(), 0);
        EXPECT_EQ(statusCupom(), u"01"_s);
    }
    // Registered before the agreeing run, which has to write the links; the declined run did
    // without it.
    RegistrarVinculosCSTCFOP();
    DialogosRoteirizados dialogos;
    dialogos.responder(true);
    auto cupom = documento(u"56"_s, u"01000123"_s);
    const auto novo = bo()->ImportarNFCe(*op(u"007"_s), *cupom);
    ASSERT_TRUE(novo);
    EXPECT_EQ(banco.valor(u"SELECT CFOP FROM PEDIDOI WHERE TIPOPEDIDO = '51' AND CODPROD = '000200'"_s).toString(),
              u"5102"_s);
    EXPECT_EQ(contar(u"SELECT COUNT(*) FROM CST_CFOP WHERE CODTRIBUT = '020'"_s), 1);
}

// Stands in for the partner's tax service: it accepts whatever it is asked, answers with fixed
// rates and keeps the last recipient for the test to examine.
class ParceiroFalso : public IConsultaParceiroTributario {
public:
    TDestinatarioParceiroTributario recebido;
    TTributacaoParceiro PConsultaPerfilImposto(const TDestinatarioParceiroTributario& Destinatario, const QStringList&,
                                               bool, const QString&) override
    {
        recebido = Destinatario;
        TTributacaoParceiro t;
        // Three different rates, 18, 2 and 1, so that a swap between the columns would show.
        t.Sucesso = true;
        t.CFOP = u"5102"_s;
        t.CST = u"000"_s;
        t.AliquotaICMS = 18;
        t.AliquotaFCP = 2;
        t.AliquotaFCPST = 1;
        return t;
    }
};

TEST_F(GeraNFeTeste, TributacaoDoParceiro)
{
    // This row makes the branch depend on the partner for its taxes, which is why the same kind of
    // import that passes elsewhere throws here without a client.
    banco.executar(u"INSERT INTO PARCEIROTRIBUTARIO (CODEMPRESA, CODIGO_PARCEIRO_TRIBUTARIO) VALUES ('01', 1)"_s);
    {
        // No partner client: nothing written.
        auto cupom = documento(u"56"_s, u"01000123"_s);
        EXPECT_THROW(bo()->ImportarNFCe(*op(u"007"_s), *cupom), std::exception);
        EXPECT_EQ(linhasNovas(), 0);
    }
    // Declared before the substitution and so destroyed after it: the object outlives the
    // registration that points to it.
    ParceiroFalso parceiro;
    Registro<IConsultaParceiroTributario>::Substituicao registro(&parceiro);
    auto cupom = documento(u"56"_s, u"01000123"_s);
    ASSERT_TRUE(bo()->ImportarNFCe(*op(u"007"_s), *cupom));
    // The partner is asked with the CFOP already chosen from operation 007 and with SP listed
    // once, though branch and customer are both there.
    EXPECT_EQ(parceiro.recebido.cfop, u"5102"_s);
    EXPECT_EQ(parceiro.recebido.ufs, QStringList{u"SP"_s});
    EXPECT_EQ(banco.valor(u"SELECT LIST(CAST(ALIQFCP AS NUMERIC(9, 2)) || ':' || CAST(ALIQFCPST AS NUMERIC(9, 2)) || ':' || "
                          "TRIBUTACAOATUALIZADA || ':' || CFOP) "
                          "FROM PEDIDOI WHERE TIPOPEDIDO = '51' AND CODPROD = '000123'"_s)
                  .toString(),
              u"2.00:1.00:1:5102"_s);
}

class TabelasDoItemTeste : public TesteComConexao {};

TEST_F(TabelasDoItemTeste, LeiturasEGravacoes)
{
    // No row found gives a null pointer, not an empty list.
    EXPECT_EQ(TPedidoikitDao(cn.get()).RetornarLista(TCondicaoSQL(u"CODPEDIDO = :C"_s, {{u"C"_s, u"X"_s}})), nullptr);
    for (const char* numero : {"R1", "R2"})
        banco.executar(u"INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                       "NUMRECEITUARIO) VALUES ('01', '55', '00000001', '000001', '0000', '%1')"_s.arg(QLatin1String(numero)));
    // The grade comes before the product and the order code last; all are texts, so a swap would
    // compile. Of the two matching rows one is returned, here R1.
    const auto r = TPedidoireceituarioDao(cn.get()).RetornaReceituario(u"01"_s, u"55"_s, u"0000"_s, u"000001"_s,
                                                                        u"00000001"_s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetNumreceituario(), u"R1"_s);
    TBaixanf invalida;
    invalida.SetCodempresa(u"0101"_s);
    try {
        TBaixanfDao(cn.get()).Inserir(invalida);
        ADD_FAILURE() << "inserted a branch code too long";
    } catch (const std::exception& e) {
        // The text after Motivo comes from the cause and is not compared.
        EXPECT_TRUE(MensagemDe(e).startsWith(u"Ocorreu um erro ao tentar inserir os dados da TBaixanfDao.\rMotivo: "_s))
            << MensagemDe(e).toStdString();
    }
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_imports_gera_nfe_bo_test
