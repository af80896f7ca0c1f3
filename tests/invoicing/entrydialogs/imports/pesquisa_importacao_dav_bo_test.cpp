// The DAV, pre-sale and quote search of the entry form's import over a real
// database: what the listing leaves out, the typed-code checks, the grid's
// values and the checks of the document chosen.
#include "invoicing/entrydialogs/imports/pesquisa_importacao_dav_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "invoicing/dialogs/imports/valida_importacao_dav.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/documents/documento_bo.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/parametros_bo.h"
#include "pesquisa_dav_teste.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_imports_pesquisa_importacao_dav_bo_test {

using namespace Qt::Literals::StringLiterals;

namespace {

using BO = TPesquisaImportacaoDAVBO;

// DAVs 55/00000001.. of customer 00000001 (seller 0001), issued on
// 19/12/2026.
class PesquisaImportacaoDav : public BancoPesquisaDav {
protected:
    static QStringList codigos(const BO::TPesquisa& P)
    {
        QStringList r;
        for (const auto& l : P.Linhas)
            r << l.CodPedido;
        return r;
    }
    static BO::TFiltros periodo()
    {
        BO::TFiltros f;
        f.DataIni = u"01/12/2026"_s;
        f.DataFim = u"31/12/2026"_s;
        f.Situacao = 2;
        return f;
    }
    static TSQLConnection* cn() { return TConexao::get()->GetConexao(); }
};

TEST_F(PesquisaImportacaoDav, ListaSoDocumentosLivresDoModo)
{
    dav(u"00000001"_s);
    dav(u"00000002"_s, u", STATUSPEDIDO"_s, u", '02'"_s);  // closed DAV
    dav(u"00000003"_s);  // imported by an invoice order
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPEDIDOIMPORTADO, TIPOPEDIDOIMPORTADO, "
                   "CODEMPRESAIMPORTADO) VALUES ('01', '51', '00000099', '00000003', '55', '01')");
    dav(u"00000004"_s);  // billed in a several-orders invoice
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO) VALUES "
                   "('01', '00000500', '1', '01', '55', '00000004')");
    dav(u"00000005"_s, u", COODAVIMPFISCAL"_s, u", '123'"_s);  // printed on a fiscal device
    dav(u"00000006"_s, {}, {}, u"F"_s);  // a pre-sale
    dav(u"00000007"_s, {}, {}, u"O"_s);  // a quote
    dav(u"00000008"_s);
    banco.executar("UPDATE PEDIDOC SET FATURADO = 'N' WHERE CODPEDIDO = '00000008'");
    dav(u"00000009"_s);
    banco.executar("UPDATE PEDIDOC SET FATURADO = 'X' WHERE CODPEDIDO = '00000009'");

    BO davs(cn(), u"01"_s, {}, false, false, 0);
    EXPECT_EQ(codigos(davs.Pesquisa(periodo())), (QStringList{u"00000008"_s, u"00000001"_s}));
    BO preVendas(cn(), u"01"_s, {}, true, false, 1);
    EXPECT_EQ(codigos(preVendas.Pesquisa(periodo())), QStringList{u"00000006"_s});
    BO orcamentos(cn(), u"01"_s, {}, false, true, 1);
    auto f = periodo();
    f.Situacao = 0;  // no situation for quotes
    EXPECT_EQ(codigos(orcamentos.Pesquisa(f)), QStringList{u"00000007"_s});

    // The situation, the period (empty dates span everything), the seller,
    // the customer and the CNPJ/CPF digits; every value is bound.
    struct Caso {
        BO::TFiltros filtros;
        QStringList esperados;
    };
    const auto com = [&](auto Muda) {
        auto x = periodo();
        Muda(x);
        return x;
    };
    const QList<Caso> casos = {
        {com([](auto& x) { x.Situacao = 0; }), {u"00000001"_s}},
        {com([](auto& x) { x.Situacao = 1; }), {u"00000008"_s}},
        {com([](auto& x) { x.DataIni = u"20/12/2026"_s; }), {}},
        {com([](auto& x) { x.DataIni.clear(), x.DataFim.clear(); }), {u"00000008"_s, u"00000001"_s}},
        {com([](auto& x) { x.CodVendedor = u"0002"_s; }), {}},
        {com([](auto& x) { x.CodCliente = u"00000001"_s; }), {u"00000008"_s, u"00000001"_s}},
        {com([](auto& x) { x.CodCliente = u"1' OR '1' = '1"_s; }), {}},
        {com([](auto& x) { x.CnpjCpf = u"456.789"_s; }), {u"00000008"_s, u"00000001"_s}},
        {com([](auto& x) { x.CnpjCpf = u"987.654"_s; }), {}},
        // A code filters alone: no period then.
        {com([](auto& x) { x.Codigo = u"0001"_s, x.DataIni = u"20/12/2026"_s; }), {u"00000001"_s}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(codigos(davs.Pesquisa(c.filtros)), c.esperados) << c.esperados.join(u","_s).toStdString();
}

TEST_F(PesquisaImportacaoDav, CodigoDigitadoDeDocumentoJaTomado)
{
    dav(u"00000003"_s);
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPEDIDOIMPORTADO, TIPOPEDIDOIMPORTADO, "
                   "CODEMPRESAIMPORTADO) VALUES ('01', '51', '00000099', '00000003', '55', '01')");
    dav(u"00000004"_s);
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO) VALUES "
                   "('01', '00000500', '1', '01', '55', '00000004')");
    dav(u"00000009"_s);
    banco.executar("UPDATE PEDIDOC SET FATURADO = 'X' WHERE CODPEDIDO = '00000009'");
    BO bo(cn(), u"01"_s, {}, false, false, 0);
    const QList<QPair<QString, QString>> casos = {
        {u"00000003"_s, u"Esse pedido já importado pelo\rpedido 00000099, Tipo 51, Filial 01."_s},
        // A 13-character DAV identifier is checked by its last 8.
        {u"0000000000004"_s, u"Esse pedido já importado pela\rNota Fiscal de vários pedidos 00000500, Série 1, "
                             "Filial 01."_s},
        {u"00000009"_s, u"O pedido 00000009, Tipo 55, Filial 01, está cancelado."_s},
        {u"00000077"_s, u"Nenhum DAV encontrado."_s},
        {u"0077"_s, u"Nenhum DAV encontrado."_s},
    };
    for (const auto& [codigo, mensagem] : casos) {
        auto f = periodo();
        f.Codigo = codigo;
        const auto r = bo.Pesquisa(f);
        EXPECT_EQ(r.Mensagem, mensagem) << codigo.toStdString();
        EXPECT_TRUE(r.Linhas.isEmpty());
    }
}

