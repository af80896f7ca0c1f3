// The product lookup over a catalogue of 100,000 products with 300,000
// grades and 100,000 unit barcodes: the median time of one RetornaProduto
// by product code, by a unit's barcode and by a grade's barcode, each with
// the branch's rows attached as the order screens ask for them; and the
// median time of one PesquisaProduto (the light lookup of the pickers) by
// the beginning of a description, by product code and by a grade's barcode.
// No search key, code or barcode is a description, so a description's
// beginning runs every statement of that lookup and finds nothing: its
// longest path. And the median time of one RetornaProdutos of 1,000
// consecutive products, in its full form (branch prices, detail and special
// prices attached) and in its short form.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target produto_bench
//   build-bench-release/bench/produto_bench
#include "banco_novo_bench.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/produto/cadastro/class_produto_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/parametros_bo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kProdutos = 100000;
constexpr int kGradesPorProduto = 3;
constexpr int kChamadas = 1000;
constexpr int kProdutosPorLista = 1000;
constexpr int kListas = 21;

QString codigo(int i)
{
    return QString::number(i).rightJustified(6, QLatin1Char('0'));
}
QString barrasDaUnidade(int i)
{
    return QStringLiteral("789%1").arg(i, 10, 10, QLatin1Char('0'));
}
QString barrasDaGrade(int i, int g)
{
    return QStringLiteral("GR%1%2").arg(i, 8, 10, QLatin1Char('0')).arg(g);
}

// Every row in one transaction through one prepared statement per table.
void gerarCatalogo(BancoNovoBench& banco)
{
    TSQLConnection& cn = banco.cn;
    TSQLQuery produto(&cn);
    produto.SQL() << QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, PRECO, GRADE, UNIDADESAIDA, CODCLASFIS) "
        "VALUES (:COD, :DESCR, :REF, :PRECO, 1, 'UN', '0001')");
    TSQLQuery grade(&cn);
    grade.SQL() << QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, CODBARRA) VALUES (:COD, :GRADE, 'S', :BARRA)");
    TSQLQuery unidade(&cn);
    unidade.SQL() << QStringLiteral(
        "INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, CODBARRA, FATORCONVERSAO, MULTDIVIDE) "
        "VALUES (:COD, 'CX', '', :BARRA, 12, 'M')");
    cn.StartTransaction({});
    for (int i = 1; i <= kProdutos; ++i) {
        const QString cod = codigo(i);
        produto.ParamByName(QStringLiteral("COD")).SetAsString(cod);
        produto.ParamByName(QStringLiteral("DESCR")).SetAsString(QStringLiteral("PRODUTO %1").arg(i));
        produto.ParamByName(QStringLiteral("REF")).SetAsString(QStringLiteral("REF%1").arg(i));
        produto.ParamByName(QStringLiteral("PRECO")).SetAsFloat(1 + i % 100);
        produto.ExecSQL();
        for (int g = 1; g <= kGradesPorProduto; ++g) {
            grade.ParamByName(QStringLiteral("COD")).SetAsString(cod);
            grade.ParamByName(QStringLiteral("GRADE")).SetAsString(QStringLiteral("01%1").arg(g, 2, 10, QLatin1Char('0')));
            grade.ParamByName(QStringLiteral("BARRA")).SetAsString(barrasDaGrade(i, g));
            grade.ExecSQL();
        }
        unidade.ParamByName(QStringLiteral("COD")).SetAsString(cod);
        unidade.ParamByName(QStringLiteral("BARRA")).SetAsString(barrasDaUnidade(i));
        unidade.ExecSQL();
    }
    cn.Commit({});
    banco.executar(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '09012100')"));
    // The selectivity of the indexes as a restored database has it.
    TSQLQuery indices(&cn);
    indices.SQL() << QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES "
                                    "WHERE RDB$RELATION_NAME IN ('PRODUTO', 'PRODGRADE', 'PRODUNID')");
    QStringList nomes;
    for (indices.Open(); !indices.Eof(); indices.Next())
        nomes << indices.Fields(0).AsString();
    indices.Close();
    for (const QString& nome : nomes)
        banco.executar(QStringLiteral("SET STATISTICS INDEX ") + nome);
}

// Median milliseconds of one call, over calls with random products; checks
// that each call finds what it should (Esperado: the product's code, or
// nothing).
double medianaDe(const std::function<QString(int)>& Procurado, const std::function<QString(const QString&)>& Busca,
                 const std::function<QString(int)>& Esperado)
{
    std::vector<double> tempos;
    tempos.reserve(kChamadas);
    QElapsedTimer relogio;
    for (int n = 0; n < kChamadas; ++n) {
        const int i = 1 + static_cast<int>(QRandomGenerator::global()->bounded(kProdutos));
        const QString valor = Procurado(i);
        relogio.start();
        const QString achado = Busca(valor);
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
        if (achado != Esperado(i)) {
            std::fprintf(stderr, "'%s' achou '%s' em vez de '%s'\n", qPrintable(valor), qPrintable(achado),
                         qPrintable(Esperado(i)));
            std::exit(1);
        }
    }
    std::nth_element(tempos.begin(), tempos.begin() + kChamadas / 2, tempos.end());
    return tempos[kChamadas / 2];
}

