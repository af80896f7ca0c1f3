// The several-orders invoice screen's heavy steps on a new database.
//
// Form printing: one invoice of 1,000 lines (20 orders of 50 products
// each, every product distinct) printed by the invoice layout on forms of
// 20 item lines, into a page file. Prints the median and the worst of five
// prints, the statements of the last one and the forms printed.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target nfvarped_bench
//   build-bench-release/bench/nfvarped_bench
//   MOVANTA_BENCH_SQL=1 build-bench-release/bench/nfvarped_bench   (the statements run most)
#include "banco_novo_bench.h"
#include "medicao_bench.h"

#include "core/datas/relogio.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_login.h"
#include "invoicing/several_orders/formulario_nf_var_ped.h"
#include "platform/ini_file.h"
#include "printing/print_fast.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

constexpr int kPedidosFormulario = 20;
constexpr int kProdutosPorPedido = 50;
constexpr int kItensPorFormulario = 20;

// The invoice 000001 series "1" with its order links, its 1,000 items over
// 50 forms and the layout that prints them.
void gerarNotaFormulario(BancoNovoBench& banco)
{
    TSQLConnection& cn = banco.cn;
    cn.StartTransaction({});
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADEENT) VALUES ('00000001', "
                                  "'CLIENTE DA BANCADA LTDA', '0001')"));
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE) VALUES ('0001', 'LONDRINA')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, IPI) VALUES "
                                  "('500', '5102', 'VENDA', '1', 'N')"));
    const int itens = kPedidosFormulario * kProdutosPorPedido;
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, CODCLIENTE, CODOPER, "
                                  "TIPOPEDIDO, CODPEDIDO, TOTALNF, DESCONTOVLR, DESCONTOPERC) VALUES ('01', '000001', "
                                  "'1', '2026-03-10', '00000001', '500', '', '', %1, 0, 0)")
                       .arg(itens * 10));
    TSQLQuery link(&cn);
    link.SQL() << QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                                 "CODEMPRESAPEDIDO) VALUES ('01', '000001', '1', '51', :PED, '01')");
    TSQLQuery produto(&cn);
    produto.SQL() << QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, TIPOPROD) "
                                    "VALUES (:COD, :DESCR, 'UN', 0, 'P')");
    TSQLQuery item(&cn);
    item.SQL() << QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, PAGINA, "
                                 "QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, CODPEDIDO, TIPOPEDIDO) VALUES ('01', "
                                 "'000001', '1', :COD, '0000', :ID, :PAG, 2, 5, 0, 0, :PED, '51')");
    for (int p = 1; p <= kPedidosFormulario; ++p) {
        const QString pedido = QString::number(p).rightJustified(8, QLatin1Char('0'));
        link.ParamByName(QStringLiteral("PED")).SetAsString(pedido);
        link.ExecSQL();
        for (int k = 1; k <= kProdutosPorPedido; ++k) {
            const int n = (p - 1) * kProdutosPorPedido + k;
            const QString cod = QString::number(n).rightJustified(6, QLatin1Char('0'));
            produto.ParamByName(QStringLiteral("COD")).SetAsString(cod);
            produto.ParamByName(QStringLiteral("DESCR"))
                .SetAsString(QStringLiteral("PRODUTO DE BANCADA NUMERO %1 COM DESCRICAO LONGA").arg(n));
            produto.ExecSQL();
            item.ParamByName(QStringLiteral("COD")).SetAsString(cod);
            item.ParamByName(QStringLiteral("ID")).SetAsInteger(n);
            item.ParamByName(QStringLiteral("PAG")).SetAsInteger((n - 1) / kItensPorFormulario + 1);
            item.ParamByName(QStringLiteral("PED")).SetAsString(pedido);
            item.ExecSQL();
        }
    }
    struct Linha {
        int posicao;
        const char* nome;
        const char* fixo;
        const char* produto;
        int linha, coluna, tamanho, decimais;
        const char* tipo;
        const char* tabela;
        const char* campo;
    };
    const Linha leiaute[] = {
        {1, "Numero Nota Fiscal", "N", "N", 0, 60, 0, 0, "M", "", ""},
        {2, "SEQUENCIA DA NOTA", "N", "N", 0, 70, 0, 0, "M", "", ""},
        {3, "Cliente", "N", "N", 1, 5, 40, 0, "A", "Cliente", "NOME"},
        {4, "CIDADE DE ENTREGA", "N", "N", 0, 50, 0, 0, "M", "", ""},
        {5, "Codigo", "N", "S", 2, 1, 0, 0, "A", "NFSaidI", "CODPROD"},
        {6, "Descrição Avulsa 1", "N", "S", 0, 10, 30, 0, "M", "", ""},
        {7, "Quantidade", "N", "S", 0, 42, 8, 2, "A", "NFSaidI", "QUANTIDADE"},
        {8, "Valor Unitario", "N", "S", 0, 52, 10, 2, "M", "", ""},
        {9, "Valor Total", "N", "S", 0, 64, 12, 2, "M", "", ""},
        {10, "Valor dos Produtos", "N", "N", 1, 64, 12, 2, "M", "", ""},
        {11, "Extenso 1", "N", "N", 1, 1, 80, 0, "M", "", ""},
        {80, "Qtd. De Itens", "S", "N", 0, 0, kItensPorFormulario, 0, "M", "", ""},
        {81, "Gera Nota Unica", "S", "N", 0, 0, 0, 0, "M", "", ""},
        {82, "Linhas Entre NF", "S", "N", 0, 0, 2, 0, "M", "", ""},
    };
    TSQLQuery campo(&cn);
    campo.SQL() << QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, SELECIONADO_IMPRESSO, FIXO, DADOPRODUTO, "
                                  "LINHA, COLUNA, TAMANHO, DECIMAIS, TIPO, TABELA, CAMPO) VALUES (:POS, :NOME, 'S', "
                                  ":FIXO, :PROD, :LIN, :COL, :TAM, :DEC, :TIPO, :TAB, :CAMPO)");
    for (const Linha& l : leiaute) {
        campo.ParamByName(QStringLiteral("POS")).SetAsInteger(l.posicao);
        campo.ParamByName(QStringLiteral("NOME")).SetAsString(QString::fromUtf8(l.nome));
        campo.ParamByName(QStringLiteral("FIXO")).SetAsString(QLatin1String(l.fixo));
        campo.ParamByName(QStringLiteral("PROD")).SetAsString(QLatin1String(l.produto));
        campo.ParamByName(QStringLiteral("LIN")).SetAsInteger(l.linha);
        campo.ParamByName(QStringLiteral("COL")).SetAsInteger(l.coluna);
        campo.ParamByName(QStringLiteral("TAM")).SetAsInteger(l.tamanho);
        campo.ParamByName(QStringLiteral("DEC")).SetAsInteger(l.decimais);
        campo.ParamByName(QStringLiteral("TIPO")).SetAsString(QLatin1String(l.tipo));
        campo.ParamByName(QStringLiteral("TAB")).SetAsString(QLatin1String(l.tabela));
        campo.ParamByName(QStringLiteral("CAMPO")).SetAsString(QLatin1String(l.campo));
        campo.ExecSQL();
    }
    cn.Commit({});
}

