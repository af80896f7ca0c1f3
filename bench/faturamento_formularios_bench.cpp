// The issuing form's older billing run on pre-printed forms, on the
// embedded engine and a new database: an order of 300 items on forms of 20
// item lines (15 invoices), billed without the electronic path:
//   (a) OK of the issuing form: the checks, the numbers, the invoices with
//       their items, the stock and the order closed, in one transaction;
//   (b) the same rows written again by plain inserts prepared once per run,
//       in one transaction (the rows it changes in place, by their keys);
//   (c) the pages of the 15 invoices printed by the invoice layout into the
//       print file.
// The first two alternate; prints the median and the slowest of several
// runs of each, the statements run per item and the ratio of the medians.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target faturamento_formularios_bench
//   build-bench/bench/faturamento_formularios_bench
#include "banco_novo_bench.h"
#include "faturamento_bench_comum.h"
#include "linhas_bench.h"
#include "login_bench.h"
#include "medicao_bench.h"
#include "mensagens_bench.h"
#include "invoicing/issuing/documento_entrada_falso.h"
#include "invoicing/issuing/visao_fatura_falsa.h"
#include "support/venda_impostos_teste.h"

#include "core/funcoes/apresentador_mensagens.h"
#include "core/sessao/valores_login.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/printing/impressao_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "printing/print_fast.h"
#include "core/sessao/valores_impressao.h"
#include "platform/ini_file.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kItens = 300;
constexpr int kLinhasFormulario = 20;
// MOVANTA_BENCH_VEZES runs each step more often (for a profiler).
const int kVezes = qEnvironmentVariableIsSet("MOVANTA_BENCH_VEZES") ? qEnvironmentVariableIntValue("MOVANTA_BENCH_VEZES") : 15;
// What a billing writes, in the order the plain inserts write it again.
const char* const kTabelas[] = {"NFSAIDC", "NFSAIDI", "TRANSPNF", "COMPLNFE", "MVGERAL", "COMPLNF"};
// Rows the billing changes in place: the recipient's complement and the
// series' number, written again over their keys.
const std::pair<const char*, const char*> kAlteradas[] = {{"NUMERNF", "CODEMPRESA"}};

void gravarCadastros(BancoNovoBench& Banco, QList<vendaImpostos::ProdutoImpostos>& Produtos)
{
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO) "
                                  "VALUES ('01', 'SP', 'N') MATCHING (CODEMPRESA)"));
    // A branch without the electronic invoice: it bills on its printed forms.
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', '3') "
                                  "MATCHING (CODEMPRESA)"));
    Banco.executar(QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES ('01', 0, 0, 0)"));
    // The invoice layout: forms of 20 item lines, each with its number,
    // the items' code, quantity and total, and the goods value.
    int posicao = 0;
    const auto campo = [&](const QString& Valores) {
        Banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, SELECIONADO_IMPRESSO, FIXO, DADOPRODUTO, "
                                      "LINHA, COLUNA, TAMANHO, DECIMAIS, TIPO, TABELA, CAMPO) VALUES (%1, %2)")
                           .arg(++posicao)
                           .arg(Valores));
    };
    campo(QStringLiteral("'Numero Nota Fiscal', 'S', 'N', 'N', 0, 60, 0, 0, 'M', NULL, NULL"));
    campo(QStringLiteral("'Codigo', 'S', 'N', 'S', 2, 1, 0, 0, 'A', 'NfSaidI', 'CODPROD'"));
    campo(QStringLiteral("'Quantidade', 'S', 'N', 'S', 0, 10, 8, 2, 'A', 'NfSaidI', 'QUANTIDADE'"));
    campo(QStringLiteral("'Valor Total', 'S', 'N', 'S', 0, 30, 10, 2, 'M', NULL, NULL"));
    campo(QStringLiteral("'Valor dos Produtos', 'S', 'N', 'N', 1, 42, 10, 2, 'M', NULL, NULL"));
    posicao = 900;
    campo(QStringLiteral("'Qtd. De Itens', 'S', 'S', 'N', 0, 0, %1, 0, 'M', NULL, NULL").arg(kLinhasFormulario));
    campo(QStringLiteral("'Linhas Entre NF', 'S', 'S', 'N', 0, 0, 2, 0, 'M', NULL, NULL"));
    Banco.executar(QStringLiteral("INSERT INTO RLPADRAO (SISTEMA, OPCAOMENU, TAMANHOFORM, LINHASCABECALHO, "
                                  "LINHASRODAPE, PORTA, IMPRESSORA) VALUES ('', 'FFatura', 66, 0, 0, 'LPT1', "
                                  "'pfEpson9pinos')"));
    Banco.executar(QStringLiteral("INSERT INTO PARATLM (INTEGGERAL, IMP_PADRAO_BOL_MANUAL, "
                                  "UN_SAIDA_PROD_FATOR_CONVERSAO, ACAONFSEMESTOQUE) VALUES (0, 'L', 'N', 'N')"));
    faturamentoBench::gravarPedido(Banco, Produtos, kItens, true);
}

using faturamentoBench::carregarEntrada;

void limparFaturamento(BancoNovoBench& Banco)
{
    faturamentoBench::limparFaturamento(Banco, kTabelas, QStringLiteral("UPDATE NUMERNF SET NUMNF = 0"));
}