double mediana(const std::function<QString(int)>& Procurado, const std::function<std::unique_ptr<TProduto>(const QString&)>& Busca)
{
    return medianaDe(Procurado, [&](const QString& v) { return TProduto::CodprodDe(Busca(v).get()); }, codigo);
}

// Median milliseconds of one RetornaProdutos of kProdutosPorLista
// consecutive products from a random start; checks that each call returns
// them all.
double medianaLista(TProdutoDaoImpl& Dao, bool Resumido)
{
    std::vector<double> tempos;
    tempos.reserve(kListas);
    QElapsedTimer relogio;
    for (int n = 0; n < kListas; ++n) {
        const int primeiro = 1 + static_cast<int>(QRandomGenerator::global()->bounded(kProdutos - kProdutosPorLista));
        const TCondicaoSQL onde(QStringLiteral("PRODUTO.CODPROD BETWEEN :PRIMEIRO AND :ULTIMO"),
                                {{QStringLiteral("PRIMEIRO"), codigo(primeiro)},
                                 {QStringLiteral("ULTIMO"), codigo(primeiro + kProdutosPorLista - 1)}});
        relogio.start();
        const auto lista = Dao.RetornaProdutos(onde, QStringLiteral("01"), true, Resumido);
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
        if (!lista || lista->Count() != kProdutosPorLista) {
            std::fprintf(stderr, "a lista a partir de %s não trouxe %d produtos\n", qPrintable(codigo(primeiro)),
                         kProdutosPorLista);
            std::exit(1);
        }
    }
    std::nth_element(tempos.begin(), tempos.begin() + kListas / 2, tempos.end());
    return tempos[kListas / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("PRODUTO.FDB"));
    TSQLConnection& cn = banco.cn;
    QElapsedTimer relogio;
    relogio.start();
    gerarCatalogo(banco);
    std::printf("catálogo: %d produtos, %d grades, %d unidades em %.1f s\n", kProdutos, kProdutos * kGradesPorProduto,
                kProdutos, relogio.nsecsElapsed() / 1e9);
    std::fflush(stdout);

    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    TProdutoDaoImpl dao(&cn);
    const auto busca = [&](const QString& v) { return dao.RetornaProduto(v, QStringLiteral("01"), true); };
    std::printf("RetornaProduto, mediana de %d chamadas:\n", kChamadas);
    std::printf("  pelo código:                    %8.3f ms\n", mediana(codigo, busca));
    std::fflush(stdout);
    std::printf("  pelo código de barras da unidade: %6.3f ms\n", mediana(barrasDaUnidade, busca));
    std::fflush(stdout);
    std::printf("  pelo código de barras da grade: %8.3f ms\n", mediana([](int i) { return barrasDaGrade(i, 2); }, busca));
    std::fflush(stdout);
    std::printf("RetornaProdutos de %d produtos, mediana de %d chamadas:\n", kProdutosPorLista, kListas);
    std::printf("  completa:                       %8.3f ms\n", medianaLista(dao, false));
    std::fflush(stdout);
    std::printf("  resumida:                       %8.3f ms\n", medianaLista(dao, true));
    std::fflush(stdout);

    banco.executar(QStringLiteral("UPDATE PARAPESQ SET CHAVE1 = 'Código Produto', CHAVE2 = 'Referência', "
                                "CHAVE3 = 'Referência Fabricante'"));
    // The light lookup names a common grade by the grade register.
    for (int g = 1; g <= kGradesPorProduto; ++g)
        banco.executar(QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('01%1', 'GRADE %1')")
                         .arg(g, 2, 10, QLatin1Char('0')));
    const auto pesquisa = [&](const QString& v) {
        return classproduto::TClassProdutoDAO::PesquisaProduto(&cn, v, false, false)->GetCodprod();
    };
    std::printf("PesquisaProduto, mediana de %d chamadas:\n", kChamadas);
    std::printf("  pelo início da descrição:       %8.3f ms\n",
                medianaDe([](int i) { return QStringLiteral("PRODUTO %1").arg(QString::number(i).left(3)); }, pesquisa,
                          [](int) { return QString(); }));
    std::fflush(stdout);
    std::printf("  pelo código:                    %8.3f ms\n", medianaDe(codigo, pesquisa, codigo));
    std::fflush(stdout);
    std::printf("  pelo código de barras da grade: %8.3f ms\n",
                medianaDe([](int i) { return barrasDaGrade(i, 2); }, pesquisa, codigo));
    return 0;
}
