// The product listing of 20,000 products: the selection with every product
// in its code range, seven catalogue columns (two of them from the branch's
// cost row and the group, two totalled and masked), and the text report of
// the result written to a file. Prints the time of the selection, of the
// report and of both.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target listagem_produtos_bench
//   build-bench-release/bench/listagem_produtos_bench
#include "banco_novo_bench.h"

#include "model/produto/selecao/selecao_produtos.h"
#include "platform/ini_file.h"
#include "printing/print_fast.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Both the number of products generated and the number of rows main expects back: the exit code
// compares the selection's count with it.
constexpr int kProdutos = 20000;

// The transaction opened here stays open until the Commit at the end, so the loop's 40,000 inserts
// (a product and its cost row for each code) are not committed one by one. The two queries keep
// their SQL text and only take new parameter values on each pass.
void gerarCatalogo(BancoNovoBench& banco)
{
    TSQLConnection& cn = banco.cn;
    cn.StartTransaction({});
    TSQLQuery produto(&cn);
    produto.SQL() << QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, PRECO, CODGRUPO, ATIVO, UNIDADESAIDA) "
        "VALUES (:COD, :DESCR, :REF, :PRECO, :GRUPO, 'S', 'UN')");
    TSQLQuery custo(&cn);
    custo.SQL() << QStringLiteral("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, ESTOQUE, PRECOCUSTO) VALUES ('01', :COD, :EST, 3.5)");
    for (int i = 1; i <= kProdutos; ++i) {
        // Zero-padded to six digits, 1 becoming 000001 and 20000 becoming 020000, so that the
        // codes sort as text in the same order as their numbers.
        const QString cod = QString::number(i).rightJustified(6, QLatin1Char('0'));
        produto.ParamByName(QStringLiteral("COD")).SetAsString(cod);
        produto.ParamByName(QStringLiteral("DESCR")).SetAsString(QStringLiteral("PRODUTO %1").arg(i));
        produto.ParamByName(QStringLiteral("REF")).SetAsString(QStringLiteral("REF%1").arg(i));
        // Prices run from 1 to 100 (product 99 costs 100, product 100 costs 1). The 20,000
        // products make 200 full cycles of 5,050, so the price column adds up to 1,010,000.
        produto.ParamByName(QStringLiteral("PRECO")).SetAsFloat(1 + i % 100);
        // Groups 001 to 020, a thousand products in each; the group loop below must create the
        // same codes with the same padding.
        produto.ParamByName(QStringLiteral("GRUPO")).SetAsString(QString::number(1 + i % 20).rightJustified(3, QLatin1Char('0')));
        produto.ExecSQL();
        custo.ParamByName(QStringLiteral("COD")).SetAsString(cod);
        custo.ParamByName(QStringLiteral("EST")).SetAsFloat(i % 50);
        custo.ExecSQL();
    }
    for (int g = 1; g <= 20; ++g)
        banco.executar(QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('%1', 'GRUPO %2')")
                           .arg(QString::number(g).rightJustified(3, QLatin1Char('0')))
                           .arg(g));
    // In order: position, table, field, heading, width and mask. The position and the width go
    // into the SQL without quotes, so they must be numeric text.
    const char* colunas[][6] = {{"1", "PRODUTO", "CODPROD", "CODIGO", "6", ""},
                                {"2", "PRODUTO", "DESCRICAO", "DESCRICAO", "30", ""},
                                {"3", "PRODUTO", "REFERENCIA", "REFERENCIA", "10", ""},
                                {"4", "GRUPROD", "DESCRICAO", "GRUPO", "10", ""},
                                {"5", "PRODUTO", "UNIDADESAIDA", "UN", "2", ""},
                                {"6", "PRODUTO", "PRECO", "PRECO", "12", "###,##0.00"},
                                {"7", "COMPPROD", "ESTOQUE", "ESTOQUE", "10", "#,##0.00"}};
    // The position fills both ORDPAD and ORDEM, and a column is marked as totalled exactly when
    // its mask is not empty, which here means PRECO and ESTOQUE.
    for (const auto& c : colunas)
        banco.executar(QStringLiteral("INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, ORDEM, PADRAO, "
                                      "SELECIONADO, TAMANHO, MASCARA, TOTALCOL) VALUES (%1, '%2', '%3', 'FPROPRODU', "
                                      "'%4', %1, 'S', 'N', %5, '%6', '%7')")
                           .arg(QLatin1String(c[0]), QLatin1String(c[1]), QLatin1String(c[2]), QLatin1String(c[3]),
                                QLatin1String(c[4]), QLatin1String(c[5]),
                                QLatin1String(*c[5] ? "S" : "N")));
    cn.Commit({});
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("listagem.fdb"));
    gerarCatalogo(banco);

    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    TOpcoesSelecaoProdutos opcoes;
    opcoes.Filial = QStringLiteral("01");
    QElapsedTimer relogio;
    // Started before the columns are read, so the selection's time includes building the column
    // list.
    relogio.start();
    const auto colunas = selecaoProdutos::FMontaColunasConsulta(cn, QStringLiteral("FPROPRODU"), false);
    const TResultadoSelecao r = selecaoProdutos::Executa(cn, TFiltroSelecaoProdutos{}, opcoes, colunas,
                                                         selecaoProdutos::UsaColunaDeGrade(cn, false));
    const qint64 selecao = relogio.elapsed();

    relogio.restart();
    TPrintFast motor;
    motor.PageHeader = true;
    const QString pasta = qEnvironmentVariable("MOVANTA_HOME");
    // The LPT1 entry names a file in the same folder, and the engine is given that port name
    // before printing starts.
    TIniFile(pasta + QStringLiteral("/Impressoras.ini"))
        .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"), QStringLiteral("arquivo:") + pasta + QStringLiteral("/listagem.prn"));
    motor.PrinterPort = QStringLiteral("LPT1");
    selecaoProdutos::Cabecalho(motor, r, QStringLiteral("EMPRESA"), QStringLiteral("Sistema"));
    // A failed start ends the run with code 1 before any time is printed.
    if (!motor.IniciaImpressao())
        return 1;
    selecaoProdutos::Imprime(motor, r);
    motor.NovaPagina();
    motor.FinalizaImpressao();
    const qint64 relatorio = relogio.elapsed();

    // Index 5, counted from zero, is the sixth column, PRECO.
    std::printf("listagem de %d produtos (%d linhas, total do preço %s):\n", kProdutos, r.Registros,
                qPrintable(r.Totais.value(5)));
    std::printf("  seleção:   %6lld ms\n", static_cast<long long>(selecao));
    std::printf("  relatório: %6lld ms\n", static_cast<long long>(relatorio));
    std::printf("  total:     %6lld ms\n", static_cast<long long>(selecao + relatorio));
    // Only the row count decides the exit code; the times are printed without a limit.
    return r.Registros == kProdutos ? 0 : 1;
}
