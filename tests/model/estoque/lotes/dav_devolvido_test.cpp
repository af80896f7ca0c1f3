// The life of a DAV's stock on a real database: a grade, a lot and a serial
// item reserved, then billed (validated and written off), then returned
// against the invoice that billed it (checked by the return rules, the
// goods brought back into stock), with the reservation, lot, serial and
// movement tables looked at after each step.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/documentos/devolucao_bo.h"
#include "model/estoque/movimento/estoque.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/lotes/mvlotes.h"
#include "model/estoque/lotes/mvlotes_dao.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/pedidos/venda/venda.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/venda_estoque_teste.h"

#include <gtest/gtest.h>
#include <memory>

namespace teste_model_estoque_lotes_dav_devolvido_test {

namespace {

using namespace vendaEstoque;

const QDate kDia(2026, 3, 10);
const QString kNota = QStringLiteral("000500");
const QString kDevolucao = QStringLiteral("00000200");

// The invoice 000500/01 that billed DAV 00000100 alone, as the invoicing
// layer would read it.
class NotaDoDav : public INotasSaida {
public:
    std::unique_ptr<TNotaSaida> Busca(const QString& CodEmpresa, const QString& NumNF, bool ComItens,
                                      const QString& Serie) override
    {
        if (CodEmpresa != kFilial || NumNF != kNota || Serie != QLatin1String("01"))
            return nullptr;
        auto nota = std::make_unique<TNotaSaida>();
        nota->Codempresa = kFilial;
        nota->Numnf = kNota;
        nota->Serie = Serie;
        if (ComItens)
            nota->Itens = {{kGrade, "0001", 2, 10}, {kLote, "0000", 3, 10}, {kSerie, "0000", 2, 10}};
        return nota;
    }
    QList<TPedidoNota> RetornaPedidosNota(const QString&, const QString&, const QString&) override
    {
        return {TPedidoNota{kFilial, kNota, "01", "00000100", "55", kFilial}};
    }
};

class DavDevolvido : public TesteComBanco {
protected:
    void SetUp() override
    {
        parametros = std::make_unique<ConexaoDosParametros>();
        TSessao::getInstancia()->DefineFilial(kFilial);
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
        TSessao::getInstancia()->DefineDataMovimento(kDia.startOfDay());
        gravarEstoque(banco);
        // The stock came in by an entry invoice, so that the movements
        // that follow recompute it from there.
        for (const auto& [prod, grade, quantidade] :
             {std::tuple{kGrade, "0001", 5.0}, std::tuple{kGrade, "0002", 4.0}, std::tuple{kLote, "0000", 10.0},
              std::tuple{kSerie, "0000", 3.0}})
            TEstoqueBO::GravaMvGeral(kFilial, prod, QLatin1String(grade), "01/03/2026", "F", "000009", "01", "NF1",
                                     quantidade, 0, 0, 10, "", "UN", "S", "S");
        cn = TConexao::getInstancia()->GetConexao();
    }
    void TearDown() override
    {
        TItemBaixarBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        parametros.reset();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }

    QString texto(const QString& Sql) const { return banco.valor(Sql).toString(); }
    double numero(const QString& Sql) const { return banco.valor(Sql).toDouble(); }

