// A product's store data on a real database: loading a product with and
// without its ECOM_PRODUTO row and the load's refusals, saving it with its
// integration status, the family of SKUs depth first and a loop in it, new
// SKU products with their codes (a code taken drawn again), the active-flag
// warning and the store's deletion.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/sessao/valores_login.h"
#include "registers/ecommerce/consultas_ecommerce.h"
#include "registers/ecommerce/dados_produto_ecommerce.h"
#include "registers/ecommerce/produto_ecom.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_registers_ecommerce_dados_produto_ecommerce_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class DadosProdutoECommerce : public TesteComBanco {
protected:
    void SetUp() override
    {
        filialAnterior_ = ValoresLogin().FilialLogada;
        ValoresLogin().FilialLogada = u"07"_s;
        dm.DefineConexao(TConexao::getInstancia()->GetConexao());
    }
    void TearDown() override { ValoresLogin().FilialLogada = filialAnterior_; }

    void produto(const char* Codigo, const char* Descricao, const char* Pai = "", const char* Ativo = "S")
    {
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODPRODPAI, ATIVO, PRECO, UNIDADESAIDA, "
                       "CODTRIBUT00) VALUES ('%1', '%2', '%3', '%4', 10.5, 'UN', '000')"_s.arg(
                           QLatin1String(Codigo), QLatin1String(Descricao), QLatin1String(Pai),
                           QLatin1String(Ativo)));
    }
    void dadosEcom(const char* Codigo, const QString& Colunas = {}, const QString& Valores = {})
    {
        banco.executar(u"INSERT INTO ECOM_PRODUTO (CODPROD, TITULOPROD, ATIVOECOM%1) VALUES ('%2', 'TITULO', 'S'%3)"_s
                           .arg(Colunas.isEmpty() ? QString() : u", "_s + Colunas, QLatin1String(Codigo),
                                Valores.isEmpty() ? QString() : u", "_s + Valores));
    }
    QString texto(const QString& Sql) const { return banco.valor(Sql).toString().trimmed(); }
    static QStringList codigos(const TListaInformacaoSKU& Lista)
    {
        QStringList c;
        for (int i = 0; i < Lista.Quantidade(); ++i)
            c << Lista.Item(i).CodProd;
        return c;
    }
    static QString mensagem(const std::function<void()>& Acao)
    {
        try {
            Acao();
        } catch (const std::exception& e) {
            return MensagemDe(e);
        }
        return {};
    }

    TDmProdutoECommerce dm;

private:
    QString filialAnterior_;
};

}  // namespace

// Without its ECOM_PRODUTO row a product loads with its description as
// title, kind 1 and gift 2, no measures; saving inserts the row and the
// product's PRODUTO columns, marked for the replication.
TEST_F(DadosProdutoECommerce, ProdutoSemDadosDaLoja)
{
    produto("000010", "CANETA AZUL");
    TProdutoECom p;
    dm.CarregaProdutoECom(u"000010"_s, p);
    EXPECT_FALSE(p.TemDadosECommerce);
    EXPECT_EQ(p.TituloProd, u"CANETA AZUL"_s);
    EXPECT_EQ(p.TipoProdWeb, TTipoProdWeb::Produto);
    EXPECT_EQ(p.Presente, TPresente::Nao);
    EXPECT_EQ(p.PesoProd, 0);
    EXPECT_EQ(p.DadosReferencia.PrecoPor, 10.5);
    EXPECT_TRUE(p.DadosReferencia.Ativo);

    p.Modelo = u"M1"_s;
    p.DescricaoECom = u"<p>Caneta</p>"_s;
    p.DadosReferencia.PrecoCheio = 12;
    p.DadosReferencia.AtivoECom = true;
    dm.GravaProdutoECom(p);

    TProdutoECom lido;
    dm.CarregaProdutoECom(u"000010"_s, lido);
    EXPECT_TRUE(lido.TemDadosECommerce);
    EXPECT_EQ(lido.TituloProd, u"CANETA AZUL"_s);
    EXPECT_EQ(lido.Modelo, u"M1"_s);
    EXPECT_EQ(lido.DescricaoECom, u"<p>Caneta</p>"_s);
    EXPECT_EQ(lido.TipoProdWeb, TTipoProdWeb::Produto);
    EXPECT_TRUE(lido.DadosReferencia.AtivoECom);
    EXPECT_EQ(lido.DadosReferencia.PrecoCheio, 12);
    EXPECT_EQ(texto(u"SELECT FLAG_REPLICACAO_ECOM FROM PRODUTO WHERE CODPROD = '000010'"_s), u"*"_s);

    // A product without parent loses the mark after the save.
    dm.AtualizaReplicacao(lido);
    EXPECT_EQ(texto(u"SELECT FLAG_REPLICACAO_ECOM FROM PRODUTO WHERE CODPROD = '000010'"_s), QString());
}