TEST_F(PesquisaImportacaoDav, ValorDaLinhaEDestinoDoPedido)
{
    dav(u"00000001"_s, u", TIPOFRETE, FRETE"_s, u", '2', 3"_s);
    dav(u"00000002"_s, u", TIPOFRETE, FRETE, TOTALIMPOSTOSPREVENDA"_s, u", '2', 3, 1.5"_s);
    dav(u"00000003"_s, u", TIPOFRETE, FRETE"_s, u", '1', 3"_s);
    BO bo(cn(), u"01"_s, {}, false, false, 0);
    const auto r = bo.Pesquisa(periodo());
    ASSERT_EQ(r.Linhas.size(), 3);
    EXPECT_DOUBLE_EQ(r.Linhas[0].Valor, 10);
    EXPECT_DOUBLE_EQ(r.Linhas[1].Valor, 11.5);
    EXPECT_DOUBLE_EQ(r.Linhas[2].Valor, 13);
    EXPECT_EQ(r.Linhas[2].Cliente, u"00000001 - ANA"_s);
    EXPECT_EQ(r.Linhas[2].Vendedor, u"0001 - JOAO"_s);
    EXPECT_EQ(r.Linhas[2].TipoVenda, u"01 - BALCAO"_s);
    EXPECT_EQ(r.Linhas[2].DtEmissao, u"19/12/2026"_s);
    EXPECT_EQ(r.Linhas[2].Index, 2);

    // With DAVs in use and the destination asked, orders bound elsewhere
    // (destination 2) are left out; none left is "nothing found".
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('01', 'UTILIZADAV', 'I', 1)");
    banco.executar("INSERT INTO PARAMDAV (CODEMPRESA, INFORMARDESTINOPEDIDO) VALUES ('01', 1)");
    banco.executar("UPDATE PEDIDOC SET DESTINOPEDIDO = 2");
    TParametrosBO::destruirInstancia();
    BO comDav(cn(), u"01"_s, {}, false, false, 0);
    ASSERT_TRUE(comDav.UtilizaDav());
    const auto vazio = comDav.Pesquisa(periodo());
    EXPECT_TRUE(vazio.Linhas.isEmpty());
    EXPECT_EQ(vazio.Mensagem, u"Nenhum DAV encontrado."_s);

    EXPECT_EQ(BO::FormataCodigo(u"7"_s), u"0007"_s);
    EXPECT_TRUE(bo.VendedorExiste(u"0001"_s));
    EXPECT_FALSE(bo.VendedorExiste(u"0002"_s));  // inactive
}

