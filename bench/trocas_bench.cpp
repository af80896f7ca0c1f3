// The exchange entry screen's two heavy steps on the embedded engine and a
// new database:
//  - the origin-document search over 2,000 billed documents of 20 items
//    each, the ten newest shown with the items of the first (target: under
//    one second);
//  - saving an exchange of 50 lines that moves stock, gives a credit and
//    takes 50 delivery items back,
//    against plain prepared writes of the same rows in one transaction, the
//    stock rows through the stock procedure as every stock movement is
//    (target: at most 3 times).
// Prints the median and the slowest of each and the ratio of the medians.
//
// Built with the tests (it runs on their fixtures):
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target trocas_bench
//   build-bench/bench/trocas_bench
#include "core/db/anexo.h"
#include "core/db/comando.h"
#include "core/db/transacao.h"
#include "medicao_bench.h"
#include "model/estoque/entregas/entregai.h"
#include "sales/exchanges/gravacao_lancamento_trocas_teste.h"
#include "sales/exchanges/origem_trocas_teste.h"
#include "sales/exchanges/gravacao_lancamento_trocas.h"
#include "sales/exchanges/pesquisa_origem_trocas.h"

#include <cstdio>

namespace {

const int kVezes = qEnvironmentVariableIsSet("MOVANTA_BENCH_VEZES") ? qEnvironmentVariableIntValue("MOVANTA_BENCH_VEZES")
                                                                    : 7;
constexpr int kDocumentos = 2000;
constexpr int kItensDocumento = 20;
constexpr int kLinhasTroca = 50;

class PesquisaTrocasBench : public OrigemTrocasTeste {};

TEST_F(PesquisaTrocasBench, DocumentosDeOrigem)
{
    // 2,000 billed invoices of customer 00000001 over the period, 20 items each.
    {
        db::Transacao tr(cn->Anexo());
        db::Comando cab(cn->Anexo(),
                        QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, "
                                       "FATURADO, DATAPEDIDO, TOTALPEDIDO, CODOPER) VALUES ('01', '51', :COD, "
                                       "'00000001', '0001', 'S', '2026-05-05', 200, '001')"));
        db::Comando item(cn->Anexo(),
                         QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                        "CODGRADE, QUANTIDADE, PRECOUNIT, TOTALITEM, TOTALRATEADO, ID_ITEM, SEQUENCIA) "
                                        "VALUES ('01', '51', :COD, '00000001', :PROD, '0000', 1, 10, 10, 10, :ID, :ID)"));
        for (int d = 1; d <= kDocumentos; ++d) {
            const QString codigo = QStringLiteral("%1").arg(d, 8, 10, QLatin1Char('0'));
            cab.definir(QStringLiteral("COD"), codigo);
            cab.executar(tr);
            for (int i = 1; i <= kItensDocumento; ++i) {
                item.definir(QStringLiteral("COD"), codigo);
                item.definir(QStringLiteral("PROD"), i % 2 ? QStringLiteral("000020") : QStringLiteral("000010"));
                item.definir(QStringLiteral("ID"), i);
                item.executar(tr);
            }
        }
        tr.confirmar();
    }
    tela.textos[QStringLiteral("chkTipo51")] = QStringLiteral("S");
    tela.textos[QStringLiteral("edtQtdeDoctos")] = QStringLiteral("10");
    const Tempos t = medir(
        kVezes, [] {}, [&] { localiza(); });
    ASSERT_EQ(ctx().cdsCabec.RecordCount(), 10);
    ASSERT_EQ(ctx().cdsItens.RecordCount(), kItensDocumento);
    std::printf("busca de documentos de origem (%d documentos de %d itens, 10 exibidos): mediana %.1f ms, pior %.1f "
                "ms, %.0f comandos (alvo: < 1000 ms)\n",
                kDocumentos, kItensDocumento, t.mediana, t.pior, t.comandos);
}