void imprimir(const char* Titulo, const Tempos& T) { faturamentoBench::imprimir(Titulo, T, kItens); }

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("FATURAMENTO.FDB"));
    QList<vendaImpostos::ProdutoImpostos> produtos;
    gravarCadastros(banco, produtos);
    Mensagens mensagens;
    const LoginBench login;
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();

    VisaoFaturaFalsa visao;
    DocumentoEntradaFalso entrada;
    std::unique_ptr<TMotorFatura> motor;
    const auto prepararFaturamento = [&] {
        limparFaturamento(banco);
        carregarEntrada(conexao, entrada, produtos);
        motor = std::make_unique<TMotorFatura>(visao, entrada, conexao);
        motor->DefinirCdOperc(TCdopercDaoImpl(conexao).BuscaPorCodigo(QStringLiteral("500")));
        // The recipient's address, as the form's set-up copies it.
        motor->Preparacao().PPreencheComplementoNF();
        visao.DefinirTexto(QStringLiteral("NumOrdem"), QStringLiteral("00000001"));
        visao.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("S"));
        visao.DefinirIndice(QStringLiteral("rgTipoNota"), 0);
        visao.DefinirTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("19/12/2026"));
        visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), QString::number(kItens * 10) + QStringLiteral(",00"));
        visao.DefinirTexto(QStringLiteral("CodDocto"), QStringLiteral("NF/00000001"));
        // A printed form without an electronic invoice; the pages are
        // measured apart.
        entrada.venda->TipoNota = 4;
        motor->Execucao().DefinirSemImpressao(true);
    };
    const auto faturar = [&] { motor->Execucao().btOkClick(); };

    // A first billing, not timed: it checks the run and leaves the rows the
    // plain inserts write again.
    prepararFaturamento();
    faturar();
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL"))
        imprimirMaisExecutados("Faturamento", 40, faturar, prepararFaturamento);
    const int itensNota = banco.cn.InTransaction() ? -1 : [&] {
        TSQLQuery q(&banco.cn);
        q.SQL() << QStringLiteral("SELECT COUNT(*) FROM NFSAIDI");
        q.Open();
        return q.Fields(0).AsInteger();
    }();
    const int notas = [&] {
        TSQLQuery q(&banco.cn);
        q.SQL() << QStringLiteral("SELECT COUNT(*) FROM NFSAIDC");
        q.Open();
        return q.Fields(0).AsInteger();
    }();
    if (mensagens.quantas > 0 || itensNota != kItens || notas != kItens / kLinhasFormulario) {
        std::fprintf(stderr, "o faturamento não gravou a nota (%d itens)\n", itensNota);
        return 1;
    }
    QList<Linhas> linhas;
    for (const char* t : kTabelas)
        linhas << lerLinhas(banco.cn, QLatin1String(t));
    QList<std::pair<Linhas, QString>> alteradas;
    for (const auto& [t, chave] : kAlteradas)
        alteradas.append({lerLinhas(banco.cn, QLatin1String(t)), QLatin1String(chave)});
    const auto inserir = [&] {
        banco.cn.ExecutarEmTransacao([&] {
            for (const Linhas& l : linhas)
                inserirLinhas(banco.cn, l);
            for (const auto& [l, chave] : alteradas)
                inserirLinhas(banco.cn, l, chave);
            banco.executar(QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'S'"));
            banco.executar(QStringLiteral("UPDATE PARATLM SET NUMFORMULARIO = NUMFORMULARIO + %1").arg(notas));
        });
    };

    // The two runs alternate, so that a load which comes and goes on the
    // machine weighs on both alike.
    std::vector<Tempos> faturamentos;
    std::vector<Tempos> insercoes;
    for (int n = 0; n < kVezes; ++n) {
        faturamentos.push_back(medir(1, prepararFaturamento, faturar));
        insercoes.push_back(medir(1, [&] { limparFaturamento(banco); }, inserir));
    }
    // The pages of the last billing's invoices, into the print file.
    const QString home = QString::fromLocal8Bit(qgetenv("MOVANTA_HOME"));
    TIniFile(home + QStringLiteral("/Impressoras.ini"))
        .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                     QStringLiteral("arquivo:") + home + QStringLiteral("/saida.prn"));
    ValoresImpressao().ArquivoImpressao = home + QStringLiteral("/paginas.txt");
    std::vector<Tempos> impressoes;
    prepararFaturamento();
    faturar();
    for (int n = 0; n < kVezes; ++n)
        impressoes.push_back(medir(1, [] {}, [&] {
            TImpressaoFatura i(*motor);
            i.PImprimeNota();
            i.PFDigEmNf().FinalizaImpressao();
        }));
    motor.reset();
    TEstoqueBO::destruirInstancia();
    TEmissorNFBO::destruirInstancia();
    const Tempos faturamento = mediana(faturamentos);
    const Tempos insercao = mediana(insercoes);
    const Tempos paginas = mediana(impressoes);
    imprimir("Faturamento de 300 itens em formulários de 20 linhas (btOkClick, 15 notas)", faturamento);
    imprimir("As mesmas linhas por inserções simples", insercao);
    std::printf("  razão das medianas: %.2f (tempo de processador: %.2f, %.3f ms contra %.3f ms)\n",
                faturamento.mediana / insercao.mediana, faturamento.cpu / insercao.cpu, faturamento.cpu,
                insercao.cpu);
    imprimir("Páginas das 15 notas (PImprimeNota)", paginas);
    return 0;
}