// Form printing of the invoice above; false when the page file misses a
// form or an item.
bool benchImpressaoFormulario(BancoNovoBench& banco)
{
    gerarNotaFormulario(banco);
    relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    ValoresLogin().FilialLogada = QStringLiteral("01");
    ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
    const QString pasta = qEnvironmentVariable("MOVANTA_HOME");
    TIniFile(pasta + QStringLiteral("/Impressoras.ini"))
        .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                     QStringLiteral("arquivo:") + pasta + QStringLiteral("/saida.prn"));
    const QString paginas = pasta + QStringLiteral("/paginas.txt");
    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    // The screen's print set-up: LPT1, 60 lines, and the page file.
    TSQLQuery padrao(cn);
    padrao.SQL() << QStringLiteral("INSERT INTO RLPADRAO (SISTEMA, OPCAOMENU, TAMANHOFORM, LINHASCABECALHO, "
                                   "LINHASRODAPE, PORTA, IMPRESSORA) VALUES ('', 'FNfVarPe', 60, 0, 0, 'LPT1', "
                                   "'pfEpson9pinos')");
    padrao.ExecSQL();
    ValoresImpressao().ArquivoImpressao = paginas;
    auto imprimir = [&] {
        TFormularioNfVarPed formulario(cn);
        formulario.PImprimeNota(QStringLiteral("01"), {QStringLiteral("000001")}, {QStringLiteral("1")}, false);
    };
    const Tempos t = medir(5, [&] { QFile::remove(paginas); }, imprimir);
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL"))
        imprimirMaisExecutados("impressão em formulário", 8, imprimir, [&] { QFile::remove(paginas); });

    QFile f(paginas);
    const QByteArray texto = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const int itens = kPedidosFormulario * kProdutosPorPedido;
    const int formularios = static_cast<int>(texto.count("/50"));
    std::printf("impressão em formulário: nota de %d itens (%d pedidos de %d produtos), %d itens por formulário\n",
                itens, kPedidosFormulario, kProdutosPorPedido, kItensPorFormulario);
    std::printf("  mediana %8.1f ms   pior %8.1f ms   %6.0f comandos (%0.0f preparados)   limite 2000 ms\n",
                t.mediana, t.pior, t.comandos, t.preparos);
    std::printf("  formulários impressos: %d; último item na página: %s\n", formularios,
                texto.contains("001000") ? "sim" : "não");
    return texto.contains("001000") && texto.contains(QByteArray("50/50"));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("nfvarped.fdb"));
    const bool formularioOk = benchImpressaoFormulario(banco);
    return formularioOk ? 0 : 1;
}
