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
#include "linhas_bench.h"
#include "login_bench.h"
#include "medicao_bench.h"
#include "mensagens_bench.h"
#include "invoicing/issuing/documento_entrada_falso.h"
#include "invoicing/issuing/visao_fatura_falsa.h"
#include "support/venda_impostos_teste.h"

#include "core/interface/apresentador_mensagens.h"
#include "core/sessao/valores_login.h"
#include "invoicing/issuing/execucao_fatura.h"
#include "invoicing/issuing/impressao_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/preparacao_fatura.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/cliente_dao.h"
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
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 18) "
                                  "MATCHING (ESTADO)"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', "
                                  "'CIDADE', 'SP') MATCHING (CODCIDADE)"));
    Banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, ESTADO, ESTADOENT, CODCIDADE, "
                                  "TIPOCLIENTE, PESSOA_FJ, ENDERECO) VALUES ('00000001', 'CLIENTE', '11222333000181', "
                                  "'SP', 'SP', '00001', '1', 'J', 'RUA A')"));
    Banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, DEVVENDA, DEVCMP, INTCXA, "
                                  "ICMS, ATUALEST) VALUES ('500', 'VENDA', '2', 'N', 'N', '1', 'S', 'S')"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO, NAOGERADIFAL) VALUES ('5102', "
                                  "'VENDA', 0) MATCHING (CFOP)"));
    Banco.executar(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('2201', '22011000')"));
    for (int i = 1; i <= kItens; ++i) {
        vendaImpostos::ProdutoImpostos p;
        p.codigo = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        p.preco = 10;
        Produtos << p;
        Banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, CODCLASFIS, "
                                      "CODTRIBUT00) VALUES ('%1', 'PRODUTO %1', 'R', 'UN', '2201', '000')")
                           .arg(p.codigo));
        Banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('%1')").arg(p.codigo));
        Banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, UNIDADESAIDA, "
                                      "CFOP, CODTRIBUT, ALIQICM, BASEICM, CANCELADO) VALUES ('01', '51', '00000001', "
                                      "'00000001', '%1', '0000', %2, %2, 1, 10, 10, 'UN', '5102', '000', 18, 10, 'N')")
                           .arg(p.codigo)
                           .arg(i));
    }
    Banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                  "DATAPEDIDO, TOTALPEDIDO, FATURADO, TIPOFRETE) VALUES ('01', '51', '00000001', "
                                  "'00000001', '500', '2026-12-19', %1, 'N', '1')")
                       .arg(kItens * 10));
}

// The entry form as it hands the order to the issuing form.
void carregarEntrada(TSQLConnection* Conexao, DocumentoEntradaFalso& Entrada,
                     const QList<vendaImpostos::ProdutoImpostos>& Produtos)
{
    Entrada.campos.CodPedido = QStringLiteral("00000001");
    Entrada.campos.CodOper = QStringLiteral("500");
    Entrada.campos.CodCliente = QStringLiteral("00000001");
    if (auto cab = TPedidocDaoImpl(Conexao).RetornaPedido(QStringLiteral("01"), QStringLiteral("51"),
                                                            QStringLiteral("00000001"), false))
        Entrada.pedidoC = std::move(*cab);
    if (auto op = TCdopercDaoImpl(Conexao).BuscaPorCodigo(QStringLiteral("500")))
        Entrada.cdOperc = std::move(*op);
    Entrada.cliente = TClienteDao(Conexao).RetornaCliente(QStringLiteral("00000001"));
    vendaImpostos::CenarioImpostos cenario;
    auto venda = vendaImpostos::montarVenda(Conexao, cenario, Produtos);
    venda->vCabecalho->SetTipopedido(QStringLiteral("51"));
    venda->GetTranspnf()->SetCodempresa(QStringLiteral("01"));
    Entrada.venda = std::shared_ptr<TVendaNF>(std::move(venda));
}

void limparFaturamento(BancoNovoBench& Banco)
{
    for (const char* t : kTabelas)
        Banco.executar(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    Banco.executar(QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'N'"));
    Banco.executar(QStringLiteral("UPDATE NUMERNF SET NUMNF = 0"));
}

// The median and the slowest of single runs.
Tempos mediana(std::vector<Tempos> Vezes)
{
    std::sort(Vezes.begin(), Vezes.end(), [](const Tempos& a, const Tempos& b) { return a.mediana < b.mediana; });
    Tempos t = Vezes[Vezes.size() / 2];
    t.pior = Vezes.back().mediana;
    std::sort(Vezes.begin(), Vezes.end(), [](const Tempos& a, const Tempos& b) { return a.cpu < b.cpu; });
    t.cpu = Vezes[Vezes.size() / 2].cpu;
    return t;
}

void imprimir(const char* Titulo, const Tempos& T)
{
    std::printf("%s:\n  mediana %9.3f ms   pior %9.3f ms   %.1f comandos por item (%.0f no total, %.0f preparados)\n",
                Titulo, T.mediana, T.pior, T.comandos / kItens, T.comandos, T.preparos);
    std::fflush(stdout);
}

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
        motor->SemImpressao = true;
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