// A pending integration (1) stays pending when saved; any other status,
// none included, becomes 2.
TEST_F(DadosProdutoECommerce, StatusDaIntegracaoAoGravar)
{
    const struct {
        const char* codigo;
        const char* status;
        int gravado;
    } casos[] = {{"000011", "1", 1}, {"000012", "3", 2}, {"000013", "NULL", 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        produto(c.codigo, "LAPIS");
        dadosEcom(c.codigo, u"STATUSINTEGRACAO"_s, QLatin1String(c.status));
        TProdutoECom p;
        dm.CarregaProdutoECom(QLatin1String(c.codigo), p);
        dm.GravaProdutoECom(p);
        EXPECT_EQ(banco.valor(u"SELECT STATUSINTEGRACAO FROM ECOM_PRODUTO WHERE CODPROD = '%1'"_s.arg(
                                  QLatin1String(c.codigo)))
                      .toInt(),
                  c.gravado);
    }
}

// A missing product and a kind or gift out of range stop the load.
TEST_F(DadosProdutoECommerce, RecusasDaCarga)
{
    produto("000020", "A");
    dadosEcom("000020", u"TIPOPRODWEB"_s, u"5"_s);
    produto("000021", "B");
    dadosEcom("000021", u"PRESENTE"_s, u"3"_s);
    const struct {
        const char* codigo;
        QString mensagem;
    } casos[] = {{"000099", u"Não foi encontrado nenhum produto com o código \"000099\""_s},
                 {"000020", u"Tipo de produto web desconhecido: 5"_s},
                 {"000021", u"Tipo de produto presente desconhecido: 3"_s}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        TProdutoECom p;
        EXPECT_EQ(mensagem([&] { dm.CarregaProdutoECom(QLatin1String(c.codigo), p); }), c.mensagem);
    }
}

// A -> B -> C and A -> D load as A, B, C, D; a child that points back to
// an ancestor stops the load naming it.
TEST_F(DadosProdutoECommerce, FamiliaDeSKUs)
{
    produto("00000A", "A");
    produto("00000B", "B", "00000A");
    produto("00000C", "C", "00000B");
    produto("00000D", "D", "00000A");
    dadosEcom("00000B", u"TAMANHOSKU, CORSKU"_s, u"'P', 'AZUL'"_s);
    TListaInformacaoSKU lista;
    dm.CarregaListaSKU(u"00000A"_s, lista);
    EXPECT_EQ(codigos(lista), (QStringList{u"00000A"_s, u"00000B"_s, u"00000C"_s, u"00000D"_s}));
    EXPECT_FALSE(lista.Item(0).TemPai);
    const TInformacaoSKU* b = lista.Busca(u"00000b"_s);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->TemPai);
    EXPECT_EQ(b->CodProdPai, u"00000A"_s);
    EXPECT_TRUE(b->TemDadosECommerce);
    EXPECT_EQ(b->CorSKU, u"AZUL"_s);
    EXPECT_FALSE(lista.Busca(u"00000C"_s)->TemDadosECommerce);

    banco.executar(u"UPDATE PRODUTO SET CODPRODPAI = '00000C' WHERE CODPROD = '00000A'"_s);
    EXPECT_EQ(mensagem([&] { dm.CarregaListaSKU(u"00000A"_s, lista); }),
              u"Detectado loop na hierarquia pai-filho do produto 00000A. Favor entrar em contato com o suporte "
              "técnico."_s);
}

// The next product code by PARACAD.CODEMPRESAPROD, for branch 07.
TEST_F(DadosProdutoECommerce, GeraCodigoProduto)
{
    const struct {
        const char* modo;
        const char* produtos;  // codes stored, separated by commas
        int contador;          // NPRODUTOS of branch 07 (-1: no row)
        const char* codigo;
        int contadorDepois;
    } casos[] = {
        {"N", "000123,P00999,S00500", -1, "000124", -1},
        {"N", "", -1, "000001", -1},
        {"S", "", -1, "070001", 1},
        {"E", "", 41, "700042", 42},
        {"M", "000123", -1, "", -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.produtos);
        banco.executar(u"DELETE FROM PRODUTO"_s);
        banco.executar(u"DELETE FROM NPRODUTOS"_s);
        banco.executar(u"UPDATE PARACAD SET CODEMPRESAPROD = '%1'"_s.arg(QLatin1String(c.modo)));
        for (const QString& codigo : QString::fromLatin1(c.produtos).split(u',', Qt::SkipEmptyParts))
            produto(codigo.toLatin1().constData(), "X");
        if (c.contador >= 0)
            banco.executar(
                u"INSERT INTO NPRODUTOS (CODEMPRESA, NUMEROPRODUTOS) VALUES ('07', %1)"_s.arg(c.contador));
        EXPECT_EQ(dm.GeraCodigoProduto(), QLatin1String(c.codigo));
        const QVariant depois = banco.valor(u"SELECT NUMEROPRODUTOS FROM NPRODUTOS WHERE CODEMPRESA = '07'"_s);
        EXPECT_EQ(depois.isNull() ? -1 : depois.toInt(), c.contadorDepois);
    }
}