TEST_F(PesquisaImportacaoDav, ImportaDocumentoEscolhidoDepoisDasChecagens)
{
    dav(u"00000001"_s);
    dav(u"00000002"_s, u", STATUSPEDIDO"_s, u", '88'"_s);
    BO bo(cn(), u"01"_s, {}, false, false, 0);
    const auto r = bo.Pesquisa(periodo());
    ASSERT_EQ(codigos(r), (QStringList{u"00000002"_s, u"00000001"_s}));
    QString recusa;
    EXPECT_FALSE(bo.Importa(0, {}, recusa));
    EXPECT_EQ(recusa, u"O pedido \"0000000000002\" possui inconsistências e está bloqueado aguardando liberação.\r"
                      "Não poderá ser importado."_s);
    // The DAV checks' own refusal reaches the clerk as it is.
    EXPECT_FALSE(bo.Importa(1, {}, recusa));
    EXPECT_EQ(recusa, u"A data de validade do DAV já expirou."_s);
    EXPECT_FALSE(bo.Importa(5, {}, recusa));
    EXPECT_EQ(recusa, u"Selecione um pedido."_s);

    banco.executar("UPDATE PEDIDOC SET REGISTROEMUSO = 'S', USADOPOR = 'carla' WHERE CODPEDIDO = '00000001'");
    EXPECT_FALSE(bo.Importa(1, {}, recusa));
    EXPECT_EQ(recusa, u"O pedido \"0000000000001\" está sendo utilizado pelo usuário \"CARLA\" na tela de "
                      "DAV/Pré-Venda.\rNão poderá ser importado."_s);
}

TEST_F(PesquisaImportacaoDav, ImportaDavComAsInconsistenciasDaJanela)
{
    // A DAV without payments has findings: the window decides, and only a
    // bonus operation may go on.
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('01', "
                   "'UTILIZADAV', 'I', 1)");
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, NOP) VALUES ('001', '2', '5910')");
    dav(u"00000001"_s);
    BO bo(cn(), u"01"_s, u"001"_s, false, false, 1);
    ASSERT_EQ(codigos(bo.Pesquisa(periodo())), QStringList{u"00000001"_s});
    QString recusa;
    QStringList achados;
    bool bonificacao = false;
    bool continuar = false;
    const auto janela = [&](const TPedidoc& Pedido, bool Bonificacao, const TInconsistenciasImportacao& Lista) {
        EXPECT_EQ(Pedido.GetCodpedido(), u"00000001"_s);
        bonificacao = Bonificacao;
        achados = Lista.Titulos;
        return continuar;
    };
    EXPECT_FALSE(bo.Importa(0, janela, recusa));
    EXPECT_EQ(recusa, QString());
    EXPECT_TRUE(bonificacao);
    EXPECT_FALSE(achados.isEmpty());
    continuar = true;
    const auto venda = bo.Importa(0, janela, recusa);
    ASSERT_TRUE(venda) << recusa.toStdString();
    EXPECT_EQ(venda->vCabecalho->GetCodpedido(), u"00000001"_s);
}

