// The order import of the entry form on a real database: which orders it
// lists, which it refuses and why, and that only an order that passed
// every check is locked for the user.
#include "access/sessao.h"
#include "core/conexao/conexao.h"
#include "core/datas/relogio.h"
#include "core/sessao/valores_login.h"
#include "invoicing/dialogs/importacao_pedido_bo.h"
#include "invoicing/entryform/pedidos_selecionados.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The several-orders lock as that screen keeps it: rows of
// PEDIDOSSELNFVARPED per user.
class SelecaoPedidosGravada : public IPedidosSelecionados {
public:
    explicit SelecaoPedidosGravada(const BancoDeTeste& Banco) : banco_(Banco) {}
    void LimpaPedidosSelecionados(const QString&) override {}
    bool PedidoSelecionadoOutroUsuario(const QString& Usuario, const QString& CodEmpresa, const QString& TipoPedido,
                                       const QString& CodPedido) override
    {
        return banco_
                   .valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOSSELNFVARPED WHERE CODEMPRESA = '%1' AND "
                                         "TIPOPEDIDO = '%2' AND CODPEDIDO = '%3' AND USUARIO <> '%4'")
                              .arg(CodEmpresa, TipoPedido, CodPedido, Usuario))
                   .toInt()
               > 0;
    }
    void RegistraPedidoSelecionado(const QString& Usuario, const QString& CodEmpresa, const QString& TipoPedido,
                                   const QString& CodPedido) override
    {
        banco_.executar(QStringLiteral("INSERT INTO PEDIDOSSELNFVARPED (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATASELECAO, "
                                       "USUARIO) VALUES ('%1', '%2', '%3', CURRENT_TIMESTAMP, '%4')")
                            .arg(CodEmpresa, TipoPedido, CodPedido, Usuario));
    }

private:
    const BancoDeTeste& banco_;
};

class ImportacaoPedido : public TesteComBanco {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    DialogosRoteirizados dialogos;
    SelecaoPedidosGravada selecao{banco};
    Registro<IPedidosSelecionados>::Substituicao registroSelecao{&selecao};

    void SetUp() override
    {
        liberar();
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2026, 12, 19), QTime()));
        ValoresLogin().FilialLogada = QStringLiteral("01");
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP') "
                                      "MATCHING (CODEMPRESA)"));
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'CLIENTE UM')"));
        // The entry form's operation moves no stock; the orders' did.
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST, GERAREC) VALUES ('500', "
                                      "'NOTA', 'N', 'N')"));
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST, GERAREC) VALUES ('600', "
                                      "'PEDIDO', 'S', 'N')"));
    }
    void TearDown() override
    {
        liberar();
        TSessao::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        ValoresLogin() = TValoresLogin();
        relogio::fixar(QDateTime());
    }
    static void liberar()
    {
        TParametrosBO::destruirInstancia();
        TFormaPagamentoBO::destruirInstancia();
        TPedidoBO::destruirInstancia();
        TTrocaBO::destruirInstancia();
    }
    void pedido(const QString& Tipo, const QString& Numero, const QString& Data = QStringLiteral("2026-12-19"),
                const QString& Faturado = QStringLiteral("S"), const QString& Extras = {},
                const QString& Valores = {})
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "DATAPEDIDO, TOTALPEDIDO, FATURADO%5) VALUES ('01', '%1', '%2', '00000001', "
                                      "'600', '%3', 150.5, '%4'%6)")
                           .arg(Tipo, Numero, Data, Faturado, Extras, Valores));
    }
    int travas() { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOSSELNFVARPED")).toInt(); }
    TImportacaoPedidoBO bo(bool Servicos = false)
    {
        return TImportacaoPedidoBO(TConexao::get()->GetConexao(), QStringLiteral("500"), Servicos);
    }
};

