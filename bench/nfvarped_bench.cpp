// The several-orders billing on 20 orders of one customer, each with the
// same 50 products, on the embedded engine and a new database:
//   (a) the search of the customer's billable orders;
//   (b) marking them all and closing the selection (checks, loading, locks,
//       the payment composite);
//   (c) "Faturar" on paper into one invoice, and (d) the same rows written
//       again by plain prepared inserts in one transaction;
//   (e) "Faturar" on a branch issuing NF-e, the send answered at once, and
//       (f) its rows by plain inserts.
// Prints the median and the slowest of several runs and the statements per
// order item.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target nfvarped_bench
//   build-bench/bench/nfvarped_bench
#include "banco_novo_bench.h"
#include "linhas_bench.h"
#include "login_bench.h"
#include "medicao_bench.h"
#include "mensagens_bench.h"
#include "support/visao_controles_falsa.h"

#include "core/datas/relogio.h"
#include "invoicing/several_orders/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/motor_nf_var_ped.h"
#include "invoicing/several_orders/visao_nf_var_ped.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int kPedidos = 20;
constexpr int kProdutos = 50;
constexpr int kItens = kPedidos * kProdutos;
constexpr int kVezes = 5;
// What a paper billing writes, in the order the plain inserts write it again.
const char* const kTabelas[] = {"NFSAIDC", "NFSAIDI", "NFEPEDI", "COMPLNF", "DOCUREC", "ENCEFATVARIOSPEDIDOS"};

class VisaoBench : public VisaoControlesFalsa<IVisaoNfVarPed> {
public:
    void AtualizarPedidos() override {}
    void Progresso(int, int) override {}
    int Indice(const QString& Controle) const override { return indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int Indice) override { indices[Controle] = Indice; }
    QHash<QString, int> indices;
};

class DialogosBench : public IDialogosNfVarPed {
public:
    bool FLiberaParametro(const QString&) override { return false; }
    // The forms are not printed.
    QString DestinoImpressao(const QString&) override { return QStringLiteral("C"); }
};

class EnvioAutorizado : public IEnvioNFe {
public:
    QString EnviaNFe(const TEnvioNFe&) override { return {}; }
};

void gravarCadastros(BancoNovoBench& Banco)
{
    for (const char* sql : {
             "UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 18) MATCHING (ESTADO)",
             "UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00001', 'CIDADE', "
             "'SP', '3550308') MATCHING (CODCIDADE)",
             "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO, CGC, INSCMUNICIPAL, CODCIDADE) "
             "VALUES ('01', 'SP', 'N', '11222333000181', '123', '00001') MATCHING (CODEMPRESA)",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, ESTADO, ESTADOENT, CODCIDADE, TIPOCLIENTE, PESSOA_FJ, "
             "ENDERECO) VALUES ('00000001', 'CLIENTE', '11222333000181', 'SP', 'SP', '00001', '1', 'J', 'RUA A')",
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, DEVVENDA, DEVCMP, ICMS, GERAREC, ATUALEST, NOP) "
             "VALUES ('500', 'VENDA', '2', 'N', 'N', 'S', 'S', 'S', '5102/6102')",
             "UPDATE PARAFAT SET TIPODOCTONF = 'DP'", "INSERT INTO NUMERNF (CODEMPRESA, NUMNF) VALUES ('01', 0)",
             "INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('2201', '22011000')"})
        Banco.executar(QString::fromLatin1(sql));
    for (int p = 1; p <= kProdutos; ++p)
        Banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, CODCLASFIS, "
                                      "CODTRIBUT00, ALIQICMSREG00, BASEICMSREG00) VALUES ('%1', 'PRODUTO %1', 'R', "
                                      "'UN', '2201', '000', 18, 100)")
                           .arg(p, 6, 10, QLatin1Char('0')));
    for (int o = 1; o <= kPedidos; ++o) {
        const QString pedido = QStringLiteral("%1").arg(o, 8, 10, QLatin1Char('0'));
        for (int p = 1; p <= kProdutos; ++p)
            Banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                          "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, "
                                          "UNIDADESAIDA, CFOP, CODTRIBUT, ALIQICM, BASEICM, CANCELADO) VALUES ('01', "
                                          "'51', '%1', '00000001', '%2', '0000', %3, %3, 1, 10, 10, 'UN', '5102', "
                                          "'000', 18, 100, 'N')")
                               .arg(pedido)
                               .arg(p, 6, 10, QLatin1Char('0'))
                               .arg(p));
        Banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "DATAPEDIDO, TOTALPEDIDO, FATURADO, TIPOFRETE) VALUES ('01', '51', '%1', "
                                      "'00000001', '500', '2026-12-18', %2, 'S', '6')")
                           .arg(pedido)
                           .arg(kProdutos * 10));
    }
}