// A branch without DAVs: the document chosen goes through the checks that
// raise, the last of which asks whether a coupon or an invoice took it
// after the search listed it.
TEST_F(PesquisaImportacaoDav, PedidoDeFilialSemDavPassaPelasChecagens)
{
    DialogosRoteirizados dialogos;
    dav(u"00000001"_s, u", DTVALIDADEDOCTO"_s, u", '2026-12-31'"_s);
    struct Caso {
        const char* nome;
        const char* depois;  // run after the search
        QString recusa;      // empty: imported
    };
    const QList<Caso> casos = {
        {"livre", nullptr, {}},
        {"nota", "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODEMPRESADAV, CODPEDIDODAV) VALUES ('01', "
                 "'00000700', '1', '01', '00000001')",
         u"Este DAV já foi importado."_s},
        {"cupom", "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CODDAV, CODEMPRESADAV, CODCLIENTE) VALUES ('01', "
                  "'001', '000123', '00000001', '01', '00000001')",
         u"Este DAV já foi importado."_s},
        {"pedido de nota", "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPEDIDOIMPORTADO, "
                           "TIPOPEDIDOIMPORTADO, CODEMPRESAIMPORTADO) VALUES ('01', '51', '00000099', '00000001', "
                           "'55', '01')",
         u"Este DAV já foi importado."_s},
        {"conferencia", "INSERT INTO PARAMDAV (CODEMPRESA, UTILIZACONFERENCIACEGA) VALUES ('01', 'S')",
         u"Ainda não foi feita a conferência cega do DAV/Pré-Venda: \"0000000000001\" (Pedido: \"00000001\").\r"
         "Para realizar a conferência cega, acesse a rotina em: Movimentos -> Vendas -> DAV -> Conferência Cega."_s},
        {"vencido", "UPDATE PEDIDOC SET DTVALIDADEDOCTO = '2026-12-18' WHERE CODPEDIDO = '00000001'",
         u"A data de validade do DAV já expirou."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar("DELETE FROM NFSAIDC");
        banco.executar("DELETE FROM ENCERRA");
        banco.executar("DELETE FROM PARAMDAV");
        banco.executar("DELETE FROM PEDIDOC WHERE TIPOPEDIDO = '51'");
        banco.executar("UPDATE PEDIDOC SET DTVALIDADEDOCTO = '2026-12-31'");
        liberar();
        BO bo(cn(), u"01"_s, {}, false, false, 1);
        ASSERT_FALSE(bo.UtilizaDav());
        ASSERT_EQ(codigos(bo.Pesquisa(periodo())), QStringList{u"00000001"_s});
        if (c.depois)
            banco.executar(c.depois);
        QString recusa;
        const auto venda = bo.Importa(0, {}, recusa);
        EXPECT_EQ(recusa, c.recusa);
        EXPECT_EQ(bool(venda), c.recusa.isEmpty());
        if (venda) {
            EXPECT_EQ(venda->vCabecalho->GetCodpedido(), u"00000001"_s);
        }
    }
}

// For the simple stock transfer (destination 6) a quote already moved into
// an open transfer is neither listed nor imported; other screens take it.
TEST_F(PesquisaImportacaoDav, OrcamentoJaLevadoParaTransferencia)
{
    DialogosRoteirizados dialogos;
    for (const QString& codigo : {u"00000007"_s, u"00000008"_s, u"00000009"_s})
        dav(codigo, u", DTVALIDADEDOCTO"_s, u", '2026-12-31'"_s, u"O"_s);
    banco.executar("INSERT INTO TRANSF_ESTOQUE (DOCUMENTO, ORCAMENTO, CODEMPRESA_ORIGEM, SITUACAO) VALUES ('T0001', "
                   "'00000008', '01', 1)");
    // A transfer no longer open does not hold its quote.
    banco.executar("INSERT INTO TRANSF_ESTOQUE (DOCUMENTO, ORCAMENTO, CODEMPRESA_ORIGEM, SITUACAO) VALUES ('T0002', "
                   "'00000009', '01', 0)");
    BO transferencia(cn(), u"01"_s, {}, false, true, 6);
    BO entrada(cn(), u"01"_s, {}, false, true, 1);
    EXPECT_EQ(codigos(transferencia.Pesquisa(periodo())), (QStringList{u"00000009"_s, u"00000007"_s}));
    EXPECT_EQ(codigos(entrada.Pesquisa(periodo())), (QStringList{u"00000009"_s, u"00000008"_s, u"00000007"_s}));

    using Tipo = BO::TTipoMensagem;
    struct Caso {
        BO* bo;
        QString codigo, mensagem;
        Tipo tipo;
    };
    const QString levado = u"Este orçamento já foi importado para a transferência \"T0001\"."_s;
    const QList<Caso> casos = {
        {&transferencia, u"00000008"_s, levado, Tipo::Alerta},
        {&transferencia, u"0000000000008"_s, levado, Tipo::Alerta},
        {&transferencia, u"00000077"_s, u"Nenhum orçamento encontrado."_s, Tipo::Informacao},
        {&entrada, u"00000077"_s, u"Nenhum orçamento encontrado."_s, Tipo::Informacao},
    };
    for (const Caso& c : casos) {
        auto f = periodo();
        f.Codigo = c.codigo;
        const auto r = c.bo->Pesquisa(f);
        EXPECT_EQ(r.Mensagem, c.mensagem) << c.codigo.toStdString();
        EXPECT_EQ(r.Tipo, c.tipo) << c.codigo.toStdString();
        EXPECT_TRUE(r.Linhas.isEmpty());
    }
    auto f = periodo();
    f.Codigo = u"00000008"_s;
    EXPECT_EQ(codigos(entrada.Pesquisa(f)), QStringList{u"00000008"_s});

    // Moved into a transfer after the search listed it: both ways of
    // importing refuse it.
    for (const bool usaDav : {false, true}) {
        SCOPED_TRACE(usaDav ? "com DAV" : "sem DAV");
        banco.executar("DELETE FROM TRANSF_ESTOQUE WHERE DOCUMENTO = 'T0003'");
        if (usaDav)
            banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('01', "
                           "'UTILIZADAV', 'I', 1)");
        liberar();
        BO bo(cn(), u"01"_s, {}, false, true, 6);
        ASSERT_EQ(bo.UtilizaDav(), usaDav);
        const auto r = bo.Pesquisa(periodo());
        ASSERT_EQ(codigos(r), (QStringList{u"00000009"_s, u"00000007"_s}));
        banco.executar("INSERT INTO TRANSF_ESTOQUE (DOCUMENTO, ORCAMENTO, CODEMPRESA_ORIGEM, SITUACAO) VALUES "
                       "('T0003', '00000007', '01', 1)");
        QString recusa;
        EXPECT_FALSE(bo.Importa(r.Linhas[1].Index, {}, recusa));
        EXPECT_EQ(recusa, u"Este orçamento já foi importado para a transferência \"T0003\"."_s);
    }
}

TEST_F(PesquisaImportacaoDav, ClientesPeloNome)
{
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'JOANA')");
    BO bo(cn(), u"01"_s, {}, false, false, 0);
    const auto nomes = [&](const QString& Texto) {
        QStringList r;
        for (const auto& c : bo.FiltraClientes(Texto))
            r << c.Codigo + u" "_s + c.Nome;
        return r;
    };
    EXPECT_EQ(nomes(u"ANA"_s), (QStringList{u"00000001 ANA"_s, u"00000003 JOANA"_s}));
    // A quote in the text is only a character to look for.
    EXPECT_EQ(nomes(u"AN'A"_s), QStringList());
    // The register is read once until the list is closed.
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000004', 'ANABEL')");
    EXPECT_EQ(nomes(u"ANA"_s).size(), 2);
    bo.FechaClientes();
    EXPECT_EQ(nomes(u"ANA"_s).size(), 3);
}

TEST_F(PesquisaImportacaoDav, BonificacaoPelosCfopsDaOperacao)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, NOP, NOP2) VALUES ('001', '2', '5102/6102', '5910')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, NOP) VALUES ('002', '2', '5102/6102')");
    EXPECT_TRUE(BO(cn(), u"01"_s, u"001"_s, false, false, 0).OperacaoBonificacao());
    EXPECT_FALSE(BO(cn(), u"01"_s, u"002"_s, false, false, 0).OperacaoBonificacao());
    EXPECT_FALSE(BO(cn(), u"01"_s, u"999"_s, false, false, 0).OperacaoBonificacao());
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_imports_pesquisa_importacao_dav_bo_test