TEST_F(ImportacaoPedido, NumeroCompletadoEPedidoTravadoSoNoOk)
{
    pedido(QStringLiteral("51"), QStringLiteral("00000123"));
    QString numero = QStringLiteral("123");
    const auto escolha = bo().Confirma(QStringLiteral("01"), QStringLiteral("51"), numero);
    ASSERT_TRUE(escolha) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(numero, QStringLiteral("00000123"));
    EXPECT_EQ(escolha->CodPedido, QStringLiteral("00000123"));
    EXPECT_EQ(escolha->TipoPedido, QStringLiteral("51"));
    EXPECT_EQ(escolha->CodEmpresa, QStringLiteral("01"));
    EXPECT_EQ(travas(), 1);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ImportacaoPedido, RecusasNaoTravam)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {"inexistente", [] {}, QStringLiteral("Pedido não localizado!")},
        {"importado",
         [&] {
             pedido(QStringLiteral("51"), QStringLiteral("00000123"));
             banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                           "DATAPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) "
                                           "VALUES ('01', '51', '00000900', '00000001', '2026-12-19', '01', '51', "
                                           "'00000123')"));
         },
         QStringLiteral("Pedido já importado! Número do pedido gerado: 00000900")},
        {"em uso",
         [&] {
             pedido(QStringLiteral("51"), QStringLiteral("00000123"), QStringLiteral("2026-12-19"), QStringLiteral("S"),
                    QStringLiteral(", REGISTROEMUSO, USADOPOR, USUARIO"), QStringLiteral(", 'S', 'MARIA', 'MARIA'"));
         },
         QStringLiteral("O pedido não poderá ser importado pois está em uso pelo usuário MARIA.")},
        {"de outro usuário",
         [&] {
             pedido(QStringLiteral("51"), QStringLiteral("00000123"));
             selecao.RegistraPedidoSelecionado(QStringLiteral("MARIA"), QStringLiteral("01"), QStringLiteral("51"),
                                               QStringLiteral("00000123"));
         },
         QStringLiteral("O pedido selecionado já foi importado por outro usuário.\rO pedido não poderá ser importado.")},
    };
    for (const Caso& c : casos) {
        banco.executar(QStringLiteral("DELETE FROM PEDIDOC"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOSSELNFVARPED"));
        TPedidoBO::destruirInstancia();
        c.prepara();
        const int antes = travas();
        dialogos.limpar();
        QString numero = QStringLiteral("123");
        EXPECT_FALSE(bo().Confirma(QStringLiteral("01"), QStringLiteral("51"), numero)) << c.nome;
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem)) << c.nome;
        EXPECT_EQ(travas(), antes) << c.nome;
    }
}

TEST_F(ImportacaoPedido, PedidoNaoFaturadoSoAvisadoNoOk)
{
    pedido(QStringLiteral("55"), QStringLiteral("00000077"), QStringLiteral("2026-12-19"), QStringLiteral("N"));
    QString numero = QStringLiteral("77");
    // Leaving the number field: no warning.
    EXPECT_TRUE(bo().ValidaPedido(QStringLiteral("01"), QStringLiteral("55"), numero, false).Ok);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // On OK: warned, and accepted while PARATLM does not refuse.
    EXPECT_TRUE(bo().ValidaPedido(QStringLiteral("01"), QStringLiteral("55"), numero, true).Ok);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Atenção: Pedido não está faturado!")));
}

TEST_F(ImportacaoPedido, ListaDosDoisUltimosDiasSemImportados)
{
    pedido(QStringLiteral("51"), QStringLiteral("00000001"), QStringLiteral("2026-12-10"));
    pedido(QStringLiteral("51"), QStringLiteral("00000002"), QStringLiteral("2026-12-18"));
    pedido(QStringLiteral("51"), QStringLiteral("00000003"), QStringLiteral("2026-12-19"));
    pedido(QStringLiteral("51"), QStringLiteral("00000004"), QStringLiteral("2026-12-19"), QStringLiteral("N"));
    pedido(QStringLiteral("55"), QStringLiteral("00000005"), QStringLiteral("2026-12-19"), QStringLiteral("N"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, "
                                  "CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '55', "
                                  "'00000900', '00000001', '2026-12-01', '01', '51', '00000003')"));
    auto codigos = [](const QList<TPedidoImportavel>& l) {
        QStringList c;
        for (const auto& p : l)
            c << p.Codpedido;
        return c;
    };
    auto b = bo();
    EXPECT_THAT(codigos(b.ListaPedidos(QStringLiteral("01"), QStringLiteral("51"), true)),
                ElementsAre(QStringLiteral("00000002")));
    EXPECT_THAT(codigos(b.ListaPedidos(QStringLiteral("01"), QStringLiteral("51"), false)),
                ElementsAre(QStringLiteral("00000001"), QStringLiteral("00000002")));
    const auto pdv = b.ListaPedidos(QStringLiteral("01"), QStringLiteral("55"), true);
    ASSERT_EQ(pdv.size(), 1);
    EXPECT_EQ(pdv.first().Codpedido, QStringLiteral("00000005"));
    EXPECT_EQ(pdv.first().Nome, QStringLiteral("CLIENTE UM"));
    EXPECT_EQ(pdv.first().Atualest, QStringLiteral("S"));
    EXPECT_THAT(b.ListaPedidos(QString(), QStringLiteral("51"), true), IsEmpty());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Filial não pode ficar em branco!")));
}

}  // namespace