class GravacaoTrocasBench : public GravacaoTrocasTeste {
protected:
    // The 50 lines of an exchange of 50 products sold on one pre-sale.
    void preencheLinhas()
    {
        ctx().cdsTrocas.Close();
        ctx().cdsTrocas.CreateDataSet();
        ctx().cdsComplementos.Close();
        ctx().cdsComplementos.CreateDataSet();
        for (int i = 0; i < kLinhasTroca; ++i) {
            linha(QStringLiteral("00000777"), 10);
            TClientDataSet& t = ctx().cdsTrocas;
            t.Edit();
            t.FieldByName(QStringLiteral("Codprod")).SetValue(QStringLiteral("%1").arg(100 + i, 6, 10, QLatin1Char('0')));
            t.FieldByName(QStringLiteral("Iditemdocorigem")).SetValue(i + 1);
            t.Post();
        }
    }
    // What the redistribution dialog hands the save: every delivery item
    // taken back whole by the exchange.
    void redistribui()
    {
        executar(QStringLiteral("UPDATE ENTREGAI SET STATUS = '01', TIPOENTREGA = 'E', IDTROCA = NULL"));
        ctx().LimparEntregas();
        for (int i = 0; i < kLinhasTroca; ++i) {
            auto* e = new TEntregai;
            e->SetIdentregai(i + 1);
            e->SetIdentregac(1);
            e->SetCodempresa(QStringLiteral("01"));
            e->SetCodprod(QStringLiteral("%1").arg(100 + i, 6, 10, QLatin1Char('0')));
            e->SetQuantidade(1);
            e->SetStatus(QStringLiteral("13"));
            e->SetTipoentrega(QStringLiteral("D"));
            e->SetIdtroca(QStringLiteral("2600000001"));
            ctx().FEntregas().Adicionar(e);
        }
    }
    void apagaTrocas()
    {
        for (const char* t : {"TROCA_ITEM", "TROCA_CAB", "CREDITOS", "MVGERAL", "LOGSISTEMA", "MOVLOG"})
            executar(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    }
};

TEST_F(GravacaoTrocasBench, TrocaDeCinquentaLinhasContraEscritasPreparadas)
{
    for (int i = 0; i < kLinhasTroca; ++i)
        executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE) VALUES ('%1', 'PRODUTO %2', "
                                "'R', 0)")
                     .arg(100 + i, 6, 10, QLatin1Char('0'))
                     .arg(i));
    executar(QStringLiteral("UPDATE PARAMTROCAS SET EMITECOMPROVANTEDETROCA = 0, MOVIMENTACAODEESTOQUE = 1"));
    // The pending delivery of the pre-sale, one item per exchanged product.
    executar(QStringLiteral("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, TIPO, DOCUMENTO) VALUES (1, '01', '55', "
                            "'00000777')"));
    for (int i = 0; i < kLinhasTroca; ++i)
        executar(QStringLiteral("INSERT INTO ENTREGAI (IDENTREGAI, IDENTREGAC, CODEMPRESA, CODPROD, IDITEM, STATUS, "
                                "TIPOENTREGA, QUANTIDADE) VALUES (%1, 1, '01', '%2', %1, '01', 'E', 1)")
                     .arg(i + 1)
                     .arg(100 + i, 6, 10, QLatin1Char('0')));
    prepara();
    tela.DefinirTexto(QStringLiteral("vClienteCredito.edCodCliente"), QStringLiteral("1"));
    tela.DefinirTexto(QStringLiteral("edtDtTroca"), QStringLiteral("04/05/2026"));

    // The screen's save: header, lines, credit and the stock movement of
    // every line through the stock procedure, in one transaction.
    const Tempos troca = medir(
        kVezes,
        [&] {
            apagaTrocas();
            preencheLinhas();
            redistribui();
            ctx().FGeraCredito = true;
        },
        [&] { ASSERT_TRUE(motor->Gravacao().FGravaTroca(modoTroca::Inclusao)); });
    ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ENTREGAI WHERE STATUS = '13'")).toInt(), kLinhasTroca);
    ASSERT_EQ(linhas(QStringLiteral("TROCA_ITEM")), kLinhasTroca);
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_COMANDOS")) {
        // The statements of one more save, by text, most run first.
        QHash<QString, quint64> contagem;
        apagaTrocas();
        preencheLinhas();
        ctx().FGeraCredito = true;
        db::Comando::definirContagem(&contagem);
        motor->Gravacao().FGravaTroca(modoTroca::Inclusao);
        db::Comando::definirContagem(nullptr);
        QList<QPair<quint64, QString>> lista;
        for (auto it = contagem.begin(); it != contagem.end(); ++it)
            lista << qMakePair(it.value(), it.key());
        std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [n, sql] : lista)
            std::printf("%4llu  %s\n", static_cast<unsigned long long>(n), qPrintable(sql.left(160)));
    }

    // The same rows written by prepared statements in one transaction.
    std::unique_ptr<TSQLConnection> cru = banco.novaConexao();
    const Tempos simples = medir(
        kVezes,
        [&] {
            apagaTrocas();
            executar(QStringLiteral("UPDATE ENTREGAI SET STATUS = '01', TIPOENTREGA = 'E', IDTROCA = NULL"));
        },
        [&] {
            db::Transacao tr(cru->Anexo());
            db::Comando cab(cru->Anexo(),
                            QStringLiteral("INSERT INTO TROCA_CAB (IDTROCA, CODEMPRESA, DATA, HORA, CODCLIENTE, "
                                           "USUARIO, BAIXOUESTNATROCA) VALUES ('2600000001', '01', '2026-05-04', "
                                           "'15:00', '00000001', 'ADMIN', 1)"));
            cab.executar(tr);
            db::Comando item(cru->Anexo(),
                             QStringLiteral("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODPROD, CODGRADE, "
                                            "QUANTIDADE, VALOR, TIPODOCTOORIGEM, CODDOCTOORIGEM, CODCLIENTEORIGEM, "
                                            "MOTIVO) VALUES ('2600000001', :ID, :PROD, '0000', 1, 10, '55', "
                                            "'00000777', '00000001', 1)"));
            // Stock rows are written only through the stock procedure.
            db::Comando estoque(
                cru->Anexo(),
                QStringLiteral("EXECUTE PROCEDURE PGRAVA_MVGERAL_COM_ID('01', :PROD, '0000', '2026-05-04', 'C', "
                               "'00000001', '09', '2600000001', 1, 0, 10, 10, '', 'UN', 'N', 'N', 'I', :SEQ)"));
            db::Comando entrega(cru->Anexo(),
                                QStringLiteral("UPDATE ENTREGAI SET STATUS = '13', TIPOENTREGA = 'D', IDTROCA = "
                                               "'2600000001' WHERE IDENTREGAI = :ID AND CODEMPRESA = '01'"));
            for (int i = 0; i < kLinhasTroca; ++i) {
                const QString prod = QStringLiteral("%1").arg(100 + i, 6, 10, QLatin1Char('0'));
                entrega.definir(QStringLiteral("ID"), i + 1);
                entrega.executar(tr);
                item.definir(QStringLiteral("ID"), i + 1);
                item.definir(QStringLiteral("PROD"), prod);
                item.executar(tr);
                estoque.definir(QStringLiteral("PROD"), prod);
                estoque.definir(QStringLiteral("SEQ"), i + 1);
                estoque.executar(tr);
            }
            db::Comando credito(cru->Anexo(),
                                QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, CODCLIENTE, TIPODOCUMENTO, DOCUMENTO, "
                                               "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, CODEMPRESAORIGEM, "
                                               "VALORMOVIMENTO) VALUES ('01', '00000001', '99', '2600000001', 'C', "
                                               "'', '', '01', 500)"));
            credito.executar(tr);
            tr.confirmar();
        });

    std::printf("gravação da troca de %d linhas (estoque, crédito e redistribuição): mediana %.1f ms, pior %.1f ms, %.0f comandos, "
                "%.0f preparados, cpu %.1f ms\n",
                kLinhasTroca, troca.mediana, troca.pior, troca.comandos, troca.preparos, troca.cpu);
    std::printf("escritas preparadas das mesmas linhas: mediana %.1f ms, pior %.1f ms, cpu %.1f ms\n", simples.mediana,
                simples.pior, simples.cpu);
    std::printf("razão das medianas: %.2f (alvo: <= 3)\n", troca.mediana / simples.mediana);
}

}  // namespace