// In one transaction: a new SKU becomes a product copied from its parent
// under the next free code (the branch counter's first number belongs to a
// product already there, so the code is drawn again), with a store row
// copied from the parent's carrying its attributes; an existing child
// without store row keeps having none while its PRODUTO columns are
// written.
TEST_F(DadosProdutoECommerce, GravaListaSKU)
{
    banco.executar(u"UPDATE PARACAD SET CODEMPRESAPROD = 'S'"_s);
    produto("070001", "OUTRO");
    produto("000050", "CAMISETA");
    banco.executar(u"UPDATE PRODUTO SET CODGRUPO = '001', ALIQICMSREG00 = 18 WHERE CODPROD = '000050'"_s);
    dadosEcom("000050", u"MODELO, STATUSINTEGRACAO"_s, u"'GOLA V', 1"_s);
    produto("000051", "CAMISETA M", "000050");

    TListaInformacaoSKU lista;
    dm.CarregaListaSKU(u"000050"_s, lista);
    lista.Busca(u"000051"_s)->RefFabricante = u"REF-M"_s;
    auto novo = std::make_unique<TInformacaoSKU>();
    novo->CodProd = TInformacaoSKU::CodigoNovo();
    novo->CodProdPai = u"000050"_s;
    novo->TemPai = true;
    novo->RefFabricante = u"REF-P"_s;
    novo->PrecoPor = 20;
    novo->TamanhoSKU = u"P"_s;
    novo->Ativo = true;
    TInformacaoSKU* sku = novo.get();
    lista.Adiciona(std::move(novo));

    TSQLConnection* cn = dm.Conexao();
    cn->ExecutarEmTransacao([&] { dm.GravaListaSKU(lista); });

    EXPECT_EQ(sku->CodProd, u"070002"_s);
    EXPECT_EQ(texto(u"SELECT DESCRICAO || '|' || REFERENCIA || '|' || REFFABRICANTE || '|' || CODPRODPAI || '|' || "
                    "ATIVO || '|' || CODGRUPO || '|' || FLAG_REPLICACAO_ECOM FROM PRODUTO WHERE CODPROD = '070002'"_s),
              u"CAMISETA|070002|REF-P|000050|S|001|*"_s);
    EXPECT_EQ(banco.valor(u"SELECT ALIQICMSREG00 FROM PRODUTO WHERE CODPROD = '070002'"_s).toDouble(), 18);
    EXPECT_EQ(banco.valor(u"SELECT PRECO FROM PRODUTO WHERE CODPROD = '070002'"_s).toDouble(), 20);
    EXPECT_EQ(texto(u"SELECT MODELO || '|' || TAMANHOSKU || '|' || STATUSINTEGRACAO FROM ECOM_PRODUTO "
                    "WHERE CODPROD = '070002'"_s),
              u"GOLA V|P|2"_s);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM ECOM_PRODUTO WHERE CODPROD = '000051'"_s).toInt(), 0);
    EXPECT_EQ(texto(u"SELECT REFFABRICANTE || FLAG_REPLICACAO_ECOM FROM PRODUTO WHERE CODPROD = '000051'"_s),
              u"REF-M*"_s);

    // A child's save ends with the store integration's replication call.
    TProdutoECom filho;
    dm.CarregaProdutoECom(u"070002"_s, filho);
    EXPECT_EQ(filho.SKUProprio.CodProdPai, u"000050"_s);
    EXPECT_NO_THROW(dm.AtualizaReplicacao(filho));
}