void limparFaturamento(BancoNovoBench& Banco)
{
    for (const char* t : kTabelas)
        Banco.executar(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    for (const char* sql : {"DELETE FROM MVGERAL", "DELETE FROM PEDIDOSSELNFVARPED", "UPDATE NUMERNF SET NUMNF = 0",
                            "UPDATE NUMERACAOSERIENFE SET NUMERO = 0"})
        Banco.executar(QString::fromLatin1(sql));
}

// The engine on the screen's fields: the customer, the operation, every
// period, "Emitir NF" checked.
void preencherTela(VisaoBench& Visao)
{
    Visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    Visao.textos[QStringLiteral("CodOper")] = QStringLiteral("500");
    Visao.textos[QStringLiteral("Serie")] = QStringLiteral("1");
    Visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
    Visao.textos[QStringLiteral("Dt_Emissao")] = QStringLiteral("19/12/2026");
    Visao.indices[QStringLiteral("rdgTipopedido")] = 0;
    Visao.indices[QStringLiteral("tpSituacaoPedido")] = 2;
    Visao.indices[QStringLiteral("cbTipoFrete")] = 5;
}

// The whole selection on one installment.
void informarPagamento(TMotorNfVarPed& Motor)
{
    auto forma = std::make_shared<TFormaPagamentoMovanta>();
    TCondicaoPagamento& c = forma->GetCondicao();
    c.SetCodPrazo(QStringLiteral("030"));
    c.SetValorTotal(kItens * 10);
    auto parcelas = std::make_unique<TColParcelas>();
    parcelas->Adicionar(new TParcelas(QString(), 0, kItens * 10, QDate(2027, 1, 18), QString()));
    c.SetParcelas(std::move(parcelas));
    Motor.FormaPagamento = forma;
}

void imprimir(const char* Titulo, const Tempos& T)
{
    std::printf("%s:\n  mediana %9.3f ms   pior %9.3f ms   %.2f comandos por item (%.0f no total)\n", Titulo,
                T.mediana, T.pior, T.comandos / kItens, T.comandos);
    std::fflush(stdout);
}

int contar(BancoNovoBench& Banco, const char* Sql)
{
    TSQLQuery q(&Banco.cn);
    q.SQL() << QString::fromLatin1(Sql);
    q.Open();
    return q.Fields(0).AsInteger();
}

// The billing measured, then the rows it left written again by plain
// inserts; false when a run did not write the invoice.
bool faturarEComparar(BancoNovoBench& Banco, TMotorNfVarPed& Motor, DialogosBench& Dialogos, Mensagens& Avisos,
                      const char* Titulo, const char* TituloInsercoes)
{
    bool gravou = true;
    const auto selecionar = [&] {
        limparFaturamento(Banco);
        Motor.PLocalizaPedidos();
        Motor.PMarcaTodosPedidos(true);
        Motor.BtEncerraSelecaoClick();
        informarPagamento(Motor);
    };
    const Tempos faturamento = medir(kVezes, selecionar, [&] { gravou = Motor.PFaturaSelecao(Dialogos) && gravou; });
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL"))
        imprimirMaisExecutados(Titulo, 15, [&] { Motor.PFaturaSelecao(Dialogos); }, selecionar);
    if (!gravou || Avisos.quantas > 0 || contar(Banco, "SELECT COUNT(*) FROM NFSAIDC") != 1 ||
        contar(Banco, "SELECT COUNT(*) FROM NFEPEDI") != kPedidos) {
        std::fprintf(stderr, "%s: o faturamento não gravou a nota\n", Titulo);
        return false;
    }
    imprimir(Titulo, faturamento);

    QList<Linhas> linhas;
    for (const char* t : kTabelas)
        linhas << lerLinhas(Banco.cn, QLatin1String(t));
    const Tempos insercoes = medir(
        kVezes, [&] { limparFaturamento(Banco); },
        [&] {
            Banco.cn.ExecutarEmTransacao([&] {
                for (const Linhas& l : linhas)
                    inserirLinhas(Banco.cn, l);
                Banco.executar(QStringLiteral("UPDATE NUMERNF SET NUMNF = 1"));
            });
        });
    imprimir(TituloInsercoes, insercoes);
    std::printf("  razão %.2f\n", faturamento.mediana / insercoes.mediana);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
    BancoNovoBench banco(QStringLiteral("NFVARPED.FDB"));
    gravarCadastros(banco);
    Mensagens mensagens;
    const LoginBench login;
    EnvioAutorizado envio;
    const Registro<IEnvioNFe>::Substituicao registroEnvio(&envio);

    VisaoBench visao;
    DialogosBench dialogos;
    preencherTela(visao);
    auto motor = std::make_unique<TMotorNfVarPed>(visao);
    motor->FormCreate();

    const Tempos busca = medir(kVezes, [] {}, [&] { motor->PLocalizaPedidos(); });
    if (motor->Pedidos().size() != size_t(kPedidos)) {
        std::fprintf(stderr, "a busca listou %zu pedidos\n", motor->Pedidos().size());
        return 1;
    }
    imprimir("Busca de 20 pedidos (PLocalizaPedidos)", busca);
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL"))
        imprimirMaisExecutados("Busca", 12, [&] { motor->PLocalizaPedidos(); });
    const Tempos encerramento = medir(
        kVezes,
        [&] {
            limparFaturamento(banco);
            motor->PLocalizaPedidos();
            motor->PMarcaTodosPedidos(true);
        },
        [&] { motor->BtEncerraSelecaoClick(); });
    if (!motor->PedidosCarregados() || mensagens.quantas > 0) {
        std::fprintf(stderr, "o encerramento não carregou os pedidos\n");
        return 1;
    }
    imprimir("Encerramento da seleção (BtEncerraSelecaoClick)", encerramento);
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL"))
        imprimirMaisExecutados("Encerramento", 15, [&] { motor->BtEncerraSelecaoClick(); }, [&] {
            limparFaturamento(banco);
            motor->PLocalizaPedidos();
            motor->PMarcaTodosPedidos(true);
        });

    if (!faturarEComparar(banco, *motor, dialogos, mensagens, "Faturar em papel, 1000 itens numa nota",
                          "As mesmas linhas por inserções simples"))
        return 1;

    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT, TIPOAMBIENTE, "
                                  "VERSAOLAYOUT) VALUES ('01', '3', '2', '4.00') MATCHING (CODEMPRESA)"));
    banco.executar(QStringLiteral("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO) VALUES ('01', '1', 0)"));
    TParametrosBO::destruirInstancia();
    motor = std::make_unique<TMotorNfVarPed>(visao);
    motor->FormCreate();
    if (!motor->UsaNFe()) {
        std::fprintf(stderr, "a filial não emite NF-e\n");
        return 1;
    }
    visao.textos[QStringLiteral("Serie")].clear();
    const bool ok = faturarEComparar(banco, *motor, dialogos, mensagens, "Faturar com NF-e, 1000 itens numa nota",
                                     "As mesmas linhas por inserções simples");
    motor.reset();
    TEmissorNFBO::destruirInstancia();
    relogio::fixar(QDateTime());
    return ok ? 0 : 1;
}