    // Every table the DAV's stock touches, one line each.
    QString estado() const
    {
        return QStringList{
            texto("SELECT COUNT(*) FROM RESERVASC"),
            texto("SELECT LIST(TRIM(CODPROD) || '/' || CODGRADE || '=' || CAST(QUANTIDADE AS INTEGER), ' ') "
                  "FROM (SELECT * FROM RESERVASI ORDER BY CODPROD)"),
            texto("SELECT LIST(TRIM(CODPROD) || '/' || CODGRADE || '=' || CAST(ESTOQUE AS INTEGER) || '-' || "
                  "CAST(QUANTBLOQUEADA AS INTEGER), ' ') FROM (SELECT * FROM COMPPROD WHERE CODGRADE <> '0002' "
                  "ORDER BY CODPROD)"),
            texto("SELECT LIST(TRIM(DOCUMENTO) || ':' || CAST(QUANTIDADE AS INTEGER) || '-' || "
                  "CAST(COALESCE(QTDEBAIXADA, 0) AS INTEGER) || '-' || CAST(COALESCE(QTDERESERVADA, 0) AS INTEGER), ' ') "
                  "FROM (SELECT * FROM LOTES ORDER BY DOCUMENTO)"),
            texto("SELECT LIST(TIPOMOV || ':' || TRIM(DOCUMENTO) || ':' || CAST(QUANTIDADE AS INTEGER) || '-' || "
                  "CAST(QUANTRESERVADA AS INTEGER), ' ') FROM (SELECT TIPOMOV, DOCUMENTO, COALESCE(QUANTIDADE, 0) AS "
                  "QUANTIDADE, COALESCE(QUANTRESERVADA, 0) AS QUANTRESERVADA FROM LOTEMOVBAIXA)"),
            texto("SELECT LIST(TRIM(NUMSERIE) || ':' || TIPOMOV || ':' || TRIM(DOCUMENTO) || ':' || MOVATUAL || "
                  "':' || COALESCE(TRIM(DOCTORESERVA), '-'), ' ') FROM (SELECT * FROM CONTSER ORDER BY NUMSERIE, "
                  "TIPOMOV)"),
            texto("SELECT LIST(TRIM(NUMSERIE) || ':' || TIPODOCTO || ':' || TRIM(CODDOCTO), ' ') "
                  "FROM (SELECT * FROM MVUSOSERIAL ORDER BY CODDOCTO, NUMSERIE)"),
            texto("SELECT LIST(TIPOMOV || ':' || TRIM(DOCUMENTO) || ':' || TRIM(CODPROD) || '/' || CODGRADE || '=' || "
                  "CAST(QUANTIDADE AS INTEGER), ' ') FROM (SELECT * FROM MVGERAL WHERE TIPOMOV <> '01' ORDER BY TIPOMOV, "
                  "CODPROD)"),
        }
            .join('\n');
    }

    // The return order of the client against invoice 000500, one line per
    // item sold, as the return entry stores it.
    void gravarPedidoDevolucao()
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (ID_DAVPV, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                      "FATURADO, CODPEDIDODEVOLUCAO, TIPOPEDIDODEVOLUCAO) VALUES (' ', '01', '51', "
                                      "'%1', '000001', 'S', '%2', 'VP')")
                           .arg(kDevolucao, kNota));
        int id = 0;
        for (const auto& [prod, grade, quantidade] :
             {std::tuple{kGrade, "0001", 2}, std::tuple{kLote, "0000", 3}, std::tuple{kSerie, "0000", 2}})
            banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                          "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, CANCELADO) VALUES ('01', '51', "
                                          "'%1', '%2', '%3', %4, %4, %5, 10, 'N')")
                               .arg(kDevolucao, prod, QLatin1String(grade))
                               .arg(++id)
                               .arg(quantidade));
    }

    // What the invoice entry writes when the return is billed: an entry
    // movement "06" per item, the lot's return movement with the lot entry
    // it brings back (document "06" + the order), and the serials' entry
    // rows "06" that become their current movement.
    void devolverEstoque()
    {
        TItemBaixarBO* baixar = TItemBaixarBO::getInstancia();
        for (const auto& [prod, grade, quantidade] :
             {std::tuple{kGrade, "0001", 2.0}, std::tuple{kLote, "0000", 3.0}, std::tuple{kSerie, "0000", 2.0}})
            baixar->GravaMvGeral(kFilial, prod, QLatin1String(grade), "10/03/2026", "C", "000001", "06", kDevolucao,
                                 quantidade, 0, 0, 10, "", "UN", "S", "S");

        TMvlotes retorno;
        retorno.SetCodempresa(kFilial);
        retorno.SetTipomov(QStringLiteral("06"));
        retorno.SetDocumento(kDevolucao);
        retorno.SetCodprod(kLote);
        retorno.SetCodlote(QStringLiteral("L1"));
        retorno.SetQuantidade(3);
        retorno.SetCodfornec(QStringLiteral("000009"));
        retorno.SetDoctoorig(QStringLiteral("00000100"));
        retorno.SetId_Item(2);
        TMvlotesDao(cn).Inserir(retorno);
        TLotes entrada;
        entrada.SetCodEmpresa(kFilial);
        entrada.SetTipomov(QStringLiteral("01"));
        entrada.SetCodFornec(QStringLiteral("000009"));
        entrada.SetDocumento(QStringLiteral("06") + kDevolucao);
        entrada.SetNumdocorig(QStringLiteral("06") + kDevolucao);
        entrada.SetCodProd(kLote);
        entrada.SetCodlote(QStringLiteral("L1"));
        entrada.SetDt_entrada(kDia.startOfDay());
        entrada.SetQuantidade(3);
        entrada.SetPreco(10);
        TLotesDaoImpl(cn).Inserir(entrada);

        TContserDaoImpl series(cn);
        for (const char* numero : {"S1", "S2"}) {
            std::unique_ptr<TContser> saida = series.RetornaSerieAtual(kFilial, kSerie, QLatin1String(numero));
            ASSERT_TRUE(saida);
            TContser volta = *saida;
            saida->SetMovatual(QStringLiteral("N"));
            series.Atualizar(*saida);
            volta.SetTipomov(QStringLiteral("06"));
            volta.SetDocumento(kDevolucao);
            volta.SetCodigoagente(QStringLiteral("000001"));
            volta.SetDt_movimento(kDia.startOfDay());
            volta.SetUltimomov(saida->GetUltimomov() + 1);
            volta.SetMovatual(QStringLiteral("S"));
            volta.SetId_Item(3);
            volta.SetTipodocreserva({});
            volta.SetDoctoreserva({});
            volta.SetId_Item_Reserva(0);
            series.Inserir(volta);
        }
    }

    std::unique_ptr<ConexaoDosParametros> parametros;
    TSQLConnection* cn = nullptr;
};

}  // namespace