// The warning for a change of the active flag: only for a product with
// children whose flag changes.
TEST_F(DadosProdutoECommerce, MensagemAlteracaoAtivo)
{
    produto("000060", "PAI ATIVO");
    produto("000061", "FILHO", "000060");
    produto("000062", "PAI INATIVO", "", "N");
    produto("000063", "FILHO", "000062");
    produto("000064", "SEM FILHOS");
    const QString desativando =
        u"Você está desativando um produto com filhos. Todos os filhos do mesmo também serão desativados. Lembre-se, "
        "no entanto, de que se este produto for reativado, seus filhos terão que ser reativados manualmente."_s;
    const QString reativando = u"Você está reativando um produto com filhos. Lembre-se de que se seus filhos terão "
                               "que ser reativados manualmente."_s;
    const struct {
        const char* codigo;
        bool novo;
        QString mensagem;
    } casos[] = {{"000060", false, desativando},
                 {"000060", true, {}},
                 {"000062", true, reativando},
                 {"000064", false, {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(dm.MensagemAlteracaoAtivo(QLatin1String(c.codigo), c.novo), c.mensagem);
    }
}

// Deleting the store data of a product with children only deactivates it;
// one without children loses its row too. A remote deletion deactivates
// and marks the synchronisation row.
TEST_F(DadosProdutoECommerce, ExclusaoDosDadosDaLoja)
{
    produto("000070", "PAI");
    produto("000071", "FILHO", "000070");
    dadosEcom("000070");
    dadosEcom("000071");
    dm.ExcluiDadosECommerce(u"000070"_s);
    dm.ExcluiDadosECommerce(u"000071"_s);
    EXPECT_EQ(texto(u"SELECT LIST(CODPROD || ATIVO) FROM (SELECT CODPROD, ATIVO FROM PRODUTO ORDER BY CODPROD)"_s),
              u"000070N,000071N"_s);
    EXPECT_EQ(texto(u"SELECT LIST(CODPROD) FROM ECOM_PRODUTO"_s), u"000070"_s);

    produto("000072", "OUTRO");
    banco.executar(u"INSERT INTO ECOM_SINCRONIZACAO (TABELA, CHAVE, EXCLUSAO_REMOTA) VALUES ('PRODUTO', '000072', 'N')"_s);
    dm.MarcaExclusaoRemota(u"000072"_s);
    EXPECT_EQ(texto(u"SELECT EXCLUSAO_REMOTA FROM ECOM_SINCRONIZACAO WHERE CHAVE = '000072'"_s), u"S"_s);
    EXPECT_EQ(texto(u"SELECT ATIVO FROM PRODUTO WHERE CODPROD = '000072'"_s), u"N"_s);
}

// The search: products with store data whose description or title holds
// the text, children after their parent.
TEST_F(DadosProdutoECommerce, PesquisaProdutos)
{
    produto("000081", "CAMISA FILHA", "000080");
    produto("000080", "CAMISA");
    produto("000079", "CALCA");
    produto("000078", "CAMISA SEM LOJA");
    dadosEcom("000079");
    dadosEcom("000080");
    dadosEcom("000081");
    TClientDataSet ds;
    ds.AddField(u"CodProd"_s);
    ds.AddField(u"Descricao"_s);
    ds.AddField(u"PrecoPor"_s);
    ds.CreateDataSet();
    dm.PesquisaProdutos(u"CAMISA"_s, ds);
    ASSERT_EQ(ds.RecordCount(), 2);
    ds.First();
    EXPECT_EQ(ds.FieldByName(u"CodProd"_s).AsString().trimmed(), u"000080"_s);
    EXPECT_EQ(ds.FieldByName(u"PrecoPor"_s).AsFloat(), 10.5);
    ds.Next();
    EXPECT_EQ(ds.FieldByName(u"Descricao"_s).AsString(), u"CAMISA FILHA"_s);
}

// A price column of the product's row, or of its branch price row.
TEST_F(DadosProdutoECommerce, RetornaPreco)
{
    produto("000090", "CADERNO");
    banco.executar(u"UPDATE PRODUTO SET PRECO3 = 9 WHERE CODPROD = '000090'"_s);
    banco.executar(u"INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO, PRECO3) VALUES ('07', '000090', 11, 8)"_s);
    const struct {
        TColunaPrecoEcom coluna;
        const char* filial;
        double preco;
    } casos[] = {{TColunaPrecoEcom::Preco, "", 10.5},
                 {TColunaPrecoEcom::Preco3, "", 9},
                 {TColunaPrecoEcom::Preco, "07", 11},
                 {TColunaPrecoEcom::Preco3, "07", 8},
                 {TColunaPrecoEcom::Preco, "02", 0}};
    TConsultasEcommerce consultas(dm.Conexao());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.filial);
        EXPECT_EQ(consultas.RetornaPreco(u"000090"_s, c.coluna, QLatin1String(c.filial)), c.preco);
    }
}

}  // namespace teste_registers_ecommerce_dados_produto_ecommerce_test