TEST_F(DavDevolvido, ReservadoFaturadoEDevolvido)
{
    TEstoqueBO bo(cn);
    std::unique_ptr<TVenda> venda = vendaDeTresItens(cn);

    // 1. Saved: the DAV holds its stock.
    for (const auto& i : venda->vItens->Itens())
        bo.ReservarItem(*i, false, true, false);
    EXPECT_EQ(estado().toStdString(),
              "1\n"
              "000010/0001=2 000020/0000=3 000030/0000=2\n"
              "000010/0001=5-2 000020/0000=10-3 000030/0000=3-2\n"
              "NF1:10-0-3\n"
              "55:00000100:0-3\n"
              "S1:01:NF1:S:00000100 S2:01:NF1:S:00000100 S3:01:NF1:S:-\n"
              "S1:55:00000100 S2:55:00000100\n"
              "");

    // 2. Billed: each item passes validation and is written off; then the
    // order's grade reservation goes, as billing drops what the order held.
    // The serial's exit row is a copy of its entry row, reservation marks
    // and all; neither is current stock any more.
    venda->vTipoDAV = 10;
    for (const auto& i : venda->vItens->Itens()) {
        QString mensagem;
        EXPECT_TRUE(bo.ValidarEstoqueItem(*i, kFilial, mensagem)) << mensagem.toStdString();
        bo.BaixarEstoqueItem(*i);
    }
    TReservascDaoImpl(cn).ExcluirReservaPedido(kFilial, QStringLiteral("00000100"), QStringLiteral("55"));
    EXPECT_EQ(estado().toStdString(),
              "0\n"
              "\n"
              "000010/0001=3-0 000020/0000=7-0 000030/0000=1-0\n"
              "NF1:10-3-0\n"
              "55:00000100:3-0\n"
              "S1:01:NF1:N:00000100 S1:55:00000100:S:00000100 S2:01:NF1:N:00000100 S2:55:00000100:S:00000100 "
              "S3:01:NF1:S:-\n"
              "S1:55:00000100 S2:55:00000100\n"
              "55:00000100:000010/0001=2 55:00000100:000020/0000=3 55:00000100:000030/0000=2");

    // 3. The return against the invoice: what the DAV sold may come back,
    // no more.
    TDevolucaoBO devolucao(cn, std::make_shared<NotaDoDav>());
    ASSERT_TRUE(devolucao.CarregarNotaVariosPedidos(kFilial, kNota, QStringLiteral("01")));
    QString recusa;
    EXPECT_TRUE(devolucao.ProdutoPertenceNota(kGrade, QStringLiteral("0001")));
    EXPECT_FALSE(devolucao.ProdutoPertenceNota(kGrade, QStringLiteral("0002")));
    EXPECT_TRUE(devolucao.ValidarQuantidadeDisponivel(kGrade, QStringLiteral("0001"), 2, kDevolucao));
    EXPECT_FALSE(devolucao.ValidarQuantidadeDisponivel(kGrade, QStringLiteral("0001"), 3, kDevolucao));
    devolucao.RetornaMensagem(recusa);
    EXPECT_EQ(recusa, QStringLiteral("Não é possível devolver uma quantidade maior do que 2,00, pois essa é a "
                                     "quantidade disponível deste produto nos pedidos pertencentes à nota de vários "
                                     "pedidos."));
    EXPECT_TRUE(devolucao.ValidarPreco(kLote, QStringLiteral("0000"), 10));
    EXPECT_TRUE(devolucao.SerialVendidoNaNota(kSerie, QStringLiteral("S1")));
    EXPECT_FALSE(devolucao.SerialVendidoNaNota(kSerie, QStringLiteral("S3")));
    EXPECT_DOUBLE_EQ(devolucao.QuantidadeSeriaisNota(kSerie), 2);
    EXPECT_TRUE(devolucao.LocalizarLote(kLote, QStringLiteral("L1")));
    EXPECT_TRUE(devolucao.ValidarTotalLote(kLote, QStringLiteral("L1"), 3));
    EXPECT_FALSE(devolucao.ValidarTotalLote(kLote, QStringLiteral("L1"), 4));
    devolucao.RetornaMensagem(recusa);

    // 4. Returned: the goods are back in stock, the serials current again,
    // the lot whole; what billing wrote stays as the history of the sale.
    gravarPedidoDevolucao();
    devolverEstoque();
    EXPECT_EQ(estado().toStdString(),
              "0\n"
              "\n"
              "000010/0001=5-0 000020/0000=10-0 000030/0000=3-0\n"
              "0600000200:3-0-0 NF1:10-3-0\n"
              "55:00000100:3-0\n"
              "S1:01:NF1:N:00000100 S1:06:00000200:S:- S1:55:00000100:N:00000100 S2:01:NF1:N:00000100 "
              "S2:06:00000200:S:- S2:55:00000100:N:00000100 S3:01:NF1:S:-\n"
              "S1:55:00000100 S2:55:00000100\n"
              "06:00000200:000010/0001=2 06:00000200:000020/0000=3 06:00000200:000030/0000=2 "
              "55:00000100:000010/0001=2 55:00000100:000020/0000=3 55:00000100:000030/0000=2");

    // The return rules now see everything back: nothing more to return.
    EXPECT_TRUE(devolucao.ValidarQuantidadeSeries(kSerie, kDevolucao, 2));
    EXPECT_DOUBLE_EQ(devolucao.QuantidadeSeriaisNota(kSerie), 0);
    EXPECT_FALSE(devolucao.ValidarTotalmenteDevolvido(kGrade, QStringLiteral("0001"), 1, QStringLiteral("00000201")));
    EXPECT_FALSE(devolucao.ValidarTotalLote(kLote, QStringLiteral("L1"), 1));
    devolucao.RetornaMensagem(recusa);
    EXPECT_EQ(recusa, QStringLiteral("Total do lote \"L1\" informado, é maior do que o total do lote disponível para "
                                     "devolução."));

    // And a new DAV can take the returned serial and lot again.
    std::unique_ptr<TVenda> outra = novaVenda(QStringLiteral("00000101"));
    auto serie = item(*outra, 1, produto(kSerie, "CELULAR", 0, "N", "S"), 1, "0000",
                      variacaoSeries(cn, {QStringLiteral("S1")}));
    auto lote = item(*outra, 2, produto(kLote, "REMEDIO", 0, "S", "N"), 10, "0000", variacaoLote(cn, 10));
    bo.ReservarItem(*serie, false, true, false);
    bo.ReservarItem(*lote, false, true, false);
    EXPECT_EQ(texto("SELECT TIPOMOV FROM CONTSER WHERE DOCTORESERVA = '00000101'"), QStringLiteral("06"));
    EXPECT_DOUBLE_EQ(numero("SELECT SUM(QTDERESERVADA) FROM LOTES"), 10);
}

}  // namespace teste_model_estoque_lotes_dav_devolvido_test
